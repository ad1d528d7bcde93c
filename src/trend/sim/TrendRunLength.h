#pragma once
// The length of a trend run that "Copy to trend" proposes, and the end time it shows for it.
#include "model/Settings.h"

#include <cstdint>
#include <string>

namespace morvex {

// Whole seconds: (6.5 τ + θ) × 4.5 minutes for a self-regulating process, (60 θ + ts) × 30
// seconds but at least one minute for an integrating one (θ, τ in minutes, ts in seconds). A
// model so slow that the run leaves the signed 32-bit range is held at its ends.
std::int32_t TrendRunLength(ProcessType process, double theta, double tau, double ts);

struct TrendEndTime {
    std::string text;  // "##0.0"
    std::string scale; // "minutes", or "hours" beyond 999 minutes
};
TrendEndTime EndTimeOf(std::int32_t runLength);

} // namespace morvex
