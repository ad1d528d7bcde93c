/*
 * Turns the engineer's result-box values into start values for a tuning result and handles the
 * terms that the checked actions leave out. MissingManualStartTerms tests the raw box values
 * against 0. ReadManualStart converts shown units to gain and minutes through InternalValue and
 * then applies the parallel conversion. ClearExcludedTerms zeroes the unused terms and gives the
 * texts their boxes show.
 */
#include "engine/ManualStart.h"

#include "display/DisplayUnits.h"

namespace morvex {
namespace {

// A repeats value of 0 stays 0: the box then holds no start value.
double MinutesOf(double value, TimeUnits units)
{
    // For example, seconds 90 gives 1.5; repeats 0 has no value and gives 0.
    return InternalValue(DisplayUnitOf(units), value).value_or(0);
}

std::string ZeroGainText(GainUnits units)
{
    return units == GainUnits::PB ? "maximum" : "0";
}

std::string ZeroTimeText(TimeUnits units)
{
    return units == TimeUnits::Repeats ? "maximum" : "0";
}

} // namespace

std::vector<std::string_view> MissingManualStartTerms(ActionsIncluded actions, const ResultBoxValues& boxes)
{
    // I-only drops P and P-only drops I; only PID uses D.
    const bool usesP = actions != ActionsIncluded::Ionly;
    const bool usesI = actions != ActionsIncluded::Ponly;
    const bool usesD = actions == ActionsIncluded::PID;
    std::vector<std::string_view> missing;
    // The raw box value is tested, so a PB box of 0 also counts as a missing gain.
    if (usesP && boxes.Kc == 0)
        missing.push_back("controller gain.");
    if (usesI && boxes.Ti == 0)
        missing.push_back("integral time.");
    if (usesD && boxes.Td == 0)
        missing.push_back("derivative time.");
    return missing;
}

void ReadManualStart(const ResultBoxValues& boxes, const ControllerForm& controller,
                     const ResultUnits& units, TuningResult& result)
{
    const std::optional<double> kc = InternalValue(DisplayUnitOf(units.gain), boxes.Kc);
    // A zero band has no value, so TuningKc and KcIsMaximum both keep what they held. For example,
    // PB 50 sets TuningKc to 2.
    if (kc) {
        result.TuningKc = *kc;
        result.KcIsMaximum = false;
    }
    const double gain = kc.value_or(0);

    double ti = MinutesOf(boxes.Ti, units.ti);
    double td = MinutesOf(boxes.Td, units.td);
    // Parallel settings are Kc/Ti and Kc Td. Without a gain (I only, or a gain still to be
    // estimated) they are taken as they stand.
    if (controller.algorithm == AlgorithmType::Parallel && controller.actions != ActionsIncluded::Ionly
        && gain != 0) {
        // For example, with a gain of 2, a Ti box of 0.5 becomes 1 minute and a Td box of 4
        // becomes 2.
        ti *= gain;
        td /= gain;
    }
    result.TuningTi = ti;
    result.TuningTd = td;
}

ExcludedTermTexts ClearExcludedTerms(ActionsIncluded actions, const ResultUnits& units, TuningResult& result)
{
    ExcludedTermTexts texts;
    // Only the excluded terms get a text; the others stay nullopt. I-only clears Kc and Td, P-only
    // clears Ti and Td, and PID clears nothing.
    if (actions == ActionsIncluded::Ionly) {
        result.TuningKc = 0;
        result.KcIsMaximum = false;
        texts.Kc = ZeroGainText(units.gain);
    }
    if (actions == ActionsIncluded::Ponly) {
        result.TuningTi = 0;
        texts.Ti = ZeroTimeText(units.ti);
    }
    if (actions != ActionsIncluded::PID) {
        result.TuningTd = 0;
        texts.Td = ZeroTimeText(units.td);
    }
    return texts;
}

} // namespace morvex
