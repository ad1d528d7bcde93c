#include "display/General.h"

#include "display/DecimalDigits.h"
#include "display/NumberText.h"

#include <array>
#include <cmath>

namespace morvex {
namespace {

// One magnitude band: [from, below) rounds either to a fixed number of decimals (step == 0)
// or to the nearest multiple of step.
struct Band {
    double from;
    double below;
    int decimals;
    double step;
};

constexpr std::array<Band, 19> twoFigureBands{{
    {1e-12, 9.95e-8, 9, 0},
    {9.95e-8, 9.95e-7, 8, 0},
    {9.95e-7, 9.95e-6, 7, 0},
    {9.95e-6, 9.95e-5, 6, 0},
    {9.95e-5, 9.95e-4, 5, 0},
    {9.95e-4, 0.00995, 4, 0},
    {0.00995, 0.0995, 3, 0},
    {0.0995, 0.995, 2, 0},
    {0.995, 9.95, 1, 0},
    {9.95, 99.5, 0, 0},
    {99.5, 995, 0, 10},
    {995, 9.95e3, 0, 100},
    {9.95e3, 9.95e4, 0, 1e3},
    {9.95e4, 9.95e5, 0, 1e4},
    {9.95e5, 9.95e6, 0, 1e5},
    {9.95e6, 9.95e7, 0, 1e6},
    {9.95e7, 9.95e8, 0, 1e7},
    {9.95e8, 9.95e9, 0, 1e8},
    {9.95e9, 9.95e10, 0, 1e9},
}};

constexpr std::array<Band, 19> threeFigureBands{{
    {1e-12, 9.995e-8, 10, 0},
    {9.995e-8, 9.995e-7, 9, 0},
    {9.995e-7, 9.995e-6, 8, 0},
    {9.995e-6, 9.995e-5, 7, 0},
    {9.995e-5, 9.995e-4, 6, 0},
    {9.995e-4, 0.009995, 5, 0},
    {0.009995, 0.09995, 4, 0},
    {0.09995, 0.9995, 3, 0},
    {0.9995, 9.995, 2, 0},
    {9.995, 99.95, 1, 0},
    {99.95, 999.5, 0, 0},
    {999.5, 9.995e3, 0, 10},
    {9.995e3, 9.995e4, 0, 100},
    {9.995e4, 9.995e5, 0, 1e3},
    {9.995e5, 9.995e6, 0, 1e4},
    {9.995e6, 9.995e7, 0, 1e5},
    {9.995e7, 9.995e8, 0, 1e6},
    {9.995e8, 9.995e9, 0, 1e7},
    {9.995e9, 9.995e10, 0, 1e8},
}};

// An infinite or undefined value has no figures to round; it stays what it is, so that no caller
// shows it as 0.
double RoundByBands(double x, const std::array<Band, 19>& bands)
{
    if (!std::isfinite(x))
        return x;
    const double a = std::fabs(x);
    // Outside every band: three significant figures in exponent form.
    double r = Val(FormatNumber(a, "0.00E+00#"));
    for (const Band& band : bands) {
        if (a >= band.from && a < band.below) {
            r = band.step == 0 ? RoundHalfUp(a, band.decimals) : band.step * std::floor(a / band.step + 0.5);
            break;
        }
    }
    return x < 0 ? -r : r;
}

} // namespace

double SigFig2(double x)
{
    return RoundByBands(x, twoFigureBands);
}

double SigFig3(double x)
{
    return RoundByBands(x, threeFigureBands);
}

std::optional<double> Log10(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return std::nullopt;
    return std::log10(x);
}

} // namespace morvex
