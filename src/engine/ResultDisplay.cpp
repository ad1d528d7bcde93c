#include "engine/ResultDisplay.h"

#include "display/DisplayUnits.h"
#include "display/General.h"
#include "display/NumberText.h"

#include <cmath>
#include <limits>

namespace morvex {
namespace {

constexpr const char* kMaximum = "maximum";

// Only an infinite value is "maximum"; an undefined one is not disguised as a limit.
std::string Rounded(double x)
{
    return x == std::numeric_limits<double>::infinity() ? kMaximum : GeneralText(SigFig3(x));
}

// A value in gain or minutes in the checked units; "maximum" for a zero band or zero repeats.
std::string UnitText(double internal, DisplayUnit unit)
{
    const std::optional<double> shown = ShownValue(unit, internal);
    return shown ? Rounded(*shown) : kMaximum;
}

// The lower and upper test of one term; in a band or in repeats the boxes swap.
void MarkLimits(double value, double low, double high, bool swapped, bool& minBox, bool& maxBox)
{
    const bool atLow = value <= 1.01 * low;
    const bool atHigh = value >= 0.99 * high;
    minBox = swapped ? atHigh : atLow;
    maxBox = swapped ? atLow : atHigh;
}

} // namespace

ShownTuning ShowInUnits(const TuningResult& result, const ControllerForm& controller, const ResultUnits& units)
{
    ShownTuning shown;
    const double kc = result.TuningKc;
    if (result.KcIsMaximum)
        shown.Kc = units.gain == GainUnits::PB ? "minimum" : kMaximum;
    else
        shown.Kc = UnitText(kc, DisplayUnitOf(units.gain));

    const bool parallel = controller.algorithm == AlgorithmType::Parallel
        && controller.actions != ActionsIncluded::Ionly && !result.KcIsMaximum && kc != 0
        && std::isfinite(kc);
    if (!parallel) {
        shown.Ti = UnitText(result.TuningTi, DisplayUnitOf(units.ti));
        shown.Td = UnitText(result.TuningTd, DisplayUnitOf(units.td));
        return shown;
    }
    // Parallel Ti is Ti/Kc and parallel Td is Kc Td, each in the checked time units.
    const double ti = result.TuningTi;
    const double td = result.TuningTd;
    switch (units.ti) {
    case TimeUnits::Minutes: shown.Ti = Rounded(ti / kc); break;
    case TimeUnits::Repeats: shown.Ti = ti == 0 ? kMaximum : Rounded(kc * (1 / ti)); break;
    case TimeUnits::Seconds: shown.Ti = Rounded((ti * 60) / kc); break;
    }
    switch (units.td) {
    case TimeUnits::Minutes: shown.Td = Rounded(kc * td); break;
    case TimeUnits::Repeats: shown.Td = td == 0 ? kMaximum : Rounded((1 / td) / kc); break;
    case TimeUnits::Seconds: shown.Td = Rounded(kc * (td * 60)); break;
    }
    return shown;
}

OvershootBoxes OvershootBoxesInUse(ProcessType process, DisturbanceType disturbance)
{
    const bool sp = disturbance == DisturbanceType::ChangeSP;
    if (process == ProcessType::SelfRegulating)
        return {true, sp};
    return {!sp, sp};
}

std::string OvershootText(double percent)
{
    return FormatNumber(percent, "##0.00");
}

bool OvershootLimitReached(std::string_view limitText, std::string_view shownOvershoot)
{
    return Val(limitText) <= Val(shownOvershoot);
}

LimitHighlights LimitsReached(const TuningResult& result, const SearchLimits& limits, const ResultUnits& units)
{
    const double kc = result.KcIsMaximum ? std::numeric_limits<double>::infinity() : result.TuningKc;
    LimitHighlights marks;
    MarkLimits(kc, limits.KcMin, limits.KcMax, units.gain == GainUnits::PB, marks.Pmin, marks.Pmax);
    MarkLimits(result.TuningTi, limits.TiMin, limits.TiMax, units.ti == TimeUnits::Repeats, marks.Imin, marks.Imax);
    MarkLimits(result.TuningTd, limits.TdMin, limits.TdMax, units.td == TimeUnits::Repeats, marks.Dmin, marks.Dmax);
    return marks;
}

bool LargeGainAdviceDue(const TuningResult& result)
{
    return !result.KcIsMaximum && result.TuningKc > 10;
}

} // namespace morvex
