/*
 * Runs whole trend plots through the fixture's TrendPlotRun and checks what each run leaves:
 * criteria, overshoot texts, clipping, drawn segments, the sub-step budget, noise, and an early
 * end when numbers overflow. A run sets up the plot, then calls RunTrendScan once per scan until a
 * scan reports a reason to stop, with every segment recorded in the sink. One test instead drives
 * two scans by hand to show that the live inputs are read anew at every scan.
 */
#include "TrendPlotFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace morvex {
namespace {

using enum AlgorithmType;
using enum ActionBasis;
using enum ActionsIncluded;

TEST(TrendPlotRun, IdealPIDOnPVGivesTheCriteriaAndOvershoots)
{
    TrendPlotCase c; // Kp 1, θ 1, τ 4, ts 6, Kc 3, Ti 4, Td 0.4, end 121.5 min, SP change
    TrendPlotRun r;
    r.run(c);
    EXPECT_EQ(r.plot.SubSteps, 5);
    // 121.5 minutes is 7290 s, which at 6 s per scan makes 1215 scans.
    EXPECT_EQ(r.plot.ScanCount, 1215);
    const TrendCriteriaValues& k = r.state->TrendCriteria;
    EXPECT_NEAR(k.IAE, 0.87791, 5e-5);
    EXPECT_NEAR(k.ITAE, 0.055929, 5e-6);
    EXPECT_NEAR(k.SettlingTime, 15.3, 1e-9);
    const TrendResultTexts texts =
        ResultTexts(r.plot, *r.state, TuningCriterion::IAE, ProcessType::SelfRegulating, DisturbanceType::ChangeSP);
    EXPECT_EQ(texts.penalty, "0.88");
    EXPECT_EQ(texts.MVovershoot, "6.3");
    EXPECT_TRUE(texts.PVovershoot.has_value());
    EXPECT_FALSE(r.state->MVClipped || r.state->PVClipped);
    EXPECT_NEAR(r.state->SimTime, 1215 * 6.0, 1e-6);
    // One segment per sub-step, all within the picture; the SP trace is drawn 10 twips right.
    ASSERT_EQ(r.sink.segments.size(), 1215u * 5);
    // The last sub-step lands on the right edge at 7200 twips, the full width across which the
    // run's 7290 s are spread.
    EXPECT_NEAR(r.sink.segments.back().x, 7200, 1e-6);
}

TEST(TrendPlotRun, LoadChangesAreRejectedBackToTheSetPoint)
{
    // The load pushes the PV up; the controller brings the input from its start to the load's
    // final value (0 for a self-regulating process, the load step for an integrating one).
    for (const ProcessType process : {ProcessType::SelfRegulating, ProcessType::Integrating}) {
        SCOPED_TRACE(static_cast<int>(process));
        TrendPlotCase c;
        c.setProcess(process);
        c.setDisturbance(DisturbanceType::ChangeLoad);
        c.in.Kp = process == ProcessType::Integrating ? 0.25 : 1;
        c.in.Tau = process == ProcessType::Integrating ? 0 : 4;
        c.in.EndTime = 240;
        // Load steps are negative, so the input must be allowed below 0 to reach and overshoot its
        // final value.
        c.live.MVlower = c.in.MVlower = -200;
        TrendPlotRun r;
        r.run(c);
        const double finalInput = process == ProcessType::Integrating ? r.plot.LoadStep : 0;
        EXPECT_NEAR(r.state->TrendPV, 100, 1e-3);
        EXPECT_NEAR(r.plot.ProcessInput, finalInput, 1e-3);
        EXPECT_LT(r.plot.InputExtreme, finalInput) << "the input overshoots its final value";
        const TrendResultTexts texts = ResultTexts(r.plot, *r.state, std::nullopt, process, DisturbanceType::ChangeLoad);
        EXPECT_FALSE(texts.PVovershoot.has_value());
        EXPECT_NE(texts.MVovershoot, "0");
    }
}

TEST(TrendPlotRun, FirstSPSegmentRisesWithinTheFirstSubStep)
{
    TrendPlotCase c;
    TrendPlotRun r;
    r.run(c);
    const auto& first = r.sink.segments.front();
    EXPECT_DOUBLE_EQ(first.yLast[Index(TrendTrace::SP)], 2520);
    // The SP steps from 0 to 100 on a 0 to 200 range. Taking half of the 2400-twip height off the
    // bottom edge of 2520 gives 1320.
    EXPECT_DOUBLE_EQ(first.y[Index(TrendTrace::SP)], 1320);
    EXPECT_DOUBLE_EQ(first.xLast, 0);
    // The first sub-step is 6 s / 5 = 1.2 s of the run's 7290 s, scaled to the 7200-twip width.
    EXPECT_NEAR(first.x, 7200.0 * 1.2 / 7290, 1e-9);
}

TEST(TrendPlotRun, ProportionalOnlySettlesAtItsOffset)
{
    TrendPlotCase c;
    c.setActions(Ponly);
    c.live.algorithm.proportional = OnError;
    c.in.Kc = 1;
    TrendPlotRun r;
    r.run(c);
    // With Kc and Kp both 1, half of the 100 set-point change remains as offset, so the PV settles
    // at 50.
    EXPECT_DOUBLE_EQ(r.plot.POnlyOffset, 50);
    EXPECT_NEAR(r.state->TrendPV, 50, 1e-9);
}

TEST(TrendPlotRun, ConstantErrorGivesIAEOfOneOverSubSteps)
{
    // P only on PV never sees the set point: the PV stays at 0, the error at -100.
    TrendPlotCase c;
    c.setActions(Ponly);
    c.in.EndTime = 10; // 100 scans of 6 s
    TrendPlotRun r;
    r.run(c);
    EXPECT_EQ(r.plot.SubSteps, 5);
    // Because IAE equals ISE, the error must enter each sum with a magnitude of 1, whose square is
    // the same.
    EXPECT_NEAR(r.state->TrendCriteria.IAE, 100.0 / 5, 1e-9);
    EXPECT_NEAR(r.state->TrendCriteria.ISE, 100.0 / 5, 1e-9);
    // The PV never enters the band, so the settling time is the whole 10 minutes.
    EXPECT_DOUBLE_EQ(r.state->TrendCriteria.SettlingTime, 10);
}

// At 2.24 minutes the run bound sets a scan interval whose cap on the sub-steps comes out a hair
// below 5; the neighbouring end times give 5, and the criteria, weighted by the sub-step, must not
// jump by a quarter on the last digit.
TEST(TrendPlotRun, ARunBoundScanKeepsFiveSubSteps)
{
    TrendPlotCase c;
    c.setProcess(ProcessType::Integrating);
    c.setDisturbance(DisturbanceType::ChangeLoad);
    c.setActions(PI);
    c.in.Tau = 0;
    c.in.Theta = 0.1;
    c.in.Ts = 0;
    c.in.Kc = 0.213;
    c.in.Ti = 12;
    c.in.Td = 0;
    std::vector<double> IAE;
    for (double endTime : {2.23, 2.24, 2.25}) {
        SCOPED_TRACE(endTime);
        c.in.EndTime = endTime;
        TrendPlotRun r;
        r.run(c);
        EXPECT_EQ(r.plot.SubSteps, 5);
        // Set-up must hold the product of sub-steps and scans to 83998 at every one of these end
        // times.
        EXPECT_LE(static_cast<double>(r.plot.SubSteps) * r.plot.ScanCount, 83998);
        IAE.push_back(r.state->TrendCriteria.IAE);
    }
    EXPECT_NEAR(IAE[1], IAE[0], 0.01 * IAE[0]);
    EXPECT_NEAR(IAE[2], IAE[1], 0.01 * IAE[1]);
}

TEST(TrendPlotRun, RangesBoundTheProcessInputAndValue)
{
    TrendPlotCase c;
    c.in.Kc = 20;
    c.live.algorithm.proportional = OnError;
    c.live.MVupper = c.in.MVupper = 150;
    // A Kc of 20 on error drives both the input and the PV past their 150 and 80 limits, so both
    // are clipped and their extremes stop at those limits.
    c.live.PVupper = c.in.PVupper = 80;
    TrendPlotRun r;
    r.run(c);
    EXPECT_TRUE(r.state->MVClipped);
    EXPECT_TRUE(r.state->PVClipped);
    EXPECT_DOUBLE_EQ(r.plot.InputExtreme, 150);
    EXPECT_DOUBLE_EQ(r.plot.PVPeak, 80);
    double highestMV = 2520;
    for (const auto& segment : r.sink.segments)
        highestMV = std::min(highestMV, segment.y[Index(TrendTrace::MV)]);
    // A smaller y is higher on the picture, so the least MV y, 120, is the top edge where the
    // clipped 150 is drawn.
    EXPECT_DOUBLE_EQ(highestMV, 120);
}

TEST(TrendPlotRun, DeadtimeLongerThanTheRunReadsOnlyTheStartingInput)
{
    TrendPlotCase c;
    c.in.Theta = 500;
    c.in.EndTime = 100;
    TrendPlotRun r;
    r.run(c);
    // With 500 minutes of deadtime in a 100-minute run, the model only ever reads the starting
    // input of 0, so the PV never moves.
    EXPECT_DOUBLE_EQ(r.state->TrendPV, 0);
    EXPECT_LE(r.state->HistoryIndex, 83999);
}

TEST(TrendPlotRun, LargestRunStaysWithinTheDeadtimeLine)
{
    TrendPlotCase c;
    c.in.Tau = 0.001;
    c.in.Theta = 0;
    c.in.Ts = 0.1;
    // 100 minutes of 0.1 s scans would be 60000 scans, or 300000 sub-steps at five each. Set-up
    // must therefore cut the run to just under 83998 sub-steps.
    c.in.EndTime = 100;
    TrendPlotRun r;
    r.run(c);
    const double subSteps = static_cast<double>(r.plot.SubSteps) * r.plot.ScanCount;
    EXPECT_LE(subSteps, 83998);
    EXPECT_GT(subSteps, 83990);
    // The history index starts at 1 and advances once per sub-step.
    EXPECT_EQ(r.state->HistoryIndex, 1 + subSteps);
}

TEST(TrendPlotRun, NoiseEntersTheMeasuredPVOnlyAndRepeatsFromAFreshGenerator)
{
    TrendPlotCase c;
    c.live.noiseOn = true;
    c.live.noiseStandardDeviation = 2;
    // The default noise argument of run constructs a fresh generator for each call, so the first
    // two runs see the same noise.
    TrendPlotRun first, second, quiet;
    first.run(c);
    second.run(c);
    c.live.noiseOn = false;
    quiet.run(c);
    EXPECT_EQ(first.state->TrendCriteria.IAE, second.state->TrendCriteria.IAE);
    EXPECT_NE(first.state->TrendCriteria.IAE, quiet.state->TrendCriteria.IAE);
    const auto& end = first.sink.segments.back();
    const double PVy = TraceYOf(first.state->TrendPV, 0, 200);
    // The drawn PV carries the noise while the state's PV does not. Without noise, the two
    // coincide.
    EXPECT_NE(end.y[Index(TrendTrace::PV)], PVy);
    EXPECT_DOUBLE_EQ(quiet.sink.segments.back().y[Index(TrendTrace::PV)], TraceYOf(quiet.state->TrendPV, 0, 200));
}

TEST(TrendNoise, TwelveUniformsMakeANearNormalDeviate)
{
    UniformGenerator uniform;
    double sum = 0, squares = 0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        // Twelve uniforms of variance 1/12 each add up to a variance of 1, so 20000 deviates
        // should show a mean near 0 and a root mean square near 1.
        const double d = NormalDeviate(uniform);
        sum += d;
        squares += d * d;
    }
    EXPECT_NEAR(sum / n, 0, 0.03);
    EXPECT_NEAR(std::sqrt(squares / n), 1, 0.03);
    UniformGenerator fresh, other;
    // Fresh generators start alike, which is what lets noisy runs repeat.
    EXPECT_EQ(fresh.next(), other.next());
}

TEST(TrendPlotRun, ScanLongerThanTheRunDrawsNothing)
{
    TrendPlotCase c;
    c.in.Ts = 600;
    // A 600 s scan is 10 minutes, longer than the 5-minute run, so not one scan fits.
    c.in.EndTime = 5;
    TrendPlotRun r;
    r.run(c);
    EXPECT_EQ(r.plot.ScanCount, 0);
    EXPECT_TRUE(r.sink.segments.empty());
}

TEST(TrendPlotRun, EmulationAndProcessAreLookedUpAnewAtEveryScan)
{
    // Switching to PI between scans (as "Copy to trend" may) takes effect at the next scan.
    TrendPlotCase c;
    // This gives one minute of 6 s scans, but only the first two are run, by hand, with the same
    // noise generator.
    c.in.EndTime = 1;
    TrendPlotRun r;
    r.plot = SetUpTrendPlot(c.in, c.live, *r.state);
    UniformGenerator noise;
    RunTrendScan(1, r.plot, *r.state, c.live, noise, r.sink);
    c.live.algorithm.actions = PI;
    RunTrendScan(2, r.plot, *r.state, c.live, noise, r.sink);
    // The second scan reads the PI actions from the live inputs, so DPart stays 0.
    EXPECT_DOUBLE_EQ(r.state->DPart, 0);
}

// A gain, a time or a noise near the largest number overflows the controller, a lesser noise the
// squared error of the criteria. The plot ends at the scan where it does, says why, and leaves
// every criterion, input and drawn point a number.
TEST(TrendPlotRun, AnOverflowingControllerEndsThePlotWithNumbersOnly)
{
    using enum TrendScanEnd;
    const struct {
        const char* name;
        void (*change)(TrendPlotCase&);
        TrendScanEnd end;
    } cases[] = {
        {"Kc", [](TrendPlotCase& c) { c.in.Kc = 1e308; }, OutputNotFinite},
        {"Kp", [](TrendPlotCase& c) { c.in.Kp = -1e308; }, OutputNotFinite},
        {"Td", [](TrendPlotCase& c) { c.in.Td = 1e308; }, OutputNotFinite},
        {"Ti", [](TrendPlotCase& c) { c.in.Ti = 1e-308; }, OutputNotFinite},
        {"series Kc", [](TrendPlotCase& c) { c.in.Kc = 1e308; c.live.algorithm.type = Interactive; },
         OutputNotFinite},
        {"P only Kc on a load", [](TrendPlotCase& c) {
             c.in.Kc = 1e308;
             c.setActions(Ponly);
             c.setDisturbance(DisturbanceType::ChangeLoad);
         }, OutputNotFinite},
        {"noise", [](TrendPlotCase& c) {
             c.live.noiseOn = true;
             c.live.noiseStandardDeviation = 1e308;
         }, OutputNotFinite},
        {"noise squared", [](TrendPlotCase& c) {
             c.live.noiseOn = true;
             c.live.noiseStandardDeviation = 1e200;
         }, CriteriaNotFinite},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TrendPlotCase c;
        k.change(c);
        TrendPlotRun r;
        r.run(c);
        EXPECT_EQ(r.end, k.end);
        // Fewer scans begun than planned shows that the run stopped early.
        EXPECT_LT(r.sink.scans, r.plot.ScanCount);
        const TrendCriteriaValues& criteria = r.state->TrendCriteria;
        for (double value : {criteria.IAE, criteria.ISE, criteria.ITAE, criteria.ITSE, criteria.SettlingTime,
                             criteria.DecayRatio, r.plot.ProcessInput, r.plot.InputExtreme, r.plot.PVPeak,
                             r.state->TrendPV})
            EXPECT_TRUE(std::isfinite(value)) << value;
        // Both ends of every recorded segment must be finite for every trace.
        bool drawnFinite = true;
        for (const auto& segment : r.sink.segments)
            for (std::size_t t = 0; t < TrendTraceCount; ++t)
                drawnFinite = drawnFinite && std::isfinite(segment.y[t]) && std::isfinite(segment.yLast[t]);
        EXPECT_TRUE(drawnFinite);
    }
}

TEST(TrendPlotRun, AStoppedPlotSaysWhenAndWhy)
{
    using enum TrendScanEnd;
    EXPECT_EQ(StoppedPlotNote(Ran, 2.4, false), "");
    // A plot that ran to its end gets no note. 2.4 s shows as 0.04 minutes, and with the hours
    // flag set 5400 s shows as 1.5 hours. A carriage return splits each message.
    EXPECT_EQ(StoppedPlotNote(OutputNotFinite, 2.4, false),
              "Plot stopped at 0.04 minutes: the controller\routput left the range of numbers");
    EXPECT_EQ(StoppedPlotNote(CriteriaNotFinite, 5400, true),
              "Plot stopped at 1.5 hours: the criteria\rleft the range of numbers");
}

} // namespace
} // namespace morvex
