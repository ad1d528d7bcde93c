#include "trend/sim/TrendPlotInputs.h"

#include "trend/sim/PlotRangeChecks.h"

#include <utility>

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
    // The start time box always holds 0.
    const std::pair<TrendPlotBox, std::optional<std::string_view>> orders[] = {
        {txtEndTime, OrderRefusal(OrderedBox::EndTime, 0, in.EndTime)},
        {txtPVupper, OrderRefusal(OrderedBox::PVupper, in.PVlower, in.PVupper)},
        {txtMVupper, OrderRefusal(OrderedBox::MVupper, in.MVlower, in.MVupper)},
    };
    for (const auto& [box, refusal] : orders)
        if (refusal)
            return TrendPlotRefusal{box, std::string(*refusal)};
    return std::nullopt;
}

} // namespace morvex
