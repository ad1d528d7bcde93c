#pragma once
// The trend window's caption of its penalty box for each criterion.
#include "model/Settings.h"

#include <array>

namespace morvex {

// Indexed by TuningCriterion.
inline constexpr std::array<const char*, 6> PenaltyCaptions{
    "IAE (%)", "ISE (%)", "ITAE (%)", "ITSE (%)", "settling time (mins)", "decay ratio (%)",
};

} // namespace morvex
