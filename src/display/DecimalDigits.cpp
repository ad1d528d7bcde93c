/*
 * Turns a double into 15 correctly rounded significant decimal digits and an exponent, then rounds
 * half up on that digit string. RoundHalfUp chains RoundedUnscaled (digits to an unscaled
 * whole-number string) and UnscaledValue (string back to a double). Other display code uses
 * DecomposeMagnitude and RoundedUnscaled directly.
 */
#include "display/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <string>

namespace morvex {

SignificantDigits DecomposeMagnitude(double x)
{
    x = std::fabs(x);
    // Zero, infinities and NaN give empty digits and exponent 0; RoundedUnscaled then returns "0".
    if (x == 0 || !std::isfinite(x))
        return {};
    // "d.dddddddddddddde±xx": locale-independent, correctly rounded to 15 digits.
    char text[40];
    // One leading digit plus 14 after the point gives 15 significant digits. The 40-byte buffer
    // holds the longest form, such as "d.dddddddddddddde-308". For example, 2.675 becomes
    // "2.67500000000000e+00".
    auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 14);
    std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
    std::size_t e = written.find('e');
    SignificantDigits parts;
    parts.digits.reserve(15);
    for (char c : written.substr(0, e))
        if (c != '.')
            parts.digits.push_back(c);
    // The '+' of a positive exponent is stepped over so that from_chars reads the digits; a '-' is
    // left in place so that the exponent reads as negative.
    std::from_chars(written.data() + e + (written[e + 1] == '+' ? 2 : 1), written.data() + written.size(),
                    parts.exponent);
    return parts;
}

std::string RoundedUnscaled(double x, int decimals)
{
    SignificantDigits parts = DecomposeMagnitude(x);
    if (parts.digits.empty())
        return "0";
    const int length = static_cast<int>(parts.digits.size());
    // Number of the 15 digits that lie at or before the last kept decimal place.
    const int kept = parts.exponent + 1 + decimals;
    // All 15 digits lie inside the kept places, so zeros are padded on. For 1e20 with 0 decimals,
    // exponent is 20, kept is 21, and 6 zeros follow the digits.
    if (kept >= length)
        return parts.digits + std::string(static_cast<std::size_t>(kept - length), '0');
    // The leading digit lies at least two places past the last kept decimal, so the value rounds
    // to zero.
    if (kept < 0)
        return "0";
    std::string unscaled = parts.digits.substr(0, static_cast<std::size_t>(kept));
    // When kept is 0 the string is empty and only this digit decides the result. For 0.006 with 2
    // decimals, kept is 0 and the '6' gives "1", which stands for 0.01.
    if (parts.digits[static_cast<std::size_t>(kept)] >= '5') {
        // The carry runs left over nines. For 9.996 with 2 decimals, "999" becomes "000" and then
        // a leading '1' makes "1000".
        int i = kept - 1;
        for (; i >= 0 && unscaled[static_cast<std::size_t>(i)] == '9'; --i)
            unscaled[static_cast<std::size_t>(i)] = '0';
        if (i < 0)
            unscaled.insert(unscaled.begin(), '1');
        else
            ++unscaled[static_cast<std::size_t>(i)];
    }
    // The digits start non-zero, so this mainly turns an empty string (kept 0 and no round-up)
    // into "0".
    std::size_t first = unscaled.find_first_not_of('0');
    return first == std::string::npos ? "0" : unscaled.substr(first);
}

double UnscaledValue(const std::string& unscaled, int decimals)
{
    // No decimal point in the text, so no locale can change its reading.
    std::string text = unscaled + "e" + std::to_string(-decimals);
    double value = 0;
    // If from_chars fails or the result is out of range, value is left unmodified and stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double RoundHalfUp(double x, int decimals)
{
    return UnscaledValue(RoundedUnscaled(x, decimals), decimals);
}

} // namespace morvex
