// The trend window's System menu: each item puts its control system's preset in force on the
// trend window's own settings. It forces the type, bases and actions the system does not allow
// through their own items (so their effects follow), shows the system's coefficient box and,
// for Siemens and Valmet, moves the units to gain and seconds. The trend window's presets differ
// from the main window's where their windows' rules differ (the TDC2000 coefficient and bases).
#include "trend/window/MorvTrnd.h"

#include "mainwindow/BasisRestriction.h"
#include "model/EnumOrder.h"
#include "trend/window/MorvTrndItemGroups.h"

#include <QLabel>
#include <QLineEdit>

#include <string_view>

using namespace morvex;

namespace {

using enum ControlSystemType;
using enum BasisAllowed;
using enum CoefficientBox;
using enum BoxEnabling;

// What a preset does to an item's Enabled state.
enum class Enabling { Enable, Disable, AsIs };
using Types = std::array<Enabling, 3>; // by AlgorithmType

constexpr Enabling E = Enabling::Enable;
constexpr Enabling D = Enabling::Disable;
constexpr Enabling AsIs = Enabling::AsIs;

constexpr std::array<bool, 3> NeverForced{false, false, false};
constexpr std::array<bool, 3> FromIdeal{true, false, false};
constexpr std::array<bool, 3> FromSeries{false, true, false};
constexpr std::array<bool, 3> FromParallel{false, false, true};
constexpr std::array<bool, 3> FromIdealOrParallel{true, false, true};

constexpr std::array<bool, 4> AllActions{true, true, true, true};
constexpr std::array<bool, 4> NoIOnly{true, true, true, false};
constexpr std::array<bool, 4> PIDOrPI{true, true, false, false};

// Texts written into the shown box, by AlgorithmType; an empty text keeps the box's own.
using BoxTexts = std::array<std::string_view, 3>;
constexpr BoxTexts Kept{};
constexpr BoxTexts Always(std::string_view text)
{
    return {text, text, text};
}

struct TrendPreset {
    ControlSystemType system;
    std::array<bool, 3> forcedFrom; // by AlgorithmType: the checked types the preset moves away from
    AlgorithmType forcedTo;
    Types typeEnabling;
    BasisAllowed proportional;
    BasisAllowed derivative;
    std::array<bool, 4> actionsEnabled; // by ActionsIncluded; a checked I only moves to PID when disabled
    bool hasBox;
    CoefficientBox box;
    BoxTexts texts;
    BoxEnabling aEnabling;  // txtA only
    bool boxOnlyWhenSeries; // otherwise hidden with the others
    bool gainAndSeconds;    // the units it moves to
};

constexpr AlgorithmType Ideal = AlgorithmType::NonInteractive;
constexpr AlgorithmType Series = AlgorithmType::Interactive;

// Indexed by ControlSystemType. Siemens, whose marks the window may leave open, is forced to its
// one form through the items like Valmet, so every group keeps exactly one mark.
constexpr std::array<TrendPreset, 14> Presets{{
    {Standard, NeverForced, Ideal, {E, E, AsIs}, Both, Both, AllActions, true, A, Kept, Enabled, true, false},
    {ABBMOD300, FromIdeal, Series, {D, E, AsIs}, Both, Both, NoIOnly, true, A, Always("0.06"), Disabled, false, false},
    {ABB800xA, FromSeries, Ideal, {E, D, AsIs}, Both, OnPVOnly, NoIOnly, true, Tfil, Kept, LeftAlone, false, false},
    {Emerson, NeverForced, Ideal, {E, E, AsIs}, Both, Both, AllActions, true, A, Always("0.1"), Disabled, false, false},
    {Eurotherm, FromSeries, Ideal, {E, D, AsIs}, OnErrorOnly, OnPVOnly, NoIOnly, false, A, Kept, LeftAlone, false,
     false},
    {Foxboro, NeverForced, Ideal, {E, E, AsIs}, Both, OnPVOnly, AllActions, true, KD, Kept, LeftAlone, false, false},
    {Contronic, FromIdealOrParallel, Series, {D, E, D}, Both, Both, PIDOrPI, true, VD, Always("0.5"), LeftAlone, false,
     false},
    {Melody, FromSeries, Ideal, {E, D, AsIs}, Both, Both, NoIOnly, true, VD, Kept, LeftAlone, false, false},
    {HoneywellTDC2000, FromIdeal, Series, {D, E, AsIs}, OnErrorOnly, OnErrorOnly, NoIOnly, true, A, Always("0.1"),
     Disabled, false, false},
    {HoneywellAM, NeverForced, Ideal, {E, E, AsIs}, Both, Both, AllActions, true, A, Always("0.1"), Disabled, true,
     false},
    {HoneywellHPM, FromParallel, Ideal, {E, E, D}, Both, Both, AllActions, true, A, {"0.0625", "0.1", ""}, Disabled,
     false, false},
    {Siemens, FromIdealOrParallel, Series, {D, E, D}, OnErrorOnly, OnErrorOnly, NoIOnly, true, DiffGain, Kept,
     LeftAlone, false, true},
    {Valmet, FromIdealOrParallel, Series, {D, E, D}, OnErrorOnly, OnPVOnly, NoIOnly, true, Tdf, Kept, LeftAlone, false,
     true},
    {Yokogawa, FromSeries, Ideal, {E, D, AsIs}, Both, OnPVOnly, NoIOnly, false, A, Kept, LeftAlone, false, false},
}};

static_assert(InEnumOrder(Presets, &TrendPreset::system), "one preset per system, in the order of ControlSystemType");

using Handler = void (MorvTrnd::*)();

// Indexed by AlgorithmType; only the ideal and series types are ever forced.
constexpr std::array<Handler, 2> TypeHandlers{&MorvTrnd::NonInteractive_Click, &MorvTrnd::Interactive_Click};
// Indexed by ActionBasis.
constexpr std::array<Handler, 2> ProportionalHandlers{&MorvTrnd::ProportionalOnError_Click,
                                                      &MorvTrnd::ProportionalOnPV_Click};
constexpr std::array<Handler, 2> DerivativeHandlers{&MorvTrnd::DerivativeOnError_Click,
                                                    &MorvTrnd::DerivativeOnPV_Click};

struct CoefficientControls {
    QLineEdit* MorvTrnd::*box;
    QLabel* MorvTrnd::*label;
};

// Indexed by CoefficientBox.
constexpr std::array<CoefficientControls, CoefficientBoxCount> CoefficientControlsOf{{
    {&MorvTrnd::txtA, &MorvTrnd::lblA},
    {&MorvTrnd::txtVD, &MorvTrnd::lblVD},
    {&MorvTrnd::txtKD, &MorvTrnd::lblKD},
    {&MorvTrnd::txtTfil, &MorvTrnd::lblTfil},
    {&MorvTrnd::txtTdf, &MorvTrnd::lblTdf},
    {&MorvTrnd::txtDiffGain, &MorvTrnd::lblDiffGain},
}};

void ApplyCoefficientBox(MorvTrnd& window, const TrendPreset& preset)
{
    const bool shown = preset.hasBox && (!preset.boxOnlyWhenSeries || window.Interactive.isChecked());
    for (std::size_t i = 0; i < CoefficientBoxCount; ++i) {
        const bool own = shown && static_cast<CoefficientBox>(i) == preset.box;
        (window.*CoefficientControlsOf[i].box)->setVisible(own);
        (window.*CoefficientControlsOf[i].label)->setVisible(own);
    }
    if (!shown)
        return;
    QLineEdit* box = window.*CoefficientControlsOf[static_cast<std::size_t>(preset.box)].box;
    if (const auto type = CheckedOf<AlgorithmType>(window, TrendTypeItems)) {
        const std::string_view text = preset.texts[static_cast<std::size_t>(*type)];
        if (!text.empty())
            box->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    if (preset.box == A && preset.aEnabling != LeftAlone)
        box->setEnabled(preset.aEnabling == Enabled);
}

} // namespace

void MorvTrnd::ApplyPreset(ControlSystemType system)
{
    const TrendPreset& preset = Presets[static_cast<std::size_t>(system)];
    CheckOnly(*this, TrendSystemItems, system);

    const auto type = CheckedOf<AlgorithmType>(*this, TrendTypeItems);
    if (type && preset.forcedFrom[static_cast<std::size_t>(*type)])
        (this->*TypeHandlers[static_cast<std::size_t>(preset.forcedTo)])();
    for (std::size_t i = 0; i < TrendTypeItems.size(); ++i) {
        if (preset.typeEnabling[i] != AsIs)
            (this->*TrendTypeItems[i]).setEnabled(preset.typeEnabling[i] == E);
    }

    RestrictBasis(*this, TrendProportionalItems, preset.proportional, ProportionalHandlers);
    RestrictBasis(*this, TrendDerivativeItems, preset.derivative, DerivativeHandlers);

    const auto ionly = static_cast<std::size_t>(morvex::ActionsIncluded::Ionly);
    if (!preset.actionsEnabled[ionly] && Ionly.isChecked())
        PID_Click();
    EnableItems(*this, TrendActionItems, preset.actionsEnabled);

    ApplyCoefficientBox(*this, preset);

    if (!preset.gainAndSeconds)
        return;
    Gain_Click();
    if (PID.isChecked() || PI.isChecked())
        TiSeconds_Click();
    if (PID.isChecked())
        TdSeconds_Click();
}

void MorvTrnd::Standard_Click()
{
    ApplyPreset(ControlSystemType::Standard);
}

void MorvTrnd::ABBMOD300_Click()
{
    ApplyPreset(ControlSystemType::ABBMOD300);
}

void MorvTrnd::ABB800xA_Click()
{
    ApplyPreset(ControlSystemType::ABB800xA);
}

void MorvTrnd::Emerson_Click()
{
    ApplyPreset(ControlSystemType::Emerson);
}

void MorvTrnd::Eurotherm_Click()
{
    ApplyPreset(ControlSystemType::Eurotherm);
}

void MorvTrnd::Foxboro_Click()
{
    ApplyPreset(ControlSystemType::Foxboro);
}

void MorvTrnd::Contronic_Click()
{
    ApplyPreset(ControlSystemType::Contronic);
}

void MorvTrnd::Melody_Click()
{
    ApplyPreset(ControlSystemType::Melody);
}

void MorvTrnd::HoneywellTDC2000_Click()
{
    ApplyPreset(ControlSystemType::HoneywellTDC2000);
}

void MorvTrnd::HoneywellAM_Click()
{
    ApplyPreset(ControlSystemType::HoneywellAM);
}

void MorvTrnd::HoneywellHPM_Click()
{
    ApplyPreset(ControlSystemType::HoneywellHPM);
}

void MorvTrnd::Siemens_Click()
{
    ApplyPreset(ControlSystemType::Siemens);
}

void MorvTrnd::Valmet_Click()
{
    ApplyPreset(ControlSystemType::Valmet);
}

void MorvTrnd::Yokogawa_Click()
{
    ApplyPreset(ControlSystemType::Yokogawa);
}
