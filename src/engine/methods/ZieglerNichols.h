#pragma once
// Ziegler-Nichols tuning from the ultimate point (closed loop) or from the reaction curve (open
// loop). Both assume the series controller and load changes, and neither tunes integral only.
#include "engine/methods/MethodOutcome.h"

namespace morvex {

inline constexpr const char* kZieglerNicholsIntegralOnlyRefusal = "Ziegler-Nichols cannot tune an\r"
                                                                  "'integral only' controller.";

MethodOutcome ZieglerNicholsClosedEstimate(const MethodInput& input);
MethodOutcome ZieglerNicholsOpenEstimate(const MethodInput& input);

} // namespace morvex
