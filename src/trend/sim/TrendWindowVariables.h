#pragma once
// The trend window's variables. They live from the start of the program to its end: the
// window's "Close" discards only its controls, and loading it again sets only the colours of
// SP, PV and MV back.
#include "trend/sim/TraceColours.h"

namespace morvex {

struct TrendWindowVariables {
    TraceColours TraceColour{};
};

} // namespace morvex
