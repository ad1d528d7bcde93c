#include "trend/sim/TrendReadout.h"

#include "display/NumberText.h"

#include <cmath>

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
    const double t = x / 7200 * (endTime - startTime) + startTime;
    double H = 0, M = 0, S = 0;
    if (hours) {
        H = std::floor(t);
        M = std::floor(60 * (t - H));
        S = std::floor(3600 * t - 3600 * H - 60 * M);
    } else {
        H = std::floor(t / 60);
        M = std::floor(t - 60 * H);
        S = std::floor(60 * t - 3600 * H - 60 * M);
    }
    return NumberWithSign(H) + "h :" + NumberWithSign(M) + "m :" + NumberWithSign(S) + "s";
}

double TrendTimeLeft(double x)
{
    return x * 6360 / 7200 + 960;
}

std::string TrendValueText(double y, double lower, double upper)
{
    const double v = upper - (upper - lower + 0.000001) * (y - 120) / 2400;
    return FormatNumber(v, "##0.0");
}

double TrendValueTop(double y, double offset)
{
    return 0.9 * y + offset;
}

} // namespace morvex
