/*
 * Exercises the criteria kept during a trend run and the texts shown from them: decay tracking
 * over a PV sequence, settling time, overshoots in percent of the steady-state change, numbers
 * that leave the range of a double, and two-figure rounding. Each test builds its own plot and run
 * state. RunTenMinutes fills only the timing fields, so each test sets the values it needs.
 */
#include "trend/sim/TrendCriteria.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvex {
namespace {

// Ten minutes of 6-second scans, each of six 1-second sub-steps.
void RunTenMinutes(TrendPlot& plot, TrendRunState& s)
{
    plot.PlotLength = 600;
    plot.ModelStep = 1;
    s.ScanInterval = 6;
}

TEST(TrendCriteria, DecayRatioOfTheFirstTwoPeaks)
{
    TrendPlot plot;
    TrendRunState s;
    RunTenMinutes(plot, s);
    // The PV peaks at 140, falls to a trough of 90, then peaks again at 110. The later 130 comes
    // after tracking has finished, so it leaves the second peak alone.
    for (double PV : {50.0, 140.0, 120.0, 90.0, 95.0, 110.0, 105.0, 130.0}) {
        TrackDecay(plot, PV);
        AddScanCriteria(1, plot, s, 98);
    }
    EXPECT_EQ(plot.Tracking, DecayTracking::Finished);
    EXPECT_DOUBLE_EQ(plot.FirstPeak, 140);
    EXPECT_DOUBLE_EQ(plot.Trough, 90);
    EXPECT_DOUBLE_EQ(plot.SecondPeak, 110);
    // Measured from 100, (110 − 100) / (140 − 100) is a quarter, so the ratio reads 25.
    EXPECT_DOUBLE_EQ(s.TrendCriteria.DecayRatio, 25);
}

TEST(TrendCriteria, DecayRatioKeepsItsValueWhileTheFirstPeakIsExactly100)
{
    TrendPlot plot;
    plot.FirstPeak = 100;
    TrendRunState s;
    RunTenMinutes(plot, s);
    s.TrendCriteria.DecayRatio = 7;
    // A first peak of exactly 100 leaves nothing to divide by, so the earlier ratio of 7 is kept.
    AddScanCriteria(1, plot, s, 98);
    EXPECT_DOUBLE_EQ(s.TrendCriteria.DecayRatio, 7);
}

TEST(TrendCriteria, SettlingTimeIsTheEndOfTheLastScanOutsideTheBand)
{
    TrendPlot plot;
    TrendRunState s;
    RunTenMinutes(plot, s);
    s.TrendSP = 100;
    s.TrendPV = 98;
    // A PV of 98 counts as outside the band. Scan 10 ends at 10 × 6 s = 60 s, so the settling time
    // is 1 minute.
    AddScanCriteria(10, plot, s, 98);
    EXPECT_DOUBLE_EQ(s.TrendCriteria.SettlingTime, 1);
    s.TrendPV = 98.5;
    // 98.5 lies inside the band, so the later scan leaves the settling time where it was.
    AddScanCriteria(11, plot, s, 98);
    EXPECT_DOUBLE_EQ(s.TrendCriteria.SettlingTime, 1);
}

struct OvershootCase {
    const char* name;
    ProcessType process;
    DisturbanceType disturbance;
    // G goes into the plot's P-only offset, so the PV's steady-state change on an SP change is 100
    // − G.
    double G, PVPeak, InputExtreme, LoadStep;
    std::optional<std::string> PV, MV;
};

class TrendOvershoots : public testing::TestWithParam<OvershootCase> {};

TEST_P(TrendOvershoots, InPercentOfTheSteadyStateChange)
{
    const OvershootCase& k = GetParam();
    TrendPlot plot;
    plot.POnlyOffset = k.G;
    plot.PVPeak = k.PVPeak;
    plot.InputExtreme = k.InputExtreme;
    plot.LoadStep = k.LoadStep;
    const TrendResultTexts texts = ResultTexts(plot, TrendRunState{}, std::nullopt, k.process, k.disturbance);
    EXPECT_EQ(texts.PVovershoot, k.PV);
    EXPECT_EQ(texts.MVovershoot, k.MV);
    EXPECT_FALSE(texts.penalty.has_value());
}

using enum ProcessType;
using enum DisturbanceType;

// Worked cases: with G 50 the steady-state change is 50, so a peak of 55 is 10% and an input
// extreme of 60 over a final 50 is 20%. A self-regulating load of −100 with an input extreme of
// −12.5 gives 12.5%. Loads show no PV text, and integrating SP changes show no input text. An
// integrating load overshoot of half a percent shows as 0, while 2% shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrendOvershoots,
    testing::Values(OvershootCase{"PIPeak120", SelfRegulating, ChangeSP, 0, 120, 100.004, 0, "20", "0"},
                    OvershootCase{"POnlyPeak55", SelfRegulating, ChangeSP, 50, 55, 60, 0, "10", "20"},
                    OvershootCase{"NoLoopGain", SelfRegulating, ChangeSP, 100, 0, 0, 0, "0", "0"},
                    OvershootCase{"SelfRegulatingLoad", SelfRegulating, ChangeLoad, 0, 100, -12.5, -100,
                                  std::nullopt, "12.5"},
                    OvershootCase{"SelfRegulatingLoadNoGain", SelfRegulating, ChangeLoad, 100, 100, 0, -100,
                                  std::nullopt, "0"},
                    OvershootCase{"IntegratingSPShort", Integrating, ChangeSP, 0, 99, 300, 0, "0", std::nullopt},
                    OvershootCase{"IntegratingSP", Integrating, ChangeSP, 0, 104.25, 300, 0, "4.25", std::nullopt},
                    OvershootCase{"IntegratingLoadHalfPercent", Integrating, ChangeLoad, 0, 100, -2.01, -2,
                                  std::nullopt, "0"},
                    OvershootCase{"IntegratingLoadTwoPercent", Integrating, ChangeLoad, 0, 100, -2.04, -2,
                                  std::nullopt, "2"}),
    [](const testing::TestParamInfo<OvershootCase>& info) { return info.param.name; });

// An error so large that its square leaves the numbers ends the plot on the criteria of the scans
// before; no box is given a text for a value that is not a number.
TEST(TrendCriteria, ValuesBeyondTheNumbersAreNeitherKeptNorShown)
{
    TrendPlot plot;
    TrendRunState s;
    RunTenMinutes(plot, s);
    s.TrendCriteria = {1, 2, 3, 4, 5, 6};
    // The error's square, 1e400, is beyond a double, so the scan reports failure and IAE, ISE and
    // the settling time keep their earlier values.
    s.ControlError = 1e200;
    EXPECT_FALSE(AddScanCriteria(1, plot, s, 98));
    EXPECT_EQ(s.TrendCriteria.IAE, 1);
    EXPECT_EQ(s.TrendCriteria.ISE, 2);
    EXPECT_EQ(s.TrendCriteria.SettlingTime, 5);

    s.TrendCriteria.ISE = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CriterionText(s.TrendCriteria, TuningCriterion::ISE).has_value());
    // An integrating load of almost nothing: the input's overshoot is beyond the numbers.
    plot.LoadStep = -1e-307;
    plot.InputExtreme = 5;
    EXPECT_FALSE(ResultTexts(plot, s, std::nullopt, Integrating, ChangeLoad).MVovershoot.has_value());
}

TEST(TrendCriteria, ShownCriterionIsRoundedToTwoFigures)
{
    TrendRunState s;
    // The values fill IAE, ISE, ITAE, ITSE, settling time and decay ratio in that order. Two
    // figures turn 1.234 into 1.2, 0.05678 into 0.057 and 15.25 into 15.
    s.TrendCriteria = {1.234, 0.05678, 3, 4, 15.25, 25};
    const TrendPlot plot;
    const struct {
        TuningCriterion criterion;
        const char* text;
    } cases[] = {{TuningCriterion::IAE, "1.2"}, {TuningCriterion::ISE, "0.057"},
                 {TuningCriterion::SettlingTime, "15"}, {TuningCriterion::QuarterDecay, "25"}};
    for (const auto& k : cases)
        EXPECT_EQ(ResultTexts(plot, s, k.criterion, SelfRegulating, ChangeSP).penalty, k.text);
}

} // namespace
} // namespace morvex
