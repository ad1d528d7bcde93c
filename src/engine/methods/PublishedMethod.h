#pragma once
// The checked published method's estimate, for the tuning request; empty when the own method is
// checked. See MethodOutcome.h for how a request runs the outcome.
#include "engine/methods/MethodOutcome.h"

#include <optional>

namespace morvex {

std::optional<MethodOutcome> PublishedMethodEstimate(const MethodInput& input);

} // namespace morvex
