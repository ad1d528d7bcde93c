/*
 * Builds the early-stop note: empty when the scan ran, otherwise the stop time to three
 * significant figures and the cause.
 */
#include "trend/sim/TrendPlotStop.h"

#include "display/General.h"
#include "display/NumberText.h"

namespace morvex {

std::string StoppedPlotNote(TrendScanEnd end, double simTime, bool endTimeInHours)
{
    if (end == TrendScanEnd::Ran)
        return {};
    // Converts seconds to the end-time unit: 5400 s gives 1.5 hours or 90 minutes.
    const double time = simTime / (endTimeInHours ? 3600 : 60);
    const std::string at =
        "Plot stopped at " + GeneralText(SigFig3(time)) + (endTimeInHours ? " hours: the " : " minutes: the ");
    if (end == TrendScanEnd::OutputNotFinite)
        return at + "controller\routput left the range of numbers";
    return at + "criteria\rleft the range of numbers";
}

} // namespace morvex
