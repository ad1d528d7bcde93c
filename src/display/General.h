#pragma once
// Rounding of values to two or three significant figures before they are shown in a box.
#include <optional>

namespace morvex {

// x rounded to two significant figures (criteria of a plot); the sign of x is kept.
double SigFig2(double x);

// x rounded to three significant figures (tuning constants, limits, trial values).
double SigFig3(double x);

// The base-10 logarithm of a positive number; no value otherwise.
std::optional<double> Log10(double x);

} // namespace morvex
