/*
 * Checks SetUpTrendPlot and CheckTrendPlot without running any scan. Set-up picks the scan
 * interval, the sub-steps per scan and the scan count, and converts gain and times to ideal
 * minutes. It also sets the starting SP, PV, input and load, the P-only offset and the model
 * weights, and clears the integral criteria in the run state it is given. CheckTrendPlot returns
 * at most one refusal, naming a box and a message. The cases show which check wins when several
 * could apply.
 */
#include "TrendPlotFixture.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

struct TimingCase {
    const char* name;
    double Tau, Ts, EndTime;
    double ScanInterval;
    std::int32_t SubSteps, ScanCount;
};

class TrendPlotTiming : public testing::TestWithParam<TimingCase> {};

TEST_P(TrendPlotTiming, RaisesTheScanIntervalAndSplitsTheRun)
{
    const TimingCase& t = GetParam();
    TrendPlotCase c;
    c.in.Theta = 0;
    c.in.Tau = t.Tau;
    c.in.Ts = t.Ts;
    c.in.EndTime = t.EndTime;
    TrendRunState s;
    const TrendPlot plot = SetUpTrendPlot(c.in, c.live, s);
    EXPECT_NEAR(s.ScanInterval, t.ScanInterval, 1e-4);
    EXPECT_EQ(plot.SubSteps, t.SubSteps);
    EXPECT_EQ(plot.ScanCount, t.ScanCount);
    EXPECT_LE(static_cast<double>(plot.SubSteps) * plot.ScanCount, 83998);
}

// Worked cases: a 10-minute lag lifts an empty or 1 s scan interval to 6 s, so 100 minutes gives
// 6000 s / 6 = 1000 scans. 10 minutes of 60 s scans is 10 scans of 20 sub-steps, 200 in all. 60
// minutes of 1 s scans keeps five sub-steps over 3600 scans. 1200 minutes is 72000 s, and 72000 /
// 4.28582 leaves 16799 scans, or 83995 sub-steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrendPlotTiming,
    testing::Values(TimingCase{"EmptyScanIntervalTakesTheLagBound", 10, 0, 100, 6, 5, 1000},
                    TimingCase{"LagBoundAboveTheRunBound", 10, 1, 1000, 6, 5, 10000},
                    TimingCase{"FewScansGetAbout200SubSteps", 1, 60, 10, 60, 20, 10},
                    TimingCase{"ManyScansKeepFive", 1, 1, 60, 1, 5, 3600},
                    // 5 * 72000 / 83998 raises the scan interval; the cap keeps the run in the line.
                    TimingCase{"LongRunRaisesTheScanInterval", 1, 1, 1200, 4.28582, 5, 16799},
                    TimingCase{"ScanLongerThanTheRunMakesNoScan", 1, 600, 5, 600, 400, 0},
                    TimingCase{"VastScanIntervalIsClamped", 1, 1e300, 1, 1e300, 83998, 0}),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

TEST(TrendPlotSetUp, ConvertsGainAndTimesToIdealMinutes)
{
    struct Case {
        const char* name;
        GainUnits gain;
        TimeUnits ti, td;
        bool parallel;
        ActionsIncluded actions;
        double Kc, Ti, Td;
        // These are the expected results: the loop gain, which comes out as Kc × Kp, and the ideal
        // integral and derivative times in minutes.
        double LoopGain, IntegralTime, DerivativeTime;
    } cases[] = {
        {"PBWithKp2", GainUnits::PB, TimeUnits::Minutes, TimeUnits::Minutes, false, ActionsIncluded::PID, 50, 4, 0.4, 4,
         4, 0.4},
        {"ParallelMinutes", GainUnits::PB, TimeUnits::Minutes, TimeUnits::Minutes, true, ActionsIncluded::PID, 50, 4,
         0.4, 4, 8, 0.2},
        {"Seconds", GainUnits::Gain, TimeUnits::Seconds, TimeUnits::Seconds, false, ActionsIncluded::PID, 2, 240, 24, 4,
         4, 0.4},
        // A parallel Ti of 4 with Kc 2 shows as 2 min, 0.5 repeats; its Td of 0.5 as 1 min, 1 repeat.
        {"ParallelRepeatsUndoUnitsFirst", GainUnits::Gain, TimeUnits::Repeats, TimeUnits::Repeats, true,
         ActionsIncluded::PID, 2, 0.5, 1, 4, 4, 0.5},
        {"RepeatsZeroStaysZero", GainUnits::Gain, TimeUnits::Repeats, TimeUnits::Repeats, false, ActionsIncluded::PID,
         2, 0, 0, 4, 0, 0},
        {"ParallelWithoutGainIsNotConverted", GainUnits::Gain, TimeUnits::Minutes, TimeUnits::Minutes, true,
         ActionsIncluded::PID, 0, 4, 0.4, 0, 4, 0.4},
        {"ParallelIntegralOnlyIsNotConverted", GainUnits::Gain, TimeUnits::Minutes, TimeUnits::Minutes, true,
         ActionsIncluded::Ionly, 3, 4, 0, 6, 4, 0},
    };
    // PB 50 is a gain of 100 / 50 = 2, giving a loop gain of 4 with Kp 2. A parallel Ti of 4
    // becomes 2 × 4 = 8, and a Td of 0.4 becomes 0.4 / 2 = 0.2. 240 s and 24 s become 4 and 0.4
    // minutes. Zero repeats stay zero rather than inverting. With no gain, or with integral only,
    // parallel times are left as entered.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TrendPlotCase c;
        // Kp 2 makes the loop gain differ from Kc.
        c.in.Kp = 2;
        c.in.units = {k.gain, k.ti, k.td};
        c.in.parallel = k.parallel;
        c.setActions(k.actions);
        c.in.Kc = k.Kc;
        c.in.Ti = k.Ti;
        c.in.Td = k.Td;
        TrendRunState s;
        SetUpTrendPlot(c.in, c.live, s);
        EXPECT_DOUBLE_EQ(s.LoopGain, k.LoopGain);
        EXPECT_DOUBLE_EQ(s.IntegralTime, k.IntegralTime);
        EXPECT_DOUBLE_EQ(s.DerivativeTime, k.DerivativeTime);
    }
}

TEST(TrendPlotSetUp, StartsEachProcessAndDisturbanceAtItsInitialConditions)
{
    struct Case {
        const char* name;
        ProcessType process;
        DisturbanceType disturbance;
        double Theta, Ts;
        double SP, PV, input, load;
    } cases[] = {
        {"SPChange", ProcessType::SelfRegulating, DisturbanceType::ChangeSP, 1, 6, 100, 0, 0, 0},
        {"SelfRegulatingLoad", ProcessType::SelfRegulating, DisturbanceType::ChangeLoad, 1, 6, 100, 100, 100, -100},
        {"IntegratingLoad", ProcessType::Integrating, DisturbanceType::ChangeLoad, 1, 6, 100, 100, 0,
         -1 / (1 + 0.1 + 1e-7)},
        {"IntegratingLoadFloored", ProcessType::Integrating, DisturbanceType::ChangeLoad, 0, 0.05, 100, 100, 0, -800},
    };
    // An SP change starts from rest at 0 with the SP at 100. A self-regulating load starts settled
    // at 100 with an input of 100 and steps it by −100. An integrating load starts with no input,
    // and its step varies with the timing given.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TrendPlotCase c;
        c.setProcess(k.process);
        c.setDisturbance(k.disturbance);
        // Integrating cases run without a lag, which the checks allow only for them.
        c.in.Tau = k.process == ProcessType::SelfRegulating ? 4 : 0;
        c.in.Theta = k.Theta;
        c.in.Ts = k.Ts;
        c.in.EndTime = 10;
        auto s = std::make_unique<TrendRunState>();
        const TrendPlot plot = SetUpTrendPlot(c.in, c.live, *s);
        EXPECT_DOUBLE_EQ(s->TrendSP, k.SP);
        EXPECT_DOUBLE_EQ(s->TrendPV, k.PV);
        EXPECT_DOUBLE_EQ(plot.ProcessInput, k.input);
        EXPECT_DOUBLE_EQ(plot.LoadStep, k.load);
        // Both ends of the input history, slots 1 and 84000, hold the starting input, so a
        // deadtime reaching back before the run reads that input.
        EXPECT_DOUBLE_EQ(s->InputHistory[1], k.input);
        EXPECT_DOUBLE_EQ(s->InputHistory[84000], k.input);
    }
}

TEST(TrendPlotSetUp, IntegratingModelWithoutDeadtimeIntegratesTheCurrentInput)
{
    TrendPlotCase c;
    c.setProcess(ProcessType::Integrating);
    c.in.Tau = 0;
    c.in.Theta = 0;
    TrendRunState s;
    const TrendPlot plot = SetUpTrendPlot(c.in, c.live, s);
    EXPECT_DOUBLE_EQ(plot.DeadtimeWeight, 1);
    EXPECT_DOUBLE_EQ(plot.ModelB2, 0);
}

TEST(TrendPlotSetUp, OffsetWithoutIntegralAction)
{
    struct Case {
        const char* name;
        ProcessType process;
        DisturbanceType disturbance;
        ActionsIncluded actions;
        // G is the expected P-only offset. It is zero whenever integral action, or an integrating
        // process on an SP change, leaves no offset.
        double Ti, Kc, G;
    } cases[] = {
        {"PonlySelfRegulatingSP", ProcessType::SelfRegulating, DisturbanceType::ChangeSP, ActionsIncluded::Ponly, 4, 4,
         20},
        {"ZeroTiSelfRegulatingLoad", ProcessType::SelfRegulating, DisturbanceType::ChangeLoad, ActionsIncluded::PID, 0,
         1, 50},
        {"IntegralAction", ProcessType::SelfRegulating, DisturbanceType::ChangeSP, ActionsIncluded::PID, 4, 4, 0},
        {"IntegratingSP", ProcessType::Integrating, DisturbanceType::ChangeSP, ActionsIncluded::Ponly, 4, 4, 0},
        {"IntegratingLoad", ProcessType::Integrating, DisturbanceType::ChangeLoad, ActionsIncluded::Ponly, 4, 4,
         1 / (1 + 0.1 + 1e-7) / 4},
        {"IntegratingLoadWithoutGain", ProcessType::Integrating, DisturbanceType::ChangeLoad, ActionsIncluded::Ponly, 4,
         0, 0},
    };
    // With Kp 1, Kc 4 leaves 100 / 5 = 20 and Kc 1 leaves 100 / 2 = 50, since a zero Ti counts as
    // no integral action. An integrating load leaves the size of its load step divided by Kc, and
    // no offset when there is no gain.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TrendPlotCase c;
        c.setProcess(k.process);
        c.setDisturbance(k.disturbance);
        c.setActions(k.actions);
        c.in.Ti = k.Ti;
        c.in.Kc = k.Kc;
        TrendRunState s;
        EXPECT_DOUBLE_EQ(SetUpTrendPlot(c.in, c.live, s).POnlyOffset, k.G);
    }
}

TEST(TrendPlotSetUp, ResetsTheIntegralCriteriaAndKeepsSettlingTimeAndDecayRatio)
{
    TrendPlotCase c;
    auto s = std::make_unique<TrendRunState>();
    s->TrendCriteria = {1, 2, 3, 4, 5, 6};
    SetUpTrendPlot(c.in, c.live, *s);
    // The four integral criteria are zeroed for the new run, while the settling time and decay
    // ratio carry over from the last one.
    EXPECT_EQ(s->TrendCriteria.IAE + s->TrendCriteria.ISE + s->TrendCriteria.ITAE + s->TrendCriteria.ITSE, 0);
    EXPECT_EQ(s->TrendCriteria.SettlingTime, 5);
    EXPECT_EQ(s->TrendCriteria.DecayRatio, 6);
}

struct CheckCase {
    const char* name;
    void (*change)(TrendPlotCase&);
    // The box is the one expected to be refused, or none when the inputs pass; the message is the
    // text shown with it.
    std::optional<TrendPlotBox> box;
    const char* message;
};

class TrendPlotChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(TrendPlotChecks, RefusesInTheirOrder)
{
    const CheckCase& k = GetParam();
    TrendPlotCase c;
    k.change(c);
    const auto refusal = CheckTrendPlot(c.in);
    // Asserting first keeps the expected box from being dereferenced when none is expected.
    ASSERT_EQ(refusal.has_value(), k.box.has_value());
    if (refusal) {
        EXPECT_EQ(refusal->box, *k.box);
        EXPECT_EQ(refusal->message, k.message);
    }
}

// Order matters where two checks could fire. A maximum Kc of 0 in band units is refused as
// undefined before the zero band is checked. Integral only skips the band check, since it uses no
// gain. A range is refused on the box of the end that is too wide to draw, and on the upper box
// when both ends are.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrendPlotChecks,
    testing::Values(
        CheckCase{"Defaults", [](TrendPlotCase&) {}, std::nullopt, ""},
        CheckCase{"ZeroLag", [](TrendPlotCase& c) { c.in.Tau = 0; }, TrendPlotBox::txtTau, "Lag cannot be zero."},
        CheckCase{"IntegratingWithoutLagPasses",
                  [](TrendPlotCase& c) {
                      c.in.process = ProcessType::Integrating;
                      c.in.Tau = 0;
                  },
                  std::nullopt, ""},
        CheckCase{"IntegratingShortScanWithoutDeadtime",
                  [](TrendPlotCase& c) {
                      // Only a zero deadtime brings the 0.05 s minimum into play; with 0.01 of
                      // deadtime the same scan passes.
                      c.in.process = ProcessType::Integrating;
                      c.in.Theta = 0;
                      c.in.Ts = 0.04;
                  },
                  TrendPlotBox::txtTs, "If deadtime is zero, scan interval\rmust be at least 0.05 seconds"},
        CheckCase{"IntegratingShortScanWithDeadtime",
                  [](TrendPlotCase& c) {
                      c.in.process = ProcessType::Integrating;
                      c.in.Theta = 0.01;
                      c.in.Ts = 0.04;
                  },
                  std::nullopt, ""},
        CheckCase{"MaximumGainBeforeZeroBand",
                  [](TrendPlotCase& c) {
                      c.in.KcIsMaximum = true;
                      c.in.Kc = 0;
                      c.in.units.gain = GainUnits::PB;
                  },
                  TrendPlotBox::txtKc, "Kc must be defined"},
        CheckCase{"ZeroBand",
                  [](TrendPlotCase& c) {
                      c.in.Kc = 0;
                      c.in.units.gain = GainUnits::PB;
                  },
                  TrendPlotBox::txtKc, "PB cannot be zero"},
        // Integral only empties and disables the gain box and uses no gain: its band is not asked for.
        CheckCase{"IntegralOnlyInBandUnits",
                  [](TrendPlotCase& c) {
                      c.in.actions = ActionsIncluded::Ionly;
                      c.in.Kc = 0;
                      c.in.units.gain = GainUnits::PB;
                  },
                  std::nullopt, ""},
        CheckCase{"IntegralOnlyWithoutTi",
                  [](TrendPlotCase& c) {
                      c.in.actions = ActionsIncluded::Ionly;
                      c.in.Ti = 0;
                  },
                  TrendPlotBox::txtTi, "Ti cannot be zero"},
        CheckCase{"NoEndTime", [](TrendPlotCase& c) { c.in.EndTime = 0; }, TrendPlotBox::txtEndTime,
                  "End time must be after start"},
        CheckCase{"EqualPVRange", [](TrendPlotCase& c) { c.in.PVlower = c.in.PVupper; }, TrendPlotBox::txtPVupper,
                  "PV upper plot limit must be greater than lower limit"},
        CheckCase{"InvertedMVRange", [](TrendPlotCase& c) { c.in.MVlower = 250; }, TrendPlotBox::txtMVupper,
                  "MV lower plot limit must be less than upper limit"},
        // A run whose time-weighted criteria, or a range whose picture, leave the numbers.
        CheckCase{"EndTimeBeyondTheCriteria", [](TrendPlotCase& c) { c.in.EndTime = 1e300; },
                  TrendPlotBox::txtEndTime, "End time is too long to compute"},
        CheckCase{"EndTimeBeyondTheSeconds",
                  [](TrendPlotCase& c) {
                      // In hours, 1e307 leaves the numbers once it is counted in seconds, 3600
                      // times more.
                      c.in.EndTime = 1e307;
                      c.in.endTimeInHours = true;
                  },
                  TrendPlotBox::txtEndTime, "End time is too long to compute"},
        CheckCase{"LongestComputableEndTime", [](TrendPlotCase& c) { c.in.EndTime = 1e150; }, std::nullopt, ""},
        CheckCase{"PVUpperBeyondTheDrawing", [](TrendPlotCase& c) { c.in.PVupper = 1e308; }, TrendPlotBox::txtPVupper,
                  "PV plot range is too wide to draw"},
        CheckCase{"PVLowerBeyondTheDrawing", [](TrendPlotCase& c) { c.in.PVlower = -1e306; },
                  TrendPlotBox::txtPVlower, "PV plot range is too wide to draw"},
        CheckCase{"WideButDrawablePVRange", [](TrendPlotCase& c) { c.in.PVupper = 1e300; }, std::nullopt, ""},
        CheckCase{"MVRangeBeyondTheDrawing",
                  [](TrendPlotCase& c) {
                      c.in.MVlower = -1e308;
                      c.in.MVupper = 1e308;
                  },
                  TrendPlotBox::txtMVupper, "MV plot range is too wide to draw"},
        CheckCase{"MVLowerBeyondTheDrawing", [](TrendPlotCase& c) { c.in.MVlower = -1e308; },
                  TrendPlotBox::txtMVlower, "MV plot range is too wide to draw"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

} // namespace
} // namespace morvex
