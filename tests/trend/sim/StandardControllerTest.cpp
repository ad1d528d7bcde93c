#include "trend/sim/TrendControllerFrame.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

// The plot set-up's state before the first scan of an SP change with K 2, ts 6 s, Ti 1 min,
// Td 0.25 min, a 0.1: the call before the scan saw SP 0 and PV 0, and the first scan sees SP 100.
TrendRunState FirstScanOfSPChange()
{
    TrendRunState s;
    s.LoopGain = 2;
    s.ScanInterval = 6;
    s.IntegralTime = 1;
    s.DerivativeTime = 0.25;
    s.CoefA = 0.1;
    s.TrendSP = 100;
    return s;
}

struct FirstScanCase {
    const char* name;
    TrendAlgorithm algorithm;
    double output, p, i, d;
};

class StandardControllerFirstScan : public testing::TestWithParam<FirstScanCase> {};

TEST_P(StandardControllerFirstScan, GivesTheOutputAndItsParts)
{
    const FirstScanCase& c = GetParam();
    TrendRunState s = FirstScanOfSPChange();
    StandardController(s, c.algorithm);
    EXPECT_DOUBLE_EQ(s.ControlError, -100);
    EXPECT_DOUBLE_EQ(s.SumError, -100);
    EXPECT_NEAR(s.ControllerOutput, c.output, 1e-9);
    EXPECT_NEAR(s.PPart, c.p, 1e-9);
    EXPECT_NEAR(s.IPart, c.i, 1e-9);
    EXPECT_NEAR(s.DPart, c.d, 1e-9);
}

using enum AlgorithmType;
using enum ActionBasis;
using enum ActionsIncluded;

// With P or D on PV the set point reaches the output only through the integral of the error;
// the series rows with D on PV take the set point off behind the lead-lag.
INSTANTIATE_TEST_SUITE_P(
    EveryFormAndBasis, StandardControllerFirstScan,
    testing::Values(FirstScanCase{"IdealPonEDonE", {NonInteractive, OnError, OnError, PID}, 720, 200, 20, 500},
                    FirstScanCase{"ParallelPonEDonE", {Parallel, OnError, OnError, PID}, 720, 200, 20, 500},
                    FirstScanCase{"IdealPonEDonPV", {NonInteractive, OnError, OnPV, PID}, 220, 200, 20, 0},
                    FirstScanCase{"IdealPonPVDonE", {NonInteractive, OnPV, OnError, PID}, 520, 0, 20, 500},
                    FirstScanCase{"IdealPonPVDonPV", {NonInteractive, OnPV, OnPV, PID}, 20, 0, 20, 0},
                    FirstScanCase{"SeriesPonEDonE", {Interactive, OnError, OnError, PID}, 616, 200, 20, 396},
                    // x = m + iPV = 0 passes the lead-lag unchanged; u = -SP - iSP.
                    FirstScanCase{"SeriesPonEDonPV", {Interactive, OnError, OnPV, PID}, 220, 200, 20, 0},
                    FirstScanCase{"SeriesPonPVDonE", {Interactive, OnPV, OnError, PID}, 56, 0, 20, 36},
                    FirstScanCase{"SeriesPonPVDonPV", {Interactive, OnPV, OnPV, PID}, 20, 0, 20, 0},
                    FirstScanCase{"PIonE", {NonInteractive, OnError, OnError, PI}, 220, 200, 20, 0},
                    FirstScanCase{"PIonPV", {Interactive, OnPV, OnError, PI}, 20, 0, 20, 0},
                    FirstScanCase{"PonlyOnE", {NonInteractive, OnError, OnError, Ponly}, 200, 200, 0, 0},
                    FirstScanCase{"PonlyOnPV", {NonInteractive, OnPV, OnError, Ponly}, 0, 0, 0, 0},
                    // Without the loop gain: 100 * 6 / 60.
                    FirstScanCase{"Ionly", {NonInteractive, OnError, OnError, Ionly}, 10, 0, 10, 0}),
    [](const testing::TestParamInfo<FirstScanCase>& info) { return info.param.name; });

TEST(StandardController, ZeroIntegralTimeMeansNoIntegralAction)
{
    TrendRunState s = FirstScanOfSPChange();
    s.IntegralTime = 0;
    StandardController(s, {Interactive, OnError, OnPV, PID});
    // y - SP with x = 0: the output is the proportional kick alone.
    EXPECT_DOUBLE_EQ(s.ControllerOutput, 200);
    EXPECT_DOUBLE_EQ(s.IPart, 0);
}

TEST(StandardController, SeriesLeadLagMeetsTheStartingPVOfALoadChange)
{
    // A load change starts at PV = SP = 100 with FilterStateLast 0; with a = 0 the lead meets
    // the whole step at the call before the first scan.
    TrendRunState s = FirstScanOfSPChange();
    s.CoefA = 0;
    s.TrendPV = s.TrendPVLast = 100;
    StandardController(s, {Interactive, OnPV, OnPV, PID});
    const double x = 100 + 100 * 6 / 60.0;
    const double y = x + 60 * 0.25 * x / 6;
    EXPECT_NEAR(s.ControllerOutput, -2 * (y - 100 * 6 / 60.0), 1e-9);
    EXPECT_DOUBLE_EQ(s.FilterStateLast, x);
}

TEST(StandardController, NoiseEntersTheMeasuredPVAndTheDerivativeOnPV)
{
    TrendRunState s = FirstScanOfSPChange();
    s.TrendSP = 0;
    s.MeasurementNoise = 1;
    StandardController(s, {NonInteractive, OnPV, OnPV, PID});
    EXPECT_DOUBLE_EQ(s.ControlError, 1);
    EXPECT_DOUBLE_EQ(s.SumPV, 1);
    EXPECT_NEAR(s.DPart, -2 * 2.5, 1e-12);
}

} // namespace
} // namespace morvex
