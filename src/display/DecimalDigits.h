#pragma once
// Decimal rounding shared by the number texts and the significant-figure helpers: a value is first
// written with 15 significant digits, then rounded half up on that decimal form, so 2.675 (stored
// as 2.67499999...) rounds to 2.68 as a reader of the box expects.
#include <string>

namespace morvex {

// |x| as 15 significant digits: value = 0.d1d2...d15 x 10^(exponent + 1), i.e. d1 is the digit of
// 10^exponent. digits is empty for 0.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits DecomposeMagnitude(double x);

// |x| rounded half up to `decimals` places after the point, as the unscaled whole number
// (no leading zeros, "0" for zero): 2.675 with 2 decimals gives "268".
std::string RoundedUnscaled(double x, int decimals);

// The number that an unscaled digit string with `decimals` places stands for.
double UnscaledValue(const std::string& unscaled, int decimals);

// |x| rounded half up to `decimals` places, read back as the nearest number.
double RoundHalfUp(double x, int decimals);

} // namespace morvex
