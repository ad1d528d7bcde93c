// The System menu: each item puts its control system's preset in force. It moves the algorithm
// marks the system does not allow through their own items (so their effects follow), shows the
// system's coefficient box and puts the system's units in force.
#include "mainwindow/Morv.h"

#include "mainwindow/BasisRestriction.h"
#include "mainwindow/MorvItemGroups.h"
#include "mainwindow/MorvSettingsBoxes.h"

#include <QLineEdit>

using namespace morvex;

namespace {

using ItemHandler = void (Morv::*)();

// Indexed by AlgorithmType; only the ideal and series types are ever forced.
constexpr std::array<ItemHandler, 2> TypeHandlers{&Morv::NonInteractive_Click, &Morv::Interactive_Click};
// Indexed by ActionBasis.
constexpr std::array<ItemHandler, 2> ProportionalHandlers{&Morv::ProportionalOnError_Click,
                                                          &Morv::ProportionalOnPV_Click};
// Like ProportionalHandlers, this table is indexed by ActionBasis; RestrictBasis gets each table
// together with its item group.
constexpr std::array<ItemHandler, 2> DerivativeHandlers{&Morv::DerivativeOnError_Click, &Morv::DerivativeOnPV_Click};

// Hides every coefficient box but the preset's own, or all of them when the preset has none. The
// own box is shown only when PID is checked and either its rule asks only for PID or the algorithm
// is Interactive; with PI checked, for example, it is not shown, and it stays as it was unless
// hiddenWhenNotShown is set. Its text, chosen by the checked algorithm, can be written twice when
// textWrittenEveryTime is set, once before and once after showing. An empty text never overwrites
// the box.
void ApplyCoefficientBox(Morv& window, const SystemPreset& preset)
{
    for (std::size_t i = 0; i < CoefficientBoxCount; ++i) {
        const auto box = static_cast<CoefficientBox>(i);
        if (!preset.hasBox || box != preset.box.box)
            SetCoefficientBoxVisible(window, box, false);
    }
    if (!preset.hasBox)
        return;

    const CoefficientBoxPreset& own = preset.box;
    // Read after ApplyPreset has forced the algorithm and the actions, so the box follows the
    // forced form.
    const ControllerForm form = window.CheckedSettings().controller;
    QLineEdit* box = CoefficientBoxOf(window, own.box);
    const QString text = QString::fromUtf8(PresetBoxText(own, form.algorithm));
    if (own.textWrittenEveryTime && !text.isEmpty())
        box->setText(text);
    const bool shown = form.actions == ActionsIncluded::PID
                       && (own.shownWhen == BoxShownWhen::PID || form.algorithm == AlgorithmType::Interactive);
    if (!shown) {
        if (own.hiddenWhenNotShown)
            SetCoefficientBoxVisible(window, own.box, false);
        return;
    }
    SetCoefficientBoxVisible(window, own.box, true);
    if (own.enabling != BoxEnabling::LeftAlone)
        box->setEnabled(own.enabling == BoxEnabling::Enabled);
    if (!text.isEmpty())
        box->setText(text);
}

// Relies on the three Ti unit items sitting in TimeUnits order starting at TiMinutes: a TimeUnits
// value of 2 gives the item two past TiMinutes.
UnitItem TiItemOf(TimeUnits units)
{
    return static_cast<UnitItem>(static_cast<int>(UnitItem::TiMinutes) + static_cast<int>(units));
}

UnitItem TdItemOf(TimeUnits units)
{
    return static_cast<UnitItem>(static_cast<int>(UnitItem::TdMinutes) + static_cast<int>(units));
}

} // namespace

// The order matters. The system mark comes first; the type and the actions are then forced through
// their own click handlers before their items are disabled. The coefficient box and the units come
// last, and they read the checked settings that result.
void Morv::ApplyPreset(ControlSystemType system)
{
    const SystemPreset& preset = PresetOf(system);
    CheckOnly(*this, SystemItems, system);

    const AlgorithmType type = CheckedSettings().controller.algorithm;
    if (!preset.typesAllowed[static_cast<std::size_t>(type)])
        (this->*TypeHandlers[static_cast<std::size_t>(preset.forcedType)])();
    EnableItems(*this, TypeItems, preset.typesAllowed);

    RestrictBasis(*this, ProportionalItems, preset.proportional, ProportionalHandlers);
    RestrictBasis(*this, DerivativeItems, preset.derivative, DerivativeHandlers);

    const auto ionly = static_cast<std::size_t>(morvex::ActionsIncluded::Ionly);
    // Only I-only is moved off when the preset disallows it, and the move goes to PID.
    if (!preset.actionsAllowed[ionly] && Ionly.isChecked())
        PID_Click();
    EnableItems(*this, ActionItems, preset.actionsAllowed);

    ApplyCoefficientBox(*this, preset);

    ApplyUnit(preset.gainUnits == GainUnits::PB ? UnitItem::PB : UnitItem::Gain);
    // Read again because PID_Click may have changed the actions. Ti units are applied for PID and
    // PI, Td units only for PID, and the gain units always.
    const morvex::ActionsIncluded actions = CheckedSettings().controller.actions;
    if (actions == morvex::ActionsIncluded::PID || actions == morvex::ActionsIncluded::PI)
        ApplyUnit(TiItemOf(preset.timeUnits));
    if (actions == morvex::ActionsIncluded::PID)
        ApplyUnit(TdItemOf(preset.timeUnits));

    EnableItems(*this, UnitItems, preset.unitItemsEnabled);
}

// Each system item only hands its own ControlSystemType to ApplyPreset.
void Morv::Standard_Click()
{
    ApplyPreset(ControlSystemType::Standard);
}

void Morv::ABBMOD300_Click()
{
    ApplyPreset(ControlSystemType::ABBMOD300);
}

void Morv::ABB800xA_Click()
{
    ApplyPreset(ControlSystemType::ABB800xA);
}

void Morv::Emerson_Click()
{
    ApplyPreset(ControlSystemType::Emerson);
}

void Morv::Eurotherm_Click()
{
    ApplyPreset(ControlSystemType::Eurotherm);
}

void Morv::Foxboro_Click()
{
    ApplyPreset(ControlSystemType::Foxboro);
}

void Morv::Contronic_Click()
{
    ApplyPreset(ControlSystemType::Contronic);
}

void Morv::Melody_Click()
{
    ApplyPreset(ControlSystemType::Melody);
}

void Morv::HoneywellTDC2000_Click()
{
    ApplyPreset(ControlSystemType::HoneywellTDC2000);
}

void Morv::HoneywellAM_Click()
{
    ApplyPreset(ControlSystemType::HoneywellAM);
}

void Morv::HoneywellHPM_Click()
{
    ApplyPreset(ControlSystemType::HoneywellHPM);
}

void Morv::Siemens_Click()
{
    ApplyPreset(ControlSystemType::Siemens);
}

void Morv::Valmet_Click()
{
    ApplyPreset(ControlSystemType::Valmet);
}

void Morv::Yokogawa_Click()
{
    ApplyPreset(ControlSystemType::Yokogawa);
}
