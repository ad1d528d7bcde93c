/*
 * Gives the refusal message for an ordered box when its pair of values is not strictly increasing.
 */
#include "trend/sim/PlotRangeChecks.h"

#include <array>

namespace morvex {

namespace {

// Indexed by OrderedBox, so the rows must follow the enum's order.
constexpr std::array<std::string_view, 6> Messages{
    "PV upper plot limit must be greater than lower limit",
    "PV lower plot limit must be less than upper limit",
    "MV lower plot limit must be less than upper limit",
    "MV upper plot limit must be greater than lower limit",
    "End time must be after start",
    "Start time must be before end",
};

} // namespace

std::optional<std::string_view> OrderRefusal(OrderedBox box, double lower, double upper)
{
    // Equal ends are refused too: lower 5 and upper 5 fail the check.
    if (lower < upper)
        return std::nullopt;
    return Messages.at(static_cast<std::size_t>(box));
}

} // namespace morvex
