#include "database/DatabaseEstimate.h"

#include "database/GridLookup.h"

#include <cmath>
#include <limits>

namespace morvex {
namespace {

// Far beyond the grid the extrapolated logarithm of the loop gain can leave the range of a
// double; the gain then takes the largest the search allows, as the integrating estimate does
// for a zero effective deadtime, or, where it would come out as 0 by underflow or the loop gain
// vanishes beside 1, the smallest: such a gain is no controller at all, and a proportional-only
// loop would keep the whole step as its offset.
double GainFromLogarithm(double v, double Kp, const SearchLimits& limits)
{
    if (v > std::log(std::numeric_limits<double>::max()))
        return limits.KcMax;
    const double gain = std::exp(v) / Kp;
    if (!std::isfinite(gain))
        return limits.KcMax;
    return gain == 0 || 1 + std::exp(v) == 1 ? limits.KcMin : gain;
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

    // Beyond the grid the tables continue their last interval, which may take Td or an overshoot
    // below 0 but would also take the integral time to 0 and below: it then takes the least stored
    // cell of the interval it continues.
    TuningEstimate estimate;
    if (usesKc)
        estimate.tuning.TuningKc = GainFromLogarithm(*logGain, input.Kp, limits);
    const double tiRatio = usesTi && *ti <= 0 ? LeastSurroundingCell(database.TiTable, point) : *ti;
    estimate.tuning.TuningTi = input.Tau * tiRatio;
    estimate.tuning.TuningTd = input.Tau * *td;
    estimate.overshoots.MV = *mv;
    if (setPoint)
        estimate.overshoots.PV = *pv;
    return estimate;
}

} // namespace morvex
