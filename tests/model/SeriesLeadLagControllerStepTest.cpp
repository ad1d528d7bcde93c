/*
 * Runs set-point steps through the step harness for the ABB MOD300 and Honeywell TDC2000 systems,
 * checking each scan's controller output and the lag filter state carried from one scan to the
 * next.
 */
#include "model/ControllerStepHarness.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

constexpr auto ABBMOD300 = ControlSystemType::ABBMOD300;
constexpr auto TDC2000 = ControlSystemType::HoneywellTDC2000;

// Most rows pass this tweak to the step defaults; the others set Ti = 2 in their own lambda.
void Ti2(ControllerParameters& p)
{
    p.Ti = 2;
}

// Set-point step, PV held at 0 by the dead time, Ti = 2 min, a = 0.1: lag gain c = 2/3.
TEST(SeriesLeadLagControllerStep, RunsTheSeriesLeadLagWhateverTheTypeItem)
{
    // Each row gives the PV for each scan and the expected output for each scan. The ideal-type
    // row matches the series rows, so these systems run the series lead-lag whatever algorithm is
    // checked. The I-only row grows by 0.05 each scan.
    ExpectOutputs({
        {"MOD300 E/E", ABBMOD300, Form(Series, OnE, OnE), {0, 0, 0}, {4.2, 2.3, 1.7}, Ti2},
        {"TDC2000 E/E", TDC2000, Form(Series, OnE, OnE), {0, 0, 0}, {4.2, 2.3, 1.7}, Ti2},
        {"ideal type checked", ABBMOD300, Form(Ideal, OnE, OnE), {0, 0, 0}, {4.2, 2.3, 1.7}, Ti2},
        {"E/PV: no kick", TDC2000, Form(Series, OnE, OnPV), {0}, {1.05}, Ti2},
        {"PV/E", ABBMOD300, Form(Series, OnPV, OnE), {0}, {0.2}, Ti2},
        {"PV/PV", TDC2000, Form(Series, OnPV, OnPV), {0}, {0.05}, Ti2},
        {"a = 0: y = x + 5(x - xLast)", ABBMOD300, Form(Series, OnE, OnE), {0, 0}, {6.3, 1.35},
         [](ControllerParameters& p) { p.Ti = 2; p.ParamA = 0; }},
        {"PI", TDC2000, Form(Series, OnE, OnPV, ActionsIncluded::PI), {0}, {1.05}, Ti2},
        {"P only on PV", ABBMOD300, Form(Series, OnPV, OnPV, ActionsIncluded::Ponly), {0}, {0}, Ti2},
        {"I only runs the standard equation", ABBMOD300, Form(Series, OnE, OnE, ActionsIncluded::Ionly), {0, 0},
         {0.05, 0.1}, Ti2},
    });
}

TEST(SeriesLeadLagControllerStep, ShiftsTheLagStateEveryScan)
{
    ControllerParameters p = StepParameters(Form(Series, OnE, OnE));
    p.Ti = 2;
    const auto scans = RunSteps(ABBMOD300, p, {0, 0, 0});
    // The expected states add one term per scan: -0.7, then -0.8/3, then -0.11/0.9. The state
    // therefore accumulates across scans rather than restarting.
    EXPECT_NEAR(scans[0].FilterStateLast, -0.7, 1e-12);
    EXPECT_NEAR(scans[1].FilterStateLast, -0.7 - 0.8 / 3, 1e-12);
    EXPECT_NEAR(scans[2].FilterState, -0.7 - 0.8 / 3 - 0.11 / 0.9, 1e-12);
}

} // namespace
