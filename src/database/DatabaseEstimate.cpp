#include "database/DatabaseEstimate.h"

#include "database/GridLookup.h"

#include <cmath>
#include <limits>

namespace morvex {
namespace {

// Far beyond the grid the extrapolated logarithm of the loop gain can leave the range of a
// double; the gain then takes the largest the search allows, as the integrating estimate does
// for a zero effective deadtime, or, where it would come out as 0 by underflow, the smallest:
// a gain of 0 is no controller at all.
double GainFromLogarithm(double v, double Kp, const SearchLimits& limits)
{
    if (v > std::log(std::numeric_limits<double>::max()))
        return limits.KcMax;
    const double gain = std::exp(v) / Kp;
    if (!std::isfinite(gain))
        return limits.KcMax;
    return gain == 0 ? limits.KcMin : gain;
}

} // namespace

std::optional<TuningEstimate> DatabaseEstimate(const TuningDatabase& database,
                                               ActionsIncluded actions,
                                               DisturbanceType disturbance,
                                               const EstimateInput& input,
                                               const SearchLimits& limits)
{
    const GridPoint point = LocateOnGrid(input.Theta / input.Tau, input.Ts / 60 / input.Tau);
    const bool usesKc = actions != ActionsIncluded::Ionly;
    const bool usesTi = actions != ActionsIncluded::Ponly;
    const bool usesTd = actions == ActionsIncluded::PID;
    const bool setPoint = disturbance == DisturbanceType::ChangeSP;

    // A quantity that the case does not use reads no cell and stays 0.
    const std::optional<double> logGain =
        usesKc ? InterpolateLogarithm(database.KcTable, point) : 0.0;
    const std::optional<double> ti = usesTi ? Interpolate(database.TiTable, point) : 0.0;
    const std::optional<double> td = usesTd ? Interpolate(database.TdTable, point) : 0.0;
    const std::optional<double> mv = Interpolate(database.MVovershootTable, point);
    const std::optional<double> pv = setPoint ? Interpolate(database.PVovershootTable, point) : 0.0;
    if (!logGain || !ti || !td || !mv || !pv)
        return std::nullopt;

    TuningEstimate estimate;
    if (usesKc)
        estimate.tuning.TuningKc = GainFromLogarithm(*logGain, input.Kp, limits);
    estimate.tuning.TuningTi = input.Tau * *ti;
    estimate.tuning.TuningTd = input.Tau * *td;
    estimate.overshoots.MV = *mv;
    if (setPoint)
        estimate.overshoots.PV = *pv;
    return estimate;
}

} // namespace morvex
