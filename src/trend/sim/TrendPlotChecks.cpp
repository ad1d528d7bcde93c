#include "trend/sim/TrendPlotInputs.h"

namespace morvex {

std::optional<TrendPlotRefusal> CheckTrendPlot(const TrendPlotInputs& in)
{
    using enum TrendPlotBox;
    if (in.process == ProcessType::SelfRegulating && in.Tau == 0)
        return TrendPlotRefusal{txtTau, "Lag cannot be zero."};
    if (in.process == ProcessType::Integrating && in.Theta == 0 && in.Ts < 0.05)
        return TrendPlotRefusal{txtTs, "If deadtime is zero, scan interval\rmust be at least 0.05 seconds"};
    if (in.KcIsMaximum)
        return TrendPlotRefusal{txtKc, "Kc must be defined"};
    if (in.units.gain == GainUnits::PB && in.Kc == 0)
        return TrendPlotRefusal{txtKc, "PB cannot be zero"};
    // The integral-only output divides by Ti, the time axis by the run length and the traces by
    // the width of each plot range.
    if (in.actions == ActionsIncluded::Ionly && in.Ti == 0)
        return TrendPlotRefusal{txtTi, "Ti cannot be zero"};
    if (!(in.EndTime > 0))
        return TrendPlotRefusal{txtEndTime, "End time must be after start"};
    if (!(in.PVlower < in.PVupper))
        return TrendPlotRefusal{txtPVupper, "PV upper plot limit must be greater than lower limit"};
    if (!(in.MVlower < in.MVupper))
        return TrendPlotRefusal{txtMVupper, "MV lower plot limit must be less than upper limit"};
    return std::nullopt;
}

} // namespace morvex
