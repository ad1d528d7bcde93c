#include "trend/sim/TrendReadout.h"

#include "display/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvex {
namespace {

TEST(TrendReadout, TimeUnderThePointer)
{
    const struct {
        double x, end;
        bool hours;
        const char* text;
    } cases[] = {
        {3600, 90, false, " 0h : 45m : 0s"},
        {7200, 90, false, " 1h : 30m : 0s"},
        {1800, 20, true, " 5h : 0m : 0s"},
        {450, 8, false, " 0h : 0m : 30s"},
        {0, 0, false, " 0h : 0m : 0s"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(TrendTimeText(k.x, 0, k.end, k.hours), k.text) << k.x << " " << k.end;
}

// End times and ranges near the largest number still read numbers: the pointer past the right
// edge, and a range whose width overflows, read at its top, middle and bottom.
TEST(TrendReadout, HugeEndTimesAndRangesStillReadNumbers)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        double x, end;
        bool hours;
        const char* text;
    } cases[] = {
        {7200, 1e308, true, " 1E+308h : 0m : 0s"},
        {7200, 1e308, false, " 1.66666666666667E+306h : 56m : 0s"},
        {7215, largest, false, " 2.99615522477053E+306h : 8m : 0s"},
        {7215, largest, true, " 1.79769313486232E+308h : 0m : 0s"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(TrendTimeText(k.x, 0, k.end, k.hours), k.text) << k.x << " " << k.end;
    EXPECT_EQ(TrendValueText(1320, -1e308, 1e308), "0.0");
    EXPECT_EQ(TrendValueText(120, -1e308, 1e308).substr(0, 5), "10000");
    EXPECT_EQ(TrendValueText(2520, -1e308, 1e308).substr(0, 6), "-10000");
    // One end near the largest number: the scaled width overflows inside and above the picture.
    EXPECT_EQ(TrendValueText(2520, -1e308, 200).substr(0, 6), "-10000");
    EXPECT_EQ(TrendValueText(0, 200, 1e308).substr(0, 5), "10500");
    EXPECT_EQ(TrendValueText(0, -1.7e308, 1.7e308), FormatNumber(std::numeric_limits<double>::max(), "##0.0"));
}

TEST(TrendReadout, ValueAndPlacesOfTheBoxes)
{
    EXPECT_EQ(TrendValueText(1320, 0, 200), "100.0");
    EXPECT_EQ(TrendValueText(120, -50, 150), "150.0");
    EXPECT_EQ(TrendValueText(2520, -50, 150), "-50.0");
    EXPECT_DOUBLE_EQ(TrendTimeLeft(0), 960);
    EXPECT_DOUBLE_EQ(TrendTimeLeft(7200), 7320);
    EXPECT_DOUBLE_EQ(TrendValueTop(120, PVReadoutOffset), 1308);
    EXPECT_DOUBLE_EQ(TrendValueTop(120, MVReadoutOffset), 3948);
}

} // namespace
} // namespace morvex
