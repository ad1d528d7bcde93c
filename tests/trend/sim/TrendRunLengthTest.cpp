/*
 * Checks that TrendRunLength turns a process type, dead time, lag and scan interval into whole
 * seconds, and that EndTimeOf shows those seconds as end-time text on a minutes or hours scale.
 * Each case feeds the returned seconds straight to EndTimeOf. Runs too long for 32-bit seconds are
 * held at the largest int32.
 */
#include "trend/sim/TrendRunLength.h"

#include <gtest/gtest.h>

#include <limits>

using namespace morvex;

namespace {

TEST(TrendRunLength, ProposesTheRunAndEndTimeOfTheModel)
{
    struct Case {
        ProcessType process;
        double theta, tau, ts;
        std::int32_t seconds;
        const char* endTime;
        const char* scale;
    };
    constexpr auto Self = ProcessType::SelfRegulating;
    constexpr auto Integrating = ProcessType::Integrating;
    // With no dead time the rows give 1755 s per unit of lag: 35 × 1755 = 61425 s, or 17.0625 h,
    // shown as "17.1" hours.
    const Case cases[] = {
        {Self, 1, 4, 1, 7290, "121.5", "minutes"},
        {Self, 1, 34, 1, 59940, "999.0", "minutes"}, // exactly 999 minutes stays in minutes
        {Self, 0, 35, 1, 61425, "17.1", "hours"},
        {Self, 0, 1, 0, 1755, "29.3", "minutes"},   // 29.25 rounds half up
        {Integrating, 0, 0, 1, 60, "1.0", "minutes"}, // Int(30.5) = 30 is raised to a minute
        {Integrating, 2, 99, 3, 3690, "61.5", "minutes"},
    };
    for (const Case& c : cases) {
        const std::int32_t seconds = TrendRunLength(c.process, c.theta, c.tau, c.ts);
        EXPECT_EQ(seconds, c.seconds) << c.theta << " " << c.tau;
        const TrendEndTime end = EndTimeOf(seconds);
        EXPECT_EQ(end.text, c.endTime) << c.seconds;
        EXPECT_EQ(end.scale, c.scale) << c.seconds;
    }
}

TEST(TrendRunLength, AModelTooSlowForThirtyTwoBitSecondsIsHeldAtTheLongestRun)
{
    constexpr std::int32_t longest = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(TrendRunLength(ProcessType::SelfRegulating, 0, 1.3e6, 1), longest);
    EXPECT_EQ(TrendRunLength(ProcessType::Integrating, 1.2e6, 0, 1), longest);
    EXPECT_EQ(TrendRunLength(ProcessType::SelfRegulating, 0, std::numeric_limits<double>::max(), 1), longest);
    // 1.2e6 × 1755 = 2106000000 stays below the int32 limit, while 1.3e6 × 1755 would pass it.
    EXPECT_EQ(TrendRunLength(ProcessType::SelfRegulating, 0, 1.2e6, 1), 2106000000);
    const TrendEndTime end = EndTimeOf(longest);
    EXPECT_EQ(end.text, "596523.2");
    EXPECT_EQ(end.scale, "hours");
}

} // namespace
