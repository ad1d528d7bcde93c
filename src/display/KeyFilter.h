#pragma once
// Which typed characters a number box admits.

namespace morvex {

enum class KeyFilter {
    Real,       // digits, the decimal point and backspace
    SignedReal, // also the minus sign: the ends of a plot range
    Whole,      // digits and backspace
};

inline constexpr char32_t Backspace = 8;

bool KeyAccepted(KeyFilter filter, char32_t character);

} // namespace morvex
