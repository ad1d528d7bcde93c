/*
 * Rounds table values the way the tables store them, through printf-style decimal text parsed back
 * by from_chars. Literal prints the shortest fixed-point text that reads back to the exact stored
 * double.
 */
#include "dbgen/Rounding.h"

#include "dbgen/Tuning.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace morvex::dbgen {
namespace {

bool Overshoot(given::Table t) { return t == given::Table::MV || t == given::Table::PV; }

int DecimalsFor(double value, int figures)
{
    // 0.0734 with 3 figures gives 3 − 1 + 2 = 4 decimals; values of 100 or more get 0 decimals.
    return std::max(0, figures - 1 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
}

double RoundTo(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    double rounded = 0;
    std::from_chars(text, text + std::char_traits<char>::length(text), rounded);
    return rounded;
}

} // namespace

double Stored(given::Table table, double value, int figures)
{
    if (Overshoot(table)) {
        const double rounded = RoundTo(std::max(0.0, value), 2);
        return table == given::Table::MV ? std::min(rounded, kMVovershootLimit) : rounded;
    }
    if (value <= 0)
        return 0;
    const double once = RoundTo(value, DecimalsFor(value, figures));
    return RoundTo(once, DecimalsFor(once, figures)); // 0.09996 becomes 0.1, not 0.100
}

std::string Literal(double value)
{
    for (int decimals = 0; decimals < 17; ++decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        double back = 0;
        std::from_chars(text, text + std::char_traits<char>::length(text), back);
        if (back == value)
            return text;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

double Quantum(given::Table table, double value)
{
    if (Overshoot(table))
        return 0.01;
    if (value <= 0)
        return 1e-6;
    // One unit in the third significant figure: 14.9 gives 10^(1−2) = 0.1.
    return std::pow(10.0, std::floor(std::log10(value)) - 2);
}

} // namespace morvex::dbgen
