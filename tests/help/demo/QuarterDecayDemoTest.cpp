/*
 * Checks RunQuarterDecay, a fixed simulated run whose SP, MV and PV arrays are indexed by sample,
 * and DecayTrace, which maps such an array to points for drawing.
 */
#include "help/demo/QuarterDecayDemo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvex {
namespace {

// SP steps to 95 at sample 21, and MV moves in the same sample, but PV first leaves 0 ten samples
// later, at 31.
TEST(QuarterDecayDemo, StepReachesThePVAfterTheDeadtime)
{
    const QuarterDecayRun run = RunQuarterDecay();
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(run.SP[i], 0) << i;
        EXPECT_EQ(run.MV[i], 0) << i;
    }
    EXPECT_NEAR(run.MV[21], 146.9333, 5e-5);
    EXPECT_EQ(run.PV[30], 0);
    EXPECT_NEAR(run.PV[31], 10.2853, 5e-5);
    EXPECT_EQ(run.SP[21], 95);
    EXPECT_EQ(run.SP[200], 95);
}

// The peaks and trough by where they lie among their neighbours, so that a shifted response fails.
TEST(QuarterDecayDemo, SecondOvershootIsAboutAQuarterOfTheFirst)
{
    const QuarterDecayRun run = RunQuarterDecay();
    const auto& pv = run.PV;
    struct Extreme {
        int sample;
        double value;
        bool peak;
    };
    for (const Extreme& e : {Extreme{48, 137.9499, true}, Extreme{70, 73.7284, false}, Extreme{91, 104.6686, true}}) {
        EXPECT_NEAR(pv[e.sample], e.value, 5e-5) << e.sample;
        const double before = pv[e.sample - 1];
        const double after = pv[e.sample + 1];
        EXPECT_TRUE(e.peak ? pv[e.sample] > std::max(before, after) : pv[e.sample] < std::min(before, after))
            << e.sample;
    }
    EXPECT_EQ(std::max_element(pv.begin(), pv.end()) - pv.begin(), 48);
    // The decay ratio is (104.6686 − 95)/(137.9499 − 95) = 9.6686/42.9499 ≈ 0.225.
    EXPECT_NEAR((pv[91] - 95) / (pv[48] - 95), 0.225, 5e-4);
}

TEST(QuarterDecayDemo, TracesSpanThePanelAndTheSPStepsInOneSegment)
{
    const QuarterDecayRun run = RunQuarterDecay();
    // x runs from 100 at sample 0 to 4100 at sample 200, 20 per sample. y falls as the value
    // rises, from 3000 at SP 0 to 1100 at SP 95. The step from (500, 3000) to (520, 1100) is
    // therefore drawn as one segment.
    const auto sp = DecayTrace(run.SP);
    EXPECT_EQ(sp[0].x, 100);
    EXPECT_EQ(sp[200].x, 4100);
    EXPECT_EQ(sp[20].x, 500);
    EXPECT_EQ(sp[20].y, 3000);
    EXPECT_EQ(sp[21].x, 520);
    EXPECT_EQ(sp[21].y, 1100);
    EXPECT_EQ(sp[200].y, 1100);
    EXPECT_NEAR(DecayTrace(run.PV)[48].y, 241.0, 0.01);
}

} // namespace
} // namespace morvex
