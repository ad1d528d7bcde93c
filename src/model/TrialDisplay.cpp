#include "model/TrialDisplay.h"

#include "model/ArithmeticFault.h"

namespace morvex {

namespace {

double InGainUnits(GainUnits units, double Kc)
{
    return units == GainUnits::PB ? 100 / Kc : Kc;
}

double InTimeUnits(TimeUnits units, double minutes)
{
    switch (units) {
    case TimeUnits::Repeats:
        return 1 / minutes;
    case TimeUnits::Seconds:
        return 60 * minutes;
    case TimeUnits::Minutes:
        break;
    }
    return minutes;
}

void ShowTuning(TrialDisplay& shown, const TuningSettings& settings, double Kc, double Ti, double Td)
{
    const ControllerForm& form = settings.controller;
    const ResultUnits& units = settings.units;
    if (form.actions == ActionsIncluded::Ionly) {
        shown.Ti = InTimeUnits(units.ti, Ti);
        return;
    }
    // The parallel form holds the integral and derivative gains Kc/Ti and Kc*Td.
    const bool parallel = form.algorithm == AlgorithmType::Parallel;
    shown.Kc = InGainUnits(units.gain, Kc);
    if (form.actions == ActionsIncluded::Ponly)
        return;
    shown.Ti = InTimeUnits(units.ti, parallel ? Ti / Kc : Ti);
    if (form.actions == ActionsIncluded::PID)
        shown.Td = InTimeUnits(units.td, parallel ? Kc * Td : Td);
}

double PercentOfFinalValue(double overshoot, double finalValue)
{
    if (finalValue == 0)
        throw ArithmeticFault("Division by zero: the final value 1 - POnlyOffset is 0");
    return (overshoot - finalValue) * 100 / finalValue;
}

void ShowOvershoots(TrialDisplay& shown, const TuningSettings& settings, const ModelRunResult& run,
                    const BestTuning& best)
{
    const bool changeSP = settings.disturbance == DisturbanceType::ChangeSP;
    if (settings.process == ProcessType::SelfRegulating) {
        const double finalValue = 1 - run.POnlyOffset;
        shown.MVovershootPercent = PercentOfFinalValue(best.BestMVovershoot, finalValue);
        if (changeSP)
            shown.PVovershootPercent = PercentOfFinalValue(best.BestPVovershoot, finalValue);
    } else if (changeSP) {
        shown.PVovershootPercent = (run.PVovershootTrial - 1) * 100;
    } else {
        shown.MVovershootPercent = (run.MVovershootTrial - 1) * 100;
    }
}

} // namespace

TrialDisplay DisplayOfTrial(const TuningSettings& settings, double Kc, double Ti, double Td,
                            const ModelRunResult& run, const BestTuning& best)
{
    TrialDisplay shown;
    ShowTuning(shown, settings, Kc, Ti, Td);
    ShowOvershoots(shown, settings, run, best);
    return shown;
}

} // namespace morvex
