/*
 * Turns the window's state into one trial of the model and shows that trial. CheckedSettings maps
 * each menu group to its enumeration by the position of the checked item, and
 * ModelRunInputsOfBoxes adds the numeric boxes. ModelRun passes these, with the window's
 * simulation members, to morvex::ModelRun, copies three results into its reference parameters and
 * calls ShowTrial, which writes the formatted trial into the result boxes.
 */
#include "mainwindow/Morv.h"

#include "mainwindow/BoxValues.h"
#include "model/ModelRun.h"
#include "model/TrialDisplay.h"

#include <QLineEdit>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace {

// The position of the checked item of a group, in the order of its enumeration.
template <std::size_t N>
std::optional<std::size_t> CheckedPosition(const std::array<const MenuItem*, N>& group)
{
    // Scans in menu order and stops at the first checked item, so if two were checked the earlier
    // one wins; with none checked the result is empty.
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            return i;
    return std::nullopt;
}

// Casts the position straight to the enumeration, so each array below must list its items in the
// enumeration's order. With none checked it falls back to position 0: no algorithm item checked
// gives the same value as NonInteractive checked.
template <typename Enum, std::size_t N>
Enum CheckedOf(const std::array<const MenuItem*, N>& group)
{
    return static_cast<Enum>(CheckedPosition(group).value_or(0));
}

} // namespace

morvex::TuningSettings Morv::CheckedSettings() const
{
    using namespace morvex;
    TuningSettings settings;
    settings.process = CheckedOf<ProcessType>(std::array{&SelfRegulating, &Integrating});
    settings.system = CheckedOf<ControlSystemType>(
        std::array{&Standard, &ABBMOD300, &ABB800xA, &Emerson, &Eurotherm, &Foxboro, &Contronic, &Melody,
                   &HoneywellTDC2000, &HoneywellAM, &HoneywellHPM, &Siemens, &Valmet, &Yokogawa});
    settings.controller.algorithm = CheckedOf<AlgorithmType>(std::array{&NonInteractive, &Interactive, &Parallel});
    settings.controller.proportional = CheckedOf<ActionBasis>(std::array{&ProportionalOnError, &ProportionalOnPV});
    settings.controller.derivative = CheckedOf<ActionBasis>(std::array{&DerivativeOnError, &DerivativeOnPV});
    settings.controller.actions = CheckedOf<morvex::ActionsIncluded>(std::array{&PID, &PI, &Ponly, &Ionly});
    settings.disturbance = CheckedOf<DisturbanceType>(std::array{&ChangeSP, &ChangeLoad});
    settings.method = CheckedOf<TuningMethod>(
        std::array{&Vossmere, &IMC, &SmithMurrill, &CohenCoon, &ZieglerNicholsOpen, &ZieglerNicholsClosed});
    // Unlike the other groups, the criterion has no fallback: with none of its items checked,
    // settings.criterion stays empty.
    const std::optional<std::size_t> criterion =
        CheckedPosition(std::array{&IAE, &ISE, &ITAE, &ITSE, &SettlingTime, &QuarterDecay});
    settings.criterion = criterion ? std::optional(static_cast<TuningCriterion>(*criterion)) : std::nullopt;
    settings.iteration = CheckedOf<IterationMode>(std::array{&EstimateOnly, &IterateAutoStart, &IterateManualStart});
    settings.units.gain = CheckedOf<GainUnits>(std::array{&Gain, &PB});
    settings.units.ti = CheckedOf<TimeUnits>(std::array{&TiMinutes, &TiRepeats, &TiSeconds});
    settings.units.td = CheckedOf<TimeUnits>(std::array{&TdMinutes, &TdRepeats, &TdSeconds});
    return settings;
}

morvex::ModelRunInputs Morv::ModelRunInputsOfBoxes() const
{
    morvex::ModelRunInputs inputs;
    inputs.settings = CheckedSettings();
    inputs.Kp = morvex::ValueOf(txtKp);
    inputs.MVovershootMax = morvex::ValueOf(txtMVovershootMax);
    inputs.PVovershootMax = morvex::ValueOf(txtPVovershootMax);
    inputs.SettlingPercentage = morvex::ValueOf(txtSettlingPercentage);
    inputs.DiffGain = morvex::ValueOf(txtDiffGain);
    return inputs;
}

// The three trial values go in as they are, while the penalty and the two overshoots are
// overwritten from the run's result before the trial is shown.
void Morv::ModelRun(double& KcTrial, double& TiTrial, double& TdTrial, double& PenaltyTrial, double& MVovershootTrial,
                    double& PVovershootTrial)
{
    const morvex::ModelRunInputs inputs = ModelRunInputsOfBoxes();
    const morvex::ModelRunResult run =
        morvex::ModelRun(inputs, SimulationSetup, SearchLimits, KcTrial, TiTrial, TdTrial, SimulationState);
    PenaltyTrial = run.PenaltyTrial;
    MVovershootTrial = run.MVovershootTrial;
    PVovershootTrial = run.PVovershootTrial;
    ShowTrial(inputs.settings, KcTrial, TiTrial, TdTrial, run);
}

void Morv::ShowTrial(const morvex::TuningSettings& settings, double KcTrial, double TiTrial, double TdTrial,
                     const morvex::ModelRunResult& run)
{
    const morvex::TrialDisplay shown = morvex::DisplayOfTrial(settings, KcTrial, TiTrial, TdTrial, run, BestTuning);
    morvex::SetTextIf(txtKc, shown.Kc);
    morvex::SetTextIf(txtTi, shown.Ti);
    morvex::SetTextIf(txtTd, shown.Td);
    morvex::SetTextIf(txtPenalty, shown.Penalty);
    morvex::SetTextIf(txtMVovershoot, shown.MVovershoot);
    morvex::SetTextIf(txtPVovershoot, shown.PVovershoot);
}
