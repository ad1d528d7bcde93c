/*
 * Checks the order refusal for the PV, MV and time plot limits. A pair whose ends are equal or
 * inverted gets the message tied to the box the user left, and an ordered pair gets none.
 */
#include "trend/sim/PlotRangeChecks.h"

#include <gtest/gtest.h>

using namespace morvex;

namespace {

TEST(PlotRangeChecks, RefuseEqualOrInvertedEndsWithTheMessageOfTheBoxLeft)
{
    struct Case {
        OrderedBox box;
        double lower, upper;
        const char* message; // nullptr: passes
    };
    const Case cases[] = {
        {OrderedBox::PVupper, 0, 0, "PV upper plot limit must be greater than lower limit"},
        {OrderedBox::PVlower, 0, 0, "PV lower plot limit must be less than upper limit"},
        {OrderedBox::PVlower, -50, 150, nullptr},
        {OrderedBox::MVupper, 250, 200, "MV lower plot limit must be less than upper limit"},
        {OrderedBox::MVlower, 250, 200, "MV upper plot limit must be greater than lower limit"},
        {OrderedBox::MVlower, -100, 100, nullptr},
        {OrderedBox::EndTime, 0, 0, "End time must be after start"},
        {OrderedBox::EndTime, 0, 0.1, nullptr},
        {OrderedBox::StartTime, 5, 1, "Start time must be before end"},
    };
    for (const Case& c : cases) {
        // Any positive gap between the ends passes, as the end time of 0.1 after a start of 0
        // shows.
        const std::optional<std::string_view> refusal = OrderRefusal(c.box, c.lower, c.upper);
        if (c.message)
            EXPECT_EQ(refusal, c.message) << c.lower << " " << c.upper;
        else
            EXPECT_FALSE(refusal) << c.lower << " " << c.upper;
    }
}

} // namespace
