#include "model/TrialDisplay.h"

#include "display/DisplayUnits.h"
#include "display/General.h"
#include "display/NumberText.h"

namespace morvex {

namespace {

// Every shown value is positive: the run has raised Kc, Ti and Td to at least 0.01.
std::string ShownText(DisplayUnit unit, double internal)
{
    return GeneralText(SigFig3(ShownValue(unit, internal).value()));
}

void ShowTuning(TrialDisplay& shown, const TuningSettings& settings, double Kc, double Ti, double Td)
{
    const ControllerForm& form = settings.controller;
    const DisplayUnit tiUnit = DisplayUnitOf(settings.units.ti);
    if (form.actions == ActionsIncluded::Ionly) {
        shown.Ti = ShownText(tiUnit, Ti);
        return;
    }
    // The parallel form holds the integral and derivative gains Kc/Ti and Kc*Td.
    const bool parallel = form.algorithm == AlgorithmType::Parallel;
    shown.Kc = ShownText(DisplayUnitOf(settings.units.gain), Kc);
    if (form.actions == ActionsIncluded::Ponly)
        return;
    shown.Ti = ShownText(tiUnit, parallel ? Ti / Kc : Ti);
    if (form.actions == ActionsIncluded::PID)
        shown.Td = ShownText(DisplayUnitOf(settings.units.td), parallel ? Kc * Td : Td);
}

std::string PercentText(double percent)
{
    return FormatNumber(percent, "##0.00");
}

// A proportional-only trial whose gain vanishes beside 1 keeps the whole step as its offset: it has
// no final value to measure by, and the boxes keep what they showed. The search refuses such a
// result at its end.
std::optional<std::string> PercentOfFinalValue(double overshoot, double finalValue)
{
    if (finalValue == 0)
        return std::nullopt;
    return PercentText((overshoot - finalValue) * 100 / finalValue);
}

void ShowOvershoots(TrialDisplay& shown, const TuningSettings& settings, const ModelRunResult& run,
                    const BestTuning& best)
{
    const bool changeSP = settings.disturbance == DisturbanceType::ChangeSP;
    if (settings.process == ProcessType::SelfRegulating) {
        const double finalValue = 1 - run.POnlyOffset;
        shown.MVovershoot = PercentOfFinalValue(best.BestMVovershoot, finalValue);
        if (changeSP)
            shown.PVovershoot = PercentOfFinalValue(best.BestPVovershoot, finalValue);
    } else if (changeSP) {
        shown.PVovershoot = PercentText((run.PVovershootTrial - 1) * 100);
    } else {
        shown.MVovershoot = PercentText((run.MVovershootTrial - 1) * 100);
    }
}

} // namespace

TrialDisplay DisplayOfTrial(const TuningSettings& settings, double Kc, double Ti, double Td,
                            const ModelRunResult& run, const BestTuning& best)
{
    TrialDisplay shown;
    ShowTuning(shown, settings, Kc, Ti, Td);
    shown.Penalty = FormatNumber(run.PenaltyTrial, "#.0000000 E+00#");
    ShowOvershoots(shown, settings, run, best);
    return shown;
}

} // namespace morvex
