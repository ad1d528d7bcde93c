/*
 * Checks the conversions between numbers and text. Val reads the leading number of a string,
 * GeneralText writes a double with at most fifteen significant figures, and FormatNumber fills a
 * digit pattern. The round-trip test ties the first two together: each text GeneralText writes
 * must read back through Val to a value that writes the same text.
 */
#include "display/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace morvex {
namespace {

struct ParseCase {
    const char* text;
    double value;
};

constexpr double largest = std::numeric_limits<double>::max();

// Val skips leading spaces, then reads a sign, digits, one point and an exponent while they still
// form a number. So "1.2.3" gives 1.2, a bare "1e" or "1e+" gives 1, and text with no leading
// number, "inf" and hex forms included, gives 0. Past the double range it gives the largest value
// with its sign, and below it, 0.
constexpr ParseCase parseCases[] = {
    {"", 0},
    {"   ", 0},
    {"12", 12},
    {"  12", 12},
    {"-3.5", -3.5},
    {"+4", 4},
    {".5", 0.5},
    {"5.", 5},
    {"1.2.3", 1.2},
    {"12abc", 12},
    {"maximum", 0},
    {"1E-07", 1e-7},
    {"2.5e3x", 2500},
    {"1e", 1},
    {"1e+", 1},
    {"-", 0},
    {".", 0},
    {"inf", 0},
    {"nan", 0},
    {"0x10", 0},
    {"&H10", 0},
    {"1,5", 1},
    {"1e999", largest},
    {"-1e999", -largest},
    {"1e-999", 0},
    {"0.1", 0.1},
};

TEST(Val, ReadsTheLeadingNumberOnly)
{
    for (const ParseCase& c : parseCases)
        EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

struct TextCase {
    double value;
    const char* text;
};

// Values from 0.0001 to just under 1e15 are written plainly; smaller or larger ones take exponent
// form with a sign and at least two exponent digits. Fifteen figures turn 0.1 + 0.2 into "0.3".
const TextCase textCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {1000, "1000"},
    {0.001, "0.001"},
    {0.0001, "0.0001"},
    {0.00012345, "0.00012345"},
    {1.5e-5, "1.5E-05"},
    {1e-7, "1E-07"},
    {-2.5, "-2.5"},
    {0.1 + 0.2, "0.3"},
    {100.0 / 3, "33.3333333333333"},
    {1e14, "100000000000000"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1E+15"},
    {123456789012345678.0, "1.23456789012346E+17"},
    {1e100, "1E+100"},
};

TEST(GeneralText, WritesAtMostFifteenSignificantDigits)
{
    for (const TextCase& c : textCases)
        EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
}

TEST(GeneralText, ReadsBackAsTheSameText)
{
    for (const TextCase& c : textCases)
        EXPECT_EQ(GeneralText(Val(c.text)), c.text);
}

struct FormatCase {
    const char* pattern;
    double value;
    const char* text;
};

// 0 marks a digit always written and # one written only when needed, so 0.5 gives ".50" with no
// leading zero. Halves round up on the decimal value, 2.675 to 2.68, and a result of zero shows no
// minus sign.
const FormatCase formatCases[] = {
    {"##0.00", 2.675, "2.68"},
    {"##0.00", 0, "0.00"},
    {"##0.00", 1234.5, "1234.50"},
    {"##0.00", -1.005, "-1.01"},
    {"###.00", 0.5, ".50"},
    {"0.000", 1.0005, "1.001"},
    {"0.000", 0.00049, "0.000"},
    {"0.000", -0.0004, "0.000"},
    {"00", 9.5, "10"},
    {"0.0000000000", 3e-10, "0.0000000003"},
    {"#.0000000 E+00#", 0.20896, "2.0896000 E-01"},
    {"#.0000000 E+00#", 0, ".0000000 E+00"},
    {"#.0000000 E+00#", 12.3456, "1.2345600 E+01"},
    {"#.0000000 E+00#", 9.99999999, "1.0000000 E+01"},
    {"#.0000000 E+00#", 1e-100, "1.0000000 E-100"},
    {"0.00E+00#", 123456, "1.23E+05"},
    {"0.00E+00#", 0, "0.00E+00"},
    {"0.00E+00#", 9.995, "1.00E+01"},
    {"0.00E+00#", -0.0012345, "-1.23E-03"},
};

TEST(FormatNumber, RoundsHalfUpOnTheDecimalValue)
{
    for (const FormatCase& c : formatCases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.pattern << " " << c.value;
}

TEST(FormatNumber, WritesValuesThatAreNotFiniteAsThemselves)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* pattern : {"##0.00", "#.0000000 E+00#"}) {
        EXPECT_EQ(FormatNumber(inf, pattern), GeneralText(inf)) << pattern;
        EXPECT_EQ(FormatNumber(-inf, pattern), GeneralText(-inf)) << pattern;
        EXPECT_NE(FormatNumber(std::nan(""), pattern).find("nan"), std::string::npos) << pattern;
    }
}

TEST(FormatNumber, RefusesPatternsOfAnotherShape)
{
    // Patterns of any other form throw invalid_argument.
    for (const char* pattern : {"abc", "00E+00", "0.0X", "0.00E00"})
        EXPECT_THROW(FormatNumber(1, pattern), std::invalid_argument) << pattern;
}

} // namespace
} // namespace morvex
