/*
 * Reads box texts into doubles and writes doubles as box texts. Val copies the recognised leading
 * number into a normalised string for from_chars, and handles overflow and underflow itself.
 * GeneralText and FormatNumber write through DecomposeMagnitude and RoundedUnscaled, so every text
 * is rounded half up on the 15-digit decimal form. FormatNumber first turns a pattern into a
 * Pattern with ParsePattern, then hands it to FixedText or ScientificText.
 */
#include "display/NumberText.h"

#include "display/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace morvex {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string ExponentText(int exponent, bool alwaysSigned, std::size_t minDigits)
{
    // For example, (-7, true, 2) gives "-07" and (5, false, 0) gives "5".
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    if (exponent < 0)
        return "-" + digits;
    return alwaysSigned ? "+" + digits : digits;
}

// The parts of a pattern; a fixed pattern has no exponent.
struct Pattern {
    // Counts only the '0' places before the point; a '#' place adds no required digit.
    std::size_t requiredIntegerDigits = 0;
    bool hasPoint = false;
    int decimals = 0;
    bool scientific = false;
    std::string beforeExponent; // literal text between the mantissa and "E"
    bool exponentAlwaysSigned = false;
    std::size_t exponentDigits = 0;
};

[[noreturn]] void RejectPattern(std::string_view pattern)
{
    throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
}

Pattern ParsePattern(std::string_view pattern)
{
    Pattern parsed;
    std::size_t i = 0;
    std::size_t integerPlaces = 0;
    // For example, "##0.00" gives three integer places, one required digit and 2 decimals.
    for (; i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0'); ++i, ++integerPlaces)
        parsed.requiredIntegerDigits += pattern[i] == '0' ? 1 : 0;
    if (i < pattern.size() && pattern[i] == '.') {
        parsed.hasPoint = true;
        // Only '0's count as decimals. Any other character after them, such as '#', is treated as
        // the start of an exponent part, and is rejected if no valid exponent follows.
        for (++i; i < pattern.size() && pattern[i] == '0'; ++i)
            ++parsed.decimals;
    }
    if (i == pattern.size())
        return parsed;
    std::size_t e = pattern.find_first_of("Ee", i);
    // An exponent pattern needs exactly one mantissa place and a sign after the E. For example,
    // "0.00E+00#" gives an empty beforeExponent, a signed exponent and 2 exponent digits;
    // "#.0000000 E+00#" keeps " " before the E.
    if (e == std::string_view::npos || integerPlaces != 1 || e + 1 >= pattern.size()
        || (pattern[e + 1] != '+' && pattern[e + 1] != '-'))
        RejectPattern(pattern);
    parsed.scientific = true;
    parsed.beforeExponent = std::string(pattern.substr(i, e - i));
    parsed.exponentAlwaysSigned = pattern[e + 1] == '+';
    // A '#' in the exponent adds nothing; only the '0's set the minimum digit count.
    for (i = e + 2; i < pattern.size(); ++i) {
        if (pattern[i] == '0')
            ++parsed.exponentDigits;
        else if (pattern[i] != '#')
            RejectPattern(pattern);
    }
    return parsed;
}

std::string FixedText(double x, const Pattern& pattern)
{
    // For example, -2.675 with "0.00" gives "268", so the integer part is "2" and the text is
    // "-2.68". For 0.004, the "0" is padded to "00", the empty integer part becomes "0", and the
    // text is "0.00".
    std::string unscaled = RoundedUnscaled(x, pattern.decimals);
    const auto decimals = static_cast<std::size_t>(pattern.decimals);
    if (unscaled.size() < decimals)
        unscaled.insert(0, decimals - unscaled.size(), '0');
    std::string integer = unscaled.substr(0, unscaled.size() - decimals);
    // The min guards the npos that an all-zero integer part returns, so the whole part is erased
    // and then refilled by the required digits.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.size() < pattern.requiredIntegerDigits)
        integer.insert(0, pattern.requiredIntegerDigits - integer.size(), '0');
    // A value that rounds to all zeros gets no sign: -0.001 with "0.00" is "0.00" and not "-0.00".
    std::string text = x < 0 && unscaled.find_first_not_of('0') != std::string::npos ? "-" : "";
    text += integer;
    if (pattern.hasPoint)
        text.append(".").append(unscaled, unscaled.size() - decimals);
    return text;
}

std::string ScientificText(double x, const Pattern& pattern)
{
    SignificantDigits parts = DecomposeMagnitude(x);
    std::string mantissa;
    int exponent = 0;
    if (parts.digits.empty()) {
        // For zero the exponent stays 0. "0.00E+00#" gives "0.00E+00"; "#.0000000 E+00#" has no
        // required integer digit and gives ".0000000 E+00".
        mantissa = std::string(pattern.requiredIntegerDigits, '0') + std::string(static_cast<std::size_t>(pattern.decimals), '0');
    } else {
        exponent = parts.exponent;
        // Rounding to decimals - exponent places leaves decimals + 1 digits. For example, 123.456
        // with "0.00E+00#" has exponent 2 and 0 places, giving "123" and then "1.23E+02".
        mantissa = RoundedUnscaled(x, pattern.decimals - exponent);
        // For example, 99.96 with 2 decimals rounds to "1000", so the exponent becomes 2 and the
        // trailing zero from the carry is dropped, giving "1.00E+02".
        if (mantissa.size() > static_cast<std::size_t>(pattern.decimals) + 1) { // 9.995 became 10.00
            ++exponent;
            mantissa.pop_back();
        }
    }
    const std::size_t integerDigits = mantissa.size() - static_cast<std::size_t>(pattern.decimals);
    std::string text = x < 0 ? "-" : "";
    text += mantissa.substr(0, integerDigits);
    if (pattern.hasPoint)
        text.append(".").append(mantissa, integerDigits);
    return text + pattern.beforeExponent + "E"
           + ExponentText(exponent, pattern.exponentAlwaysSigned, pattern.exponentDigits);
}

} // namespace

double Val(std::string_view text)
{
    // Only blanks and tabs are skipped; an empty or all-blank text reads as 0.
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    std::string number;
    // Used only to tell overflow from underflow when from_chars reports out of range.
    int magnitude = 0; // decimal exponent of the leading significant digit, plus one
    bool significant = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        number.push_back(text[i]);
        significant = significant || text[i] != '0';
        magnitude += significant ? 1 : 0;
    }
    if (i < text.size() && text[i] == '.') {
        number.push_back('.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            number.push_back(text[i]);
            magnitude -= significant ? 0 : 1;
            significant = significant || text[i] != '0';
        }
    }
    // A text with no digit before any exponent, such as ".", "-", "abc" or "E5", reads as 0.
    if (number.find_first_of("0123456789") == std::string::npos)
        return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            ++j;
        long exponent = 0;
        bool anyDigit = false;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            anyDigit = true;
            // The cap keeps the accumulation inside long; any exponent that large is already far
            // outside the range of a double.
            exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
        }
        // An "E" with no digits after it is ignored, so "5E" and "5E+" both read as 5.
        if (anyDigit) {
            exponent = negativeExponent ? -exponent : exponent;
            number.append("e").append(std::to_string(exponent));
            magnitude += static_cast<int>(exponent);
        }
    }
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    double value = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value unmodified here. For example, "1e400" has magnitude 401 and gives
    // the largest double, while "1e-400" has a negative magnitude and gives 0.
    if (result.ec == std::errc::result_out_of_range)
        value = significant && magnitude > 0 ? std::numeric_limits<double>::max() : 0;
    return negative ? -value : value;
}

std::string GeneralText(double x)
{
    // to_chars writes "inf", "-inf" or "nan"; Val does not read these back as numbers.
    if (!std::isfinite(x)) {
        char text[16];
        auto result = std::to_chars(text, text + sizeof text, x);
        return std::string(text, result.ptr);
    }
    SignificantDigits parts = DecomposeMagnitude(x);
    if (parts.digits.empty())
        return "0";
    // The digits start non-zero, so find_last_not_of always finds a digit and only trailing zeros
    // are trimmed.
    std::string digits = parts.digits.substr(0, parts.digits.find_last_not_of('0') + 1);
    const int exponent = parts.exponent;
    std::string text = x < 0 ? "-" : "";
    // For example, 1e-7 has exponent -7 and gives "1E-07"; 1.5e15 gives "1.5E+15".
    if (exponent < -4 || exponent >= 15) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text.append(".").append(digits, 1);
        return text + "E" + ExponentText(exponent, true, 2);
    }
    if (exponent < 0)
        return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string FormatNumber(double x, std::string_view pattern)
{
    // The pattern is parsed first, so an unsupported pattern throws even when x is infinite or
    // NaN.
    Pattern parsed = ParsePattern(pattern);
    // No digits to place: written as what it is rather than as a number it is not.
    if (!std::isfinite(x))
        return GeneralText(x);
    return parsed.scientific ? ScientificText(x, parsed) : FixedText(x, parsed);
}

} // namespace morvex
