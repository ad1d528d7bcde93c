#include "database/IntegratingEstimate.h"

namespace morvex {
namespace {

// θ plus the scan interval, weighted by the coefficient in column 2 of the quantity's table.
double EffectiveDeadtime(const DatabaseTable& table, const EstimateInput& input)
{
    return input.Theta + table(1, 2) * input.Ts / 60;
}

// The MV overshoot after a load change is the limit the correlations were optimised for.
constexpr double LoadMVovershoot = 15;

} // namespace

TuningEstimate IntegratingEstimate(const TuningDatabase& database, ActionsIncluded actions,
                                   DisturbanceType disturbance, const EstimateInput& input,
                                   const SearchLimits& limits)
{
    TuningEstimate estimate;
    if (actions != ActionsIncluded::Ionly) {
        const double tK = EffectiveDeadtime(database.KcTable, input);
        estimate.tuning.TuningKc =
            tK != 0 ? 60 * database.KcTable(1, 1) / tK / input.Kp : limits.KcMax;
    }
    if (actions != ActionsIncluded::Ponly) {
        const double ti = database.TiTable(1, 1) * EffectiveDeadtime(database.TiTable, input);
        estimate.tuning.TuningTi = ti != 0 ? ti : limits.TiMin;
    }
    if (actions == ActionsIncluded::PID)
        estimate.tuning.TuningTd =
            database.TdTable(1, 1) * EffectiveDeadtime(database.TdTable, input);

    if (disturbance == DisturbanceType::ChangeLoad) {
        estimate.overshoots.MV = LoadMVovershoot;
    } else {
        const double slope = database.PVovershootTable(1, 1);
        const double atZeroScan = database.PVovershootTable(1, 2);
        estimate.overshoots.PV =
            input.Theta == 0 ? atZeroScan : atZeroScan + slope * input.Ts / input.Theta / 60;
    }
    return estimate;
}

} // namespace morvex
