// The Algorithm menu: type, proportional and derivative basis, actions included, and the λ
// suggestion renewed when the lag or deadtime box is left.
#include "mainwindow/Morv.h"

#include "mainwindow/MorvItemGroups.h"
#include "mainwindow/MorvSettingsBoxes.h"

#include <QLineEdit>
#include <QMenu>

using namespace morvex;

namespace {

enum class PairUse { Live, Blank };
enum class ResultLook { Shown, PaintedOut, PaintedOutAsZero };

// What an actions item does to the window (beyond its check mark).
struct ActionsLayout {
    std::array<bool, 3> unitMenusEnabled;     // P, I, D
    std::array<PairUse, 3> limitPairs;        // P, I, D; only under the own method
    std::array<ResultLook, 3> resultBoxes;    // txtKc, txtTi, txtTd
    std::array<bool, CoefficientBoxCount> hides; // coefficient boxes hidden (PID shows its system's)
    std::optional<LambdaRule> lambda;
    bool yields;
};

constexpr std::array<bool, CoefficientBoxCount> NoneHidden{};
constexpr std::array<bool, CoefficientBoxCount> AllButDiffGain{true, true, true, true, true, false};
constexpr std::array<bool, CoefficientBoxCount> ThoseOfTheDerivative{true, true, true, false, false, false};

// Indexed by ActionsIncluded.
constexpr std::array<ActionsLayout, 4> ActionsLayouts{{
    {{true, true, true}, {PairUse::Live, PairUse::Live, PairUse::Live},
     {ResultLook::Shown, ResultLook::Shown, ResultLook::Shown}, NoneHidden, LambdaRule::Full, false},
    {{true, true, false}, {PairUse::Live, PairUse::Live, PairUse::Blank},
     {ResultLook::Shown, ResultLook::Shown, ResultLook::PaintedOutAsZero}, AllButDiffGain,
     LambdaRule::ProportionalIntegral, true},
    {{true, false, false}, {PairUse::Live, PairUse::Blank, PairUse::Blank},
     {ResultLook::Shown, ResultLook::PaintedOut, ResultLook::PaintedOutAsZero}, AllButDiffGain, std::nullopt, true},
    {{false, true, false}, {PairUse::Blank, PairUse::Live, PairUse::Blank},
     {ResultLook::PaintedOut, ResultLook::Shown, ResultLook::PaintedOut}, ThoseOfTheDerivative, std::nullopt, false},
}};

constexpr std::array<LimitColumn, 3> Columns{LimitColumn::Proportional, LimitColumn::Integral,
                                             LimitColumn::Derivative};

// The search limits of a pair as its boxes show them (no parallel products).
void StoreShownPair(Morv& window, LimitColumn column)
{
    StorePair(window.SearchLimits, column, window.CheckedSettings().units, ShownOrKeptPair(window, column),
              RepeatsOffset);
}

void LayOutResultBox(QLineEdit* box, ResultLook look)
{
    if (look == ResultLook::Shown) {
        SetWindowColours(box);
        return;
    }
    SetGreyed(box);
    if (look == ResultLook::PaintedOutAsZero)
        box->setText(QStringLiteral("0"));
}

// The PID item shows the checked system's coefficient box again where its preset would.
void ShowSystemBox(Morv& window)
{
    const TuningSettings settings = window.CheckedSettings();
    const SystemPreset& preset = PresetOf(settings.system);
    const CoefficientBoxPreset& own = preset.box;
    if (!preset.hasBox || !own.shownByPID)
        return;
    if (own.shownWhen == BoxShownWhen::PIDAndSeries && settings.controller.algorithm != AlgorithmType::Interactive)
        return;
    SetCoefficientBoxVisible(window, own.box, true);
    if (own.textWrittenByPID)
        CoefficientBoxOf(window, own.box)->setText(QString::fromUtf8(own.idealText));
}

} // namespace

void Morv::NonInteractive_Click()
{
    CheckAlgorithmType(AlgorithmType::NonInteractive);
    if (Emerson.isChecked())
        return;
    if (HoneywellHPM.isChecked()) {
        txtA->setText(QStringLiteral("0.0625"));
        return;
    }
    SetCoefficientBoxVisible(*this, CoefficientBox::A, false);
    RefreshLambda(*this, LambdaRule::Full);
}

void Morv::Interactive_Click()
{
    CheckAlgorithmType(AlgorithmType::Interactive);
    if (Standard.isChecked() || HoneywellAM.isChecked()) {
        SetCoefficientBoxVisible(*this, CoefficientBox::A, true);
        txtA->setEnabled(Standard.isChecked());
    }
    if (HoneywellHPM.isChecked())
        txtA->setText(QStringLiteral("0.1"));
    RefreshLambda(*this, LambdaRule::Full);
}

void Morv::Parallel_Click()
{
    CheckOnly(*this, TypeItems, AlgorithmType::Parallel);
    StoreParallelLimits();
}

// The time boxes of the parallel form hold Ti/Kc and Kc·Td: the ideal limits the search uses follow
// from them and the gain range, whichever item changed the boxes.
void Morv::StoreParallelLimits()
{
    const ResultUnits units = CheckedSettings().units;
    const auto typedTimes = [this, &units](LimitColumn column) {
        return PairLimits(column, units, ShownOrKeptPair(*this, column), RepeatsOffset);
    };
    StoreParallelTimes(SearchLimits, GainRange(*this), typedTimes(LimitColumn::Integral),
                       typedTimes(LimitColumn::Derivative));
}

// Leaving the parallel form: the time limits held parallel products, which mean nothing to an
// ideal or series search, so they are taken from the boxes again.
void Morv::CheckAlgorithmType(AlgorithmType type)
{
    const bool leavesParallel = Parallel.isChecked();
    CheckOnly(*this, TypeItems, type);
    if (!leavesParallel)
        return;
    StoreShownPair(*this, LimitColumn::Integral);
    StoreShownPair(*this, LimitColumn::Derivative);
}

void Morv::ProportionalOnError_Click()
{
    CheckOnly(*this, ProportionalItems, ActionBasis::OnError);
    RefreshLambda(*this, LambdaRule::Full);
}

void Morv::ProportionalOnPV_Click()
{
    CheckOnly(*this, ProportionalItems, ActionBasis::OnPV);
}

void Morv::DerivativeOnError_Click()
{
    CheckOnly(*this, DerivativeItems, ActionBasis::OnError);
}

void Morv::DerivativeOnPV_Click()
{
    CheckOnly(*this, DerivativeItems, ActionBasis::OnPV);
}

void Morv::PID_Click()
{
    ApplyActions(morvex::ActionsIncluded::PID);
}

void Morv::PI_Click()
{
    ApplyActions(morvex::ActionsIncluded::PI);
}

void Morv::Ponly_Click()
{
    ApplyActions(morvex::ActionsIncluded::Ponly);
}

void Morv::Ionly_Click()
{
    ApplyActions(morvex::ActionsIncluded::Ionly);
}

void Morv::ApplyActions(morvex::ActionsIncluded actions)
{
    const ActionsLayout& layout = ActionsLayouts[static_cast<std::size_t>(actions)];
    CheckOnly(*this, ActionItems, actions);

    const std::array<QMenu*, 3> unitMenus{ProportionalActionUnits, IntegralActionUnits, DerivativeActionUnits};
    for (std::size_t i = 0; i < unitMenus.size(); ++i)
        unitMenus[i]->menuAction()->setEnabled(layout.unitMenusEnabled[i]);

    if (OwnMethodChecked(*this)) {
        for (std::size_t i = 0; i < Columns.size(); ++i) {
            if (layout.limitPairs[i] == PairUse::Blank) {
                SetLimitPairBlank(*this, Columns[i]);
                continue;
            }
            SetLimitPairLive(*this, Columns[i]);
            StoreShownPair(*this, Columns[i]);
        }
        if (Parallel.isChecked())
            StoreParallelLimits();
        if (actions == morvex::ActionsIncluded::Ponly)
            txtTi->clear();
    } else if (actions == morvex::ActionsIncluded::Ponly) {
        txtImax->clear();
    }

    const std::array<QLineEdit*, 3> resultBoxes{txtKc, txtTi, txtTd};
    for (std::size_t i = 0; i < resultBoxes.size(); ++i)
        LayOutResultBox(resultBoxes[i], layout.resultBoxes[i]);

    for (std::size_t i = 0; i < CoefficientBoxCount; ++i) {
        if (layout.hides[i])
            SetCoefficientBoxVisible(*this, static_cast<CoefficientBox>(i), false);
    }
    if (actions == morvex::ActionsIncluded::PID)
        ShowSystemBox(*this);

    if (layout.lambda)
        RefreshLambda(*this, *layout.lambda);
    if (layout.yields)
        platform().yield();
}

void Morv::txtTau_LostFocus()
{
    RefreshLambda(*this, LambdaRule::Full);
}

void Morv::txtTheta_LostFocus()
{
    RefreshLambda(*this, LambdaRule::Full);
}
