/*
 * Checks ModelRun one behaviour at a time through the ModelRunLoop fixture. Each test builds a
 * fresh loop, changes only the inputs, setup or limits it needs, runs it, and then reads either
 * the returned ModelRunResult or the state the run leaves in the loop. The cases cover the floor
 * on trial constants, the P-only offset and the overshoot limits it scales, clamping at plus or
 * minus 100, the settling-time and integral criteria, the dead-time split between sub-steps, and
 * the inputs that raise ArithmeticFault.
 */
#include "model/ArithmeticFault.h"
#include "model/ControllerStepHarness.h"
#include "model/ModelRunFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvex;
using namespace morvex::test;

namespace {

// The two P-only forms differ only in Form's second argument; the clamp test relies on the second
// form holding the output at 0.
const ControllerForm POnlyOnE = Form(Ideal, OnE, OnE, ActionsIncluded::Ponly);
const ControllerForm POnlyOnPV = Form(Ideal, OnPV, OnE, ActionsIncluded::Ponly);

// Every constant at or below zero, even a Td of -1e-9, comes back as 0.01 through the reference
// arguments, so the caller holds the values that were actually run.
TEST(ModelRun, RaisesTrialValuesOfZeroOrLessAndWritesThemBack)
{
    ModelRunLoop loop;
    double Kc = -2, Ti = 0, Td = -1e-9;
    ModelRun(loop.inputs, loop.setup, loop.limits, Kc, Ti, Td, loop.state);
    EXPECT_EQ(Kc, 0.01);
    EXPECT_EQ(Ti, 0.01);
    EXPECT_EQ(Td, 0.01);
}

// The offset is taken from Kc as it arrives, before the floor.
TEST(ModelRun, SetsThePOnlyOffsetAndTheOvershootLimits)
{
    struct Case {
        const char* name;
        ProcessType process;
        ActionsIncluded actions;
        double Kc;
        double offset, MVlimit, PVlimit;
    };
    // The offsets fit 1/(1 + Kc), and both limits scale with the final value 1 - offset: Kc 1
    // gives an offset of 0.5, so the limits are 0.5 * 1.15 = 0.575 and 0.5 * 2 = 1; Kc -2 gives
    // -1, so they double to 2.3 and 4.
    const Case cases[] = {
        {"PID: no offset", ProcessType::SelfRegulating, ActionsIncluded::PID, 1, 0, 1.15, 2},
        {"P only, Kc 1", ProcessType::SelfRegulating, ActionsIncluded::Ponly, 1, 0.5, 0.575, 1},
        {"P only, Kc -2 before the floor", ProcessType::SelfRegulating, ActionsIncluded::Ponly, -2, -1, 2.3, 4},
        {"P only, integrating: no offset", ProcessType::Integrating, ActionsIncluded::Ponly, 1, 0, 1.15, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRunLoop loop;
        loop.inputs.MVovershootMax = 15;
        loop.inputs.PVovershootMax = 100;
        loop.inputs.settings.process = c.process;
        loop.inputs.settings.controller.actions = c.actions;
        EXPECT_EQ(loop.Run(c.Kc).POnlyOffset, c.offset);
        EXPECT_EQ(loop.state.POnlyOffset, c.offset);
        EXPECT_DOUBLE_EQ(loop.state.MVovershootLimit, c.MVlimit);
        EXPECT_DOUBLE_EQ(loop.state.PVovershootLimit, c.PVlimit);
    }
}

// Kc -1 makes the 1 + Kc of the offsets above zero, so a P-only run throws, while with integral
// action the offset is 0 and the same Kc runs.
TEST(ModelRun, POnlyOffsetDividingByZeroIsAnArithmeticFault)
{
    ModelRunLoop loop;
    loop.Use(POnlyOnE);
    EXPECT_THROW(loop.Run(-1), ArithmeticFault);
    loop.inputs.settings.controller.actions = ActionsIncluded::PID;
    EXPECT_NO_THROW(loop.Run(-1));
}

// One scan of P only, so u = -Kc*e; a P-on-PV output of 0 lets the load alone set the PV.
TEST(ModelRun, ClampsOutputAndPVBeyondPlusMinus100AndChargesTheExcess)
{
    struct Case {
        const char* name;
        ControllerForm form;
        double Kc, SP, load;
        int scans;
        double penalty, PVovershoot;
    };
    // Each 0.5 beyond 100 costs 500000 and exactly 100 costs nothing; the output rows report a
    // clamped PV measure, while the last row reports 100.5 itself.
    const Case cases[] = {
        {"u = 100 exactly", POnlyOnE, 100, 1, 0, 1, 0, 100},
        {"u = 100.5", POnlyOnE, 100.5, 1, 0, 1, 500000, 100},
        {"u = -100.5", POnlyOnE, 100.5, -1, 0, 1, 500000, 0},
        {"PV = 100 exactly", POnlyOnPV, 0.01, 1, -100, 2, 0, 100},
        {"PV = 100.5", POnlyOnPV, 0.01, 1, -100.5, 2, 500000, 100.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRunLoop loop;
        loop.Use(c.form);
        loop.setup.SPStep = c.SP;
        loop.setup.LoadStep = c.load;
        loop.setup.ScanCount = c.scans;
        const ModelRunResult run = loop.Run(c.Kc);
        EXPECT_NEAR(run.PenaltyTrial, c.penalty, 1e-6);
        EXPECT_EQ(run.PVovershootTrial, c.PVovershoot);
    }
}

// P only with Kc 0.5 puts the PV at 0.5 in every sub-step of the one scan: |PV - SP| = 0.5.
TEST(ModelRun, SettlingTimeIsTheLastSubStepOutsideTheBand)
{
    struct Case {
        const char* name;
        double settlingPercentage, Kc;
        double penalty;
    };
    // The third row charges the same 1.2 although Kc 101 drives the output past 100, so the
    // settling-time value replaces the penalty rather than adding to it.
    const Case cases[] = {
        {"on the band's edge counts as outside: (1 + 5/5)*6/60 + |e|", 50, 0.5, 1.2},
        {"inside the band", 49, 0.5, 0},
        {"replaces the clamp penalty charged before it", 50, 101, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRunLoop loop;
        loop.Use(POnlyOnE);
        loop.inputs.settings.criterion = TuningCriterion::SettlingTime;
        loop.inputs.SettlingPercentage = c.settlingPercentage;
        EXPECT_NEAR(loop.Run(c.Kc).PenaltyTrial, c.penalty, 1e-12);
    }
}

// Two scans of P only with Kc 0.5: errors -1 then -0.5, ts 6 s, T 60 s.
TEST(ModelRun, AddsTheCheckedCriterionOfEveryScan)
{
    struct Case {
        std::optional<TuningCriterion> criterion;
        double penalty;
    };
    // IAE and ISE weight each scan's |e| or e squared by 10, giving 1*10 + 0.5*10 = 15 and 1*10 +
    // 0.25*10 = 12.5; the time-weighted rows multiply by the scan number, 1 then 2.
    const Case cases[] = {
        {TuningCriterion::IAE, 10 + 5},
        {TuningCriterion::ISE, 10 + 2.5},
        {TuningCriterion::ITAE, (3600 * 1 * 1 + 3600 * 2 * 0.5) / 1980.0},
        {TuningCriterion::ITSE, (3600 * 1 * 1 + 3600 * 2 * 0.25) / 1980.0},
        {TuningCriterion::QuarterDecay, 0},
        {std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion ? static_cast<int>(*c.criterion) : -1);
        ModelRunLoop loop;
        loop.Use(POnlyOnE);
        loop.setup.ScanCount = 2;
        loop.inputs.settings.criterion = c.criterion;
        EXPECT_NEAR(loop.Run(0.5).PenaltyTrial, c.penalty, 1e-12);
    }
}

TEST(ModelRun, WithoutScansChargesOnlyTheRangePenalties)
{
    ModelRunLoop loop;
    loop.inputs.settings.criterion = TuningCriterion::IAE;
    loop.setup.ScanCount = 0;
    loop.limits.KcMin = 1;
    // With no scans the overshoot measures stay 0 and only Kc 0.5 below KcMin 1 is charged: 0.5 *
    // 1e6 = 500000.
    const ModelRunResult run = loop.Run(0.5);
    EXPECT_NEAR(run.PenaltyTrial, 500000, 1e-6);
    EXPECT_EQ(run.MVovershootTrial, 0);
    EXPECT_EQ(run.PVovershootTrial, 0);
}

// An integrating model with ModelStep 60 s adds B1*x1 + B2*x2 per sub-step; B1 = B2 = 0.5.
TEST(ModelRun, SplitsTheDeadTimeBetweenTwoNeighbouringOutputs)
{
    struct Case {
        const char* name;
        double deadtimeSteps;
        double PV;
    };
    // The extra sub-step of delay in the second row removes one sub-step's gain of 0.5*2 + 0.5*2 =
    // 2, so the PV falls from 9 to 7.
    const Case cases[] = {
        {"below one sub-step: the output acts in its own sub-step", 0.5, 2 * (0.5 + 4)},
        {"one and a half sub-steps", 1.5, 2 * (0.5 + 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRunLoop loop;
        loop.Use(POnlyOnE);
        loop.inputs.settings.process = ProcessType::Integrating;
        loop.setup.DeadtimeSteps = c.deadtimeSteps;
        loop.setup.model = {1, 0.5, 0.5};
        loop.setup.ModelStep = 60;
        EXPECT_DOUBLE_EQ(loop.Run(2).PVovershootTrial, c.PV);
        EXPECT_EQ(loop.state.DeadtimeBuffer[1], 0);
        EXPECT_EQ(loop.state.DeadtimeBuffer[2], 2);
        EXPECT_EQ(loop.state.DeadtimeBufferIndex, 6);
    }
}

TEST(ModelRun, DeadTimeBeyondTheLineIsAnArithmeticFault)
{
    ModelRunLoop loop;
    // The fault needs the delay to reach a whole step past the buffer; half a step past it still
    // runs.
    loop.setup.DeadtimeSteps = loop.setup.DeadtimeBufferLength + 1;
    EXPECT_THROW(loop.Run(1), ArithmeticFault);
    loop.setup.DeadtimeSteps = loop.setup.DeadtimeBufferLength + 0.5;
    EXPECT_NO_THROW(loop.Run(1));
}

// Load of -0.01 on an integrating process: the PV climbs 0.05 in the first scan, the second
// scan's output is -0.05, so the MV measure is 100 * 0.05 against the limit 1.15.
TEST(ModelRun, ScalesTheMVMeasureOfAnIntegratingLoadRunBy100)
{
    ModelRunLoop loop;
    loop.Use(POnlyOnE);
    loop.inputs.MVovershootMax = 15;
    loop.inputs.settings.process = ProcessType::Integrating;
    loop.inputs.settings.disturbance = DisturbanceType::ChangeLoad;
    loop.setup.SPStep = 0;
    loop.setup.LoadStep = -0.01;
    loop.setup.model = {1, 1, 0};
    loop.setup.ModelStep = 60;
    loop.setup.ScanCount = 2;
    const ModelRunResult run = loop.Run(1);
    EXPECT_DOUBLE_EQ(run.MVovershootTrial, 5);
    EXPECT_DOUBLE_EQ(run.PVovershootTrial, 0.05);
    // The MV limit is 1 + 15/100 because an integrating run has no offset, and the excess of 5 -
    // 1.15 is charged at one million per unit.
    EXPECT_NEAR(run.PenaltyTrial, 1e6 * (5 - 1.15), 1e-6);
}

} // namespace
