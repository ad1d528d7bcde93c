#include "trend/sim/TrendReadout.h"

#include <gtest/gtest.h>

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
