#pragma once
// The trend window's variables. They live from the start of the program to its end: the
// window's "Close" discards only its controls, and loading it again sets only the colours of
// SP, PV and MV back.
#include "trend/sim/TraceColours.h"
#include "trend/sim/TrendRunState.h"

#include <memory>

namespace morvex {

struct TrendWindowVariables {
    TraceColours TraceColour{};
    // Kept off the stack: its dead-time line is large.
    std::unique_ptr<TrendRunState> RunState = std::make_unique<TrendRunState>();
};

} // namespace morvex
