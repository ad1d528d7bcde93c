#pragma once
// IMC (lambda) tuning of PI and PID controllers from the process model and the closed-loop time
// constant λ. PID is given for the ideal and the series form; the parallel form takes the ideal
// tuning, which the result display converts.
#include "engine/methods/MethodOutcome.h"

namespace morvex {

MethodOutcome IMCEstimate(const MethodInput& input);

} // namespace morvex
