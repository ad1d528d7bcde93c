#include "display/General.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvex {
namespace {

struct RoundingCase {
    double x;
    double twoFigures;
    double threeFigures;
};

// Band edges belong to the band above; values outside every band keep three figures in exponent form.
constexpr RoundingCase roundingCases[] = {
    {0, 0, 0},
    {0.12345, 0.12, 0.123},
    {0.012345, 0.012, 0.0123},
    {9.87, 9.9, 9.87},
    {98.7, 99, 98.7},
    {-987.6, -990, -988},
    {-1.2345e3, -1.2e3, -1.23e3},
    {1.2346e8, 1.2e8, 1.23e8},
    {99.5, 100, 99.5},
    {999.5, 1000, 1000},
    {1.23456e-13, 1.23e-13, 1.23e-13},
    {1.2346e11, 1.23e11, 1.23e11},
    {3e-10, 0, 3e-10},
    {2.34e-9, 2e-9, 2.3e-9},
    {4e-11, 0, 0},
    {2.5, 2.5, 2.5},
    {100.0 / 3, 33, 33.3},
    {60 * 2.5, 150, 150},
    {2.0 / 60, 0.033, 0.0333},
    {60.0 / 7, 8.6, 8.57},
    // Lower and upper band edges.
    {1e-12, 0, 0},
    {9.99e-13, 9.99e-13, 9.99e-13},
    {9.95, 10, 9.95},
    {9.949, 9.9, 9.95},
    {0.995, 1, 0.995},
    {0.0995, 0.1, 0.0995},
    {9.995, 10, 10},
    {9.9949, 10, 9.99},
    {9.95e10, 9.95e10, 9.95e10},
    {9.9499e10, 9.9e10, 9.95e10},
    {9.995e10, 1e11, 1e11},
    // Halves round up on the decimal value, not on the binary one.
    {2.675, 2.7, 2.68},
    {1.005, 1, 1.01},
    {-0.0, 0, 0},
};

TEST(SigFig, RoundsByMagnitudeBands)
{
    for (const RoundingCase& c : roundingCases) {
        EXPECT_EQ(SigFig2(c.x), c.twoFigures) << "SigFig2(" << c.x << ")";
        EXPECT_EQ(SigFig3(c.x), c.threeFigures) << "SigFig3(" << c.x << ")";
    }
}

TEST(SigFig, PowerOfTenBandsGiveMultiplesOfTheirStep)
{
    EXPECT_EQ(SigFig2(1.2346e8), 12 * 1e7);
    EXPECT_EQ(SigFig3(1.2346e8), 123 * 1e6);
    EXPECT_EQ(SigFig3(-54321.0), -543 * 100.0);
}

// Nothing to round: the value stays what it is, so that no caller shows it as 0.
TEST(SigFig, KeepsValuesThatAreNotFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {inf, -inf}) {
        EXPECT_EQ(SigFig2(x), x);
        EXPECT_EQ(SigFig3(x), x);
    }
    EXPECT_TRUE(std::isnan(SigFig2(std::nan(""))));
    EXPECT_TRUE(std::isnan(SigFig3(std::nan(""))));
}

TEST(Log10, HasAValueOnlyForPositiveNumbers)
{
    ASSERT_TRUE(Log10(1000).has_value());
    EXPECT_DOUBLE_EQ(*Log10(1000), 3);
    EXPECT_DOUBLE_EQ(*Log10(0.01), -2);
    EXPECT_FALSE(Log10(0).has_value());
    EXPECT_FALSE(Log10(-5).has_value());
}

} // namespace
} // namespace morvex
