/*
 * Proposes a trend run length in whole seconds from the model and turns it into end-time text with
 * its unit. TrendRunLength rounds half up and clamps into int32 through HeldInInt32. EndTimeOf
 * reports minutes up to 999 and hours beyond that.
 */
#include "trend/sim/TrendRunLength.h"

#include "display/NumberText.h"

#include <cmath>
#include <limits>

namespace morvex {

namespace {

constexpr double MinimumIntegratingRun = 60;
constexpr double MostMinutes = 999;

std::int32_t HeldInInt32(double seconds)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (seconds <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (seconds >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds);
}

} // namespace

std::int32_t TrendRunLength(ProcessType process, double theta, double tau, double ts)
{
    if (process == ProcessType::SelfRegulating)
        return HeldInInt32(std::floor((6.5 * tau + theta) * 4.5 * 60 + 0.5));
    const double seconds = std::floor((60 * theta + ts) * 30 + 0.5);
    return HeldInInt32(seconds < MinimumIntegratingRun ? MinimumIntegratingRun : seconds);
}

TrendEndTime EndTimeOf(std::int32_t runLength)
{
    const double minutes = runLength / 60.0;
    // Example: 60000 s is 1000 minutes, which is past 999, so the text is in hours (about 16.7).
    if (minutes > MostMinutes)
        return {FormatNumber(runLength / 3600.0, "##0.0"), "hours"};
    return {FormatNumber(minutes, "##0.0"), "minutes"};
}

} // namespace morvex
