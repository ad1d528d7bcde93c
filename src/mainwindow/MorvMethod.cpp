// The Method, Criterion and Iteration menus. A method item sets the whole state of the three
// menus and of the boxes that only the own method or only IMC uses.
#include "mainwindow/Morv.h"

#include "mainwindow/MorvItemGroups.h"
#include "mainwindow/MorvSettingsBoxes.h"

#include <QLabel>
#include <QLineEdit>

using namespace morvex;

namespace {

// Describes what choosing a method does to the other menus. It holds the criterion to check (none
// clears every mark), which criteria are enabled, the iteration mode to check, and whether all
// iteration items stay enabled.
struct MethodLayout {
    std::optional<TuningCriterion> criterion;
    std::array<bool, 6> criteriaEnabled; // by TuningCriterion
    IterationMode iteration;
    bool everyIterationEnabled;          // otherwise only the checked one
};

// Indexed by TuningMethod.
constexpr std::array<MethodLayout, 6> MethodLayouts{{
    {TuningCriterion::ITAE, {true, true, true, true, true, false}, IterationMode::IterateAutoStart, true},
    {std::nullopt, {false, false, false, false, false, false}, IterationMode::EstimateOnly, false},
    {TuningCriterion::ITAE, {true, true, true, false, false, true}, IterationMode::EstimateOnly, false},
    {TuningCriterion::QuarterDecay, {false, false, false, false, false, true}, IterationMode::EstimateOnly, false},
    {TuningCriterion::QuarterDecay, {false, false, false, false, false, true}, IterationMode::EstimateOnly, false},
    {TuningCriterion::QuarterDecay, {false, false, false, false, false, true}, IterationMode::EstimateOnly, false},
}};

// The proportional, integral and derivative limit columns, in the order they are switched on or
// blanked.
constexpr std::array<LimitColumn, 3> Columns{LimitColumn::Proportional, LimitColumn::Integral,
                                             LimitColumn::Derivative};

void SetSettlingPercentageVisible(Morv& window, bool visible)
{
    window.lblSettlingPercentage->setVisible(visible);
    window.txtSettlingPercentage->setVisible(visible);
}

// The Lambda box is shown or hidden together with both of its labels.
void SetLambdaVisible(Morv& window, bool visible)
{
    window.lblLambda[0]->setVisible(visible);
    window.lblLambda[1]->setVisible(visible);
    window.txtLambda->setVisible(visible);
}

// The boxes of the own method back in use; an overshoot limit only where the process and
// disturbance use it.
void PutOwnMethodBoxesInUse(Morv& window)
{
    // The MV overshoot box is used for a self-regulating process or a load change, and the PV box
    // for a self-regulating process or an SP change. For example, an integrating process with an
    // SP change puts only the PV box in use. A box not put in use here keeps whatever state it had
    // before.
    for (LimitColumn column : Columns)
        SetLimitPairLive(window, column);
    const TuningSettings settings = window.CheckedSettings();
    const bool selfRegulating = settings.process == ProcessType::SelfRegulating;
    if (selfRegulating || settings.disturbance == DisturbanceType::ChangeLoad)
        PutKeptBoxInUse(window, KeptBox::MVovershootMax, Colour::WindowBackground);
    if (selfRegulating || settings.disturbance == DisturbanceType::ChangeSP)
        PutKeptBoxInUse(window, KeptBox::PVovershootMax, Colour::WindowBackground);
    PutKeptBoxInUse(window, KeptBox::MaxIterations, Colour::WindowBackground);
    PutKeptBoxInUse(window, KeptBox::ToleranceRequired, Colour::WindowBackground);
    SetBackColor(window.txtPenalty, Colour::WindowBackground);
}

// Every limit pair and kept box is blanked, and the penalty box is emptied and shaded ButtonFace.
void BlankOwnMethodBoxes(Morv& window)
{
    for (LimitColumn column : Columns)
        SetLimitPairBlank(window, column);
    for (KeptBox kept : {KeptBox::MVovershootMax, KeptBox::PVovershootMax, KeptBox::MaxIterations,
                         KeptBox::ToleranceRequired})
        BlankKeptBox(window, kept, Colour::ButtonFace, false);
    window.txtPenalty->clear();
    SetBackColor(window.txtPenalty, Colour::ButtonFace);
}

} // namespace

// The method, criterion and iteration marks are set first, then Lambda, then the own-method boxes.
// Each step depends only on the method and the layout, never on the menus' previous marks.
void Morv::ApplyMethod(TuningMethod method)
{
    const MethodLayout& layout = MethodLayouts[static_cast<std::size_t>(method)];
    CheckOnly(*this, MethodItems, method);
    if (layout.criterion)
        CheckOnly(*this, CriterionItems, *layout.criterion);
    else
        ClearMarks(*this, CriterionItems);
    EnableItems(*this, CriterionItems, layout.criteriaEnabled);
    // No method item checks the settling-time criterion, so none shows its percentage.
    SetSettlingPercentageVisible(*this, false);

    // The iteration items are enabled from the layout, and the checked mode is always kept
    // enabled. For example, a row with EstimateOnly and false gives {true, false, false}, so only
    // estimate only can be picked. Vossmere's true enables all three.
    CheckOnly(*this, IterationItems, layout.iteration);
    std::array<bool, 3> iterationsEnabled{};
    iterationsEnabled.fill(layout.everyIterationEnabled);
    iterationsEnabled[static_cast<std::size_t>(layout.iteration)] = true;
    EnableItems(*this, IterationItems, iterationsEnabled);

    // Under IMC, Lambda is shown and refreshed with the Full rule. Every other method hides and
    // empties it.
    const bool imc = method == TuningMethod::IMC;
    SetLambdaVisible(*this, imc);
    if (imc)
        RefreshLambda(*this, LambdaRule::Full);
    else
        txtLambda->clear();

    if (method == TuningMethod::Vossmere)
        PutOwnMethodBoxesInUse(*this);
    else
        BlankOwnMethodBoxes(*this);
}

void Morv::Vossmere_Click()
{
    ApplyMethod(TuningMethod::Vossmere);
}

void Morv::IMC_Click()
{
    ApplyMethod(TuningMethod::IMC);
}

void Morv::SmithMurrill_Click()
{
    ApplyMethod(TuningMethod::SmithMurrill);
}

void Morv::CohenCoon_Click()
{
    ApplyMethod(TuningMethod::CohenCoon);
}

void Morv::ZieglerNicholsOpen_Click()
{
    ApplyMethod(TuningMethod::ZieglerNicholsOpen);
}

void Morv::ZieglerNicholsClosed_Click()
{
    ApplyMethod(TuningMethod::ZieglerNicholsClosed);
}

// Only the mark and the settling percentage change. The enabled criteria stay as the last method
// set them, and the percentage box shows only for the settling-time criterion.
void Morv::ApplyCriterion(TuningCriterion criterion)
{
    CheckOnly(*this, CriterionItems, criterion);
    SetSettlingPercentageVisible(*this, criterion == TuningCriterion::SettlingTime);
}

void Morv::IAE_Click()
{
    ApplyCriterion(TuningCriterion::IAE);
}

void Morv::ISE_Click()
{
    ApplyCriterion(TuningCriterion::ISE);
}

void Morv::ITAE_Click()
{
    ApplyCriterion(TuningCriterion::ITAE);
}

void Morv::ITSE_Click()
{
    ApplyCriterion(TuningCriterion::ITSE);
}

void Morv::SettlingTime_Click()
{
    ApplyCriterion(TuningCriterion::SettlingTime);
}

void Morv::QuarterDecay_Click()
{
    ApplyCriterion(TuningCriterion::QuarterDecay);
}

// The iteration items only move the mark; enabled states stay as ApplyMethod left them.
void Morv::EstimateOnly_Click()
{
    CheckOnly(*this, IterationItems, IterationMode::EstimateOnly);
}

void Morv::IterateAutoStart_Click()
{
    CheckOnly(*this, IterationItems, IterationMode::IterateAutoStart);
}

void Morv::IterateManualStart_Click()
{
    CheckOnly(*this, IterationItems, IterationMode::IterateManualStart);
}
