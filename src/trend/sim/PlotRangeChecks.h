#pragma once
// The boxes of the trend window that come in ordered pairs: the two ends of each plot range and
// the start and end of the time axis. Leaving one checks that the lower end lies strictly below
// the upper end.
#include <optional>
#include <string_view>

namespace morvex {

enum class OrderedBox { PVupper, PVlower, MVupper, MVlower, EndTime, StartTime };

// The message of the box just left when its pair is out of order, or none. Each PV box and each
// time box names its own end; each MV box names the other end.
std::optional<std::string_view> OrderRefusal(OrderedBox box, double lower, double upper);

} // namespace morvex
