#pragma once
// Numbers as the boxes hold them: the lenient reading of a box text and the texts written into boxes.
#include <string>
#include <string_view>

namespace morvex {

// The leading number of a text: optional blanks and sign, digits with "." as the decimal point,
// an optional exponent ("1E-07"). Whatever follows is ignored; no number at all gives 0.
// Words such as "inf" or "nan", hexadecimal and a decimal comma are not numbers here.
// A value too large for a double gives the largest double of its sign.
double Val(std::string_view text);

// A number as a box shows it without a pattern: at most 15 significant digits, no trailing zeros
// or point, exponent form below 0.0001 and from 1E+15 ("0.0001", "1E-07", "1E+15").
std::string GeneralText(double x);

// A number written with a pattern, rounded half up on its decimal value:
// fixed patterns such as "0.000", "##0.00", "###.00" (a "#" digit before the point is optional,
// a "0" digit is always written) and exponent patterns "0.00E+00#" and "#.0000000 E+00#"
// (one mantissa digit before the point, the blanks before "E" kept, "E+" always signs the exponent,
// at least as many exponent digits as the pattern has "0"s). Throws std::invalid_argument for a
// pattern of another shape.
std::string FormatNumber(double x, std::string_view pattern);

} // namespace morvex
