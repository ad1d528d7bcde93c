#pragma once
#include "model/Settings.h"

#include <optional>
#include <span>

namespace morvex {

// One case that the correlations cover. With x = θ/τ:
// Kc = A·x^(−B)/Kp; Ti = τ/(C − D·x) for set-point rows and (τ/C)·x^D for load rows;
// Td = E·τ·x^F for PID rows.
struct SmithMurrillRow {
    TuningCriterion criterion;
    std::optional<DisturbanceType> disturbance; // empty: either
    ActionsIncluded actions;
    double A, B, C, D, E, F;
    const char* quotedBound; // set-point rows with integral action: x beyond which Ti < 0
};

std::span<const SmithMurrillRow> SmithMurrillCoefficients();

} // namespace morvex
