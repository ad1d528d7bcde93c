#pragma once
// The criteria help's demonstration of a quarter-decay response: a first-order process with
// deadtime under a velocity-form PI controller, answering a set-point step, sampled 0 to 200.
#include <array>

namespace morvex {

inline constexpr int DecaySamples = 201;

struct QuarterDecayRun {
    std::array<double, DecaySamples> MV{};
    std::array<double, DecaySamples> PV{};
    std::array<double, DecaySamples> SP{};
};

// The same numbers on every call.
QuarterDecayRun RunQuarterDecay();

// A point of a trace in the panel's twips, y growing downwards; single precision, as drawn.
struct DecayPoint {
    float x = 0;
    float y = 0;
};

// The trace of one series: sample i at x = 100 + 20 i, the value v at y = 3000 - 20 v.
std::array<DecayPoint, DecaySamples> DecayTrace(const std::array<double, DecaySamples>& values);

} // namespace morvex
