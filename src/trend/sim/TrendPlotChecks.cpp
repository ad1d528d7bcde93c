#include "trend/sim/TrendPlotInputs.h"

#include "trend/sim/PlotRangeChecks.h"
#include "trend/sim/TrendTraces.h"

#include <cmath>
#include <utility>

namespace morvex {

namespace {

// The time-weighted criteria multiply two times of the run (in seconds) and scale them by 100:
// beyond that no criterion of the run is a number.
bool RunComputable(const TrendPlotInputs& in)
{
    const double T = PlotLengthSeconds(in);
    return std::isfinite(100 * T * T);
}

// Every value of the range must have a place in the picture: its distance from the lower end,
// scaled to the picture's height, must be a number.
std::optional<TrendPlotRefusal> DrawingRefusal(double lower, double upper, TrendPlotBox lowerBox,
                                               TrendPlotBox upperBox, const char* message)
{
    if (std::isfinite(TrendBandHeight * (upper - lower)))
        return std::nullopt;
    // The end farther from 0 is the one to bring in.
    return TrendPlotRefusal{std::abs(lower) > std::abs(upper) ? lowerBox : upperBox, message};
}

} // namespace

std::optional<TrendPlotRefusal> CheckTrendPlot(const TrendPlotInputs& in)
{
    using enum TrendPlotBox;
    if (in.process == ProcessType::SelfRegulating && in.Tau == 0)
        return TrendPlotRefusal{txtTau, "Lag cannot be zero."};
    if (in.process == ProcessType::Integrating && in.Theta == 0 && in.Ts < 0.05)
        return TrendPlotRefusal{txtTs, "If deadtime is zero, scan interval\rmust be at least 0.05 seconds"};
    if (in.KcIsMaximum)
        return TrendPlotRefusal{txtKc, "Kc must be defined"};
    // Integral only empties and disables the gain box and uses no gain, so a band of 0 there
    // would refuse every such plot on a box the user cannot reach.
    if (in.units.gain == GainUnits::PB && in.Kc == 0 && in.actions != ActionsIncluded::Ionly)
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
    if (!RunComputable(in))
        return TrendPlotRefusal{txtEndTime, "End time is too long to compute"};
    if (auto refusal =
            DrawingRefusal(in.PVlower, in.PVupper, txtPVlower, txtPVupper, "PV plot range is too wide to draw"))
        return refusal;
    return DrawingRefusal(in.MVlower, in.MVupper, txtMVlower, txtMVupper, "MV plot range is too wide to draw");
}

} // namespace morvex
