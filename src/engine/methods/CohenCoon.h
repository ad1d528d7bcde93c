#pragma once
// Cohen-Coon tuning of an ideal controller for set-point changes on a self-regulating process.
#include "engine/methods/MethodOutcome.h"

namespace morvex {

MethodOutcome CohenCoonEstimate(const MethodInput& input);

} // namespace morvex
