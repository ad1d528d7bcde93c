#pragma once
// Tuning of an ideal controller on a self-regulating process by the power-law correlations of
// Lopez, Miller, Smith and Murrill (load changes) and Rovira, Murrill and Smith (set-point
// changes) for IAE, ISE and ITAE, and the quarter-decay rule for proportional only.
#include "engine/methods/MethodOutcome.h"

namespace morvex {

// The criterion must be IAE, ISE, ITAE or QuarterDecay, the only ones offered with this method.
MethodOutcome SmithMurrillEstimate(const MethodInput& input);

} // namespace morvex
