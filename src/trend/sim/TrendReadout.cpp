#include "trend/sim/TrendReadout.h"

#include "display/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvex {

namespace {

// A whole number as the readout writes it: a leading blank for a value that is not negative.
std::string NumberWithSign(double whole)
{
    const std::string digits = GeneralText(whole);
    return whole < 0 ? digits : " " + digits;
}

} // namespace

std::string TrendTimeText(double x, double startTime, double endTime, bool hours)
{
    // A pointer past the right edge of a picture with the largest end time still reads a number.
    constexpr double Largest = std::numeric_limits<double>::max();
    const double t = std::clamp(x / 7200 * (endTime - startTime) + startTime, -Largest, Largest);
    // Minutes and seconds come from the part of the time below one unit of H, taken exactly:
    // scaling the whole time to seconds first overflows at large end times and leaves no number.
    const double unit = hours ? 1 : 60;
    double below = std::fmod(t, unit);
    if (below < 0)
        below += unit;
    const double H = (t - below) / unit;
    const double minutes = hours ? 60 * below : below;
    const double M = std::floor(minutes);
    const double S = std::floor(60 * minutes - 60 * M);
    return NumberWithSign(H) + "h :" + NumberWithSign(M) + "m :" + NumberWithSign(S) + "s";
}

double TrendTimeLeft(double x)
{
    return x * 6360 / 7200 + 960;
}

std::string TrendValueText(double y, double lower, double upper)
{
    const double v = upper - (upper - lower + 0.000001) * (y - 120) / 2400;
    if (std::isfinite(v))
        return FormatNumber(v, "##0.0");
    // A range end near the largest number overflows the scaled width even where the value itself
    // is a number: each end is then weighed on its own, and a value past the largest is held there.
    constexpr double Largest = std::numeric_limits<double>::max();
    const double f = (y - 120) / 2400;
    return FormatNumber(std::clamp(upper * (1 - f) + lower * f, -Largest, Largest), "##0.0");
}

double TrendValueTop(double y, double offset)
{
    return 0.9 * y + offset;
}

} // namespace morvex
