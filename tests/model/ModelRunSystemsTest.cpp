#include "engine/SearchSetUp.h"
#include "model/ControllerStepHarness.h"
#include "model/ModelRun.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvex;
using namespace morvex::test;

namespace {


// Self-regulating process, tau 10 min, theta 2.5 min, scan 8 s, every coefficient box as a
// preset leaves it; a set-point step scored by ITAE.
struct WorkedExample {
    ModelRunInputs inputs;
    SimulationSetup setup;
    SearchLimits limits;
    SimulationState state{setup.DeadtimeBufferLength};

    explicit WorkedExample(double theta = 2.5, double ts = 8)
    {
        SetUpInputs box;
        box.Tau = 10;
        box.Theta = theta;
        box.Ts = ts;
        box.A = 0.1;
        box.VD = 2;
        box.KD = 10;
        box.Tfil = 2;
        box.Tdf = 3;
        PrepareSimulationSetup(box, setup);
        inputs.Kp = 1;
        inputs.MVovershootMax = 15;
        inputs.PVovershootMax = 100;
        inputs.DiffGain = 5;
    }

    ModelRunResult Run(ControlSystemType system, ControllerForm form, double Kc, double Ti, double Td)
    {
        inputs.settings.system = system;
        inputs.settings.controller = form;
        return ModelRun(inputs, setup, limits, Kc, Ti, Td, state);
    }
};

struct SystemCase {
    ControlSystemType system;
    ControllerForm form;
};

// Each system in a form its preset offers.
const SystemCase PresetForms[] = {
    {ControlSystemType::Standard, Form(Ideal, OnE, OnPV)},
    {ControlSystemType::ABBMOD300, Form(Series, OnE, OnPV)},
    {ControlSystemType::ABB800xA, Form(Ideal, OnE, OnPV)},
    {ControlSystemType::Emerson, Form(Ideal, OnE, OnPV)},
    {ControlSystemType::Eurotherm, Form(Ideal, OnE, OnPV)},
    {ControlSystemType::Foxboro, Form(Ideal, OnE, OnPV)},
    {ControlSystemType::Contronic, Form(Series, OnE, OnPV)},
    {ControlSystemType::Melody, Form(Ideal, OnE, OnPV)},
    {ControlSystemType::HoneywellTDC2000, Form(Series, OnE, OnPV)},
    {ControlSystemType::HoneywellAM, Form(Ideal, OnE, OnPV)},
    {ControlSystemType::HoneywellHPM, Form(Series, OnE, OnPV)},
    {ControlSystemType::Siemens, Form(Series, OnE, OnE)},
    {ControlSystemType::Valmet, Form(Series, OnE, OnPV)},
    {ControlSystemType::Yokogawa, Form(Ideal, OnE, OnE)},
};

TEST(ModelRunSystems, WorkedExampleSetUpRunsItsScans)
{
    const WorkedExample example;
    EXPECT_EQ(example.setup.ScanCount, 2278);
    EXPECT_EQ(example.setup.DeadtimeSteps, 93.75);
    EXPECT_DOUBLE_EQ(example.setup.model.ModelA, std::exp(-1.0 / 375));
}

// A PID or PI loop with integral action brings the PV to the set point, and a P-only loop to
// 1 - POnlyOffset.
TEST(ModelRunSystems, EverySystemSettlesAtItsFinalValue)
{
    for (const SystemCase& c : PresetForms) {
        for (ActionsIncluded actions : {ActionsIncluded::PID, ActionsIncluded::PI, ActionsIncluded::Ponly}) {
            SCOPED_TRACE(testing::Message() << "system " << static_cast<int>(c.system) << ", actions "
                                            << static_cast<int>(actions));
            WorkedExample example;
            example.inputs.MVovershootMax = 1000; // the proportional kick alone exceeds 15 %
            ControllerForm form = c.form;
            form.actions = actions;
            const ModelRunResult run = example.Run(c.system, form, 1.5, 10, 1);
            const double finalValue = 1 - run.POnlyOffset;
            EXPECT_NEAR(example.state.controller.PV, finalValue, 1e-6);
            EXPECT_NEAR(example.state.controller.ControllerOutput, finalValue, 1e-6);
            EXPECT_GT(run.PVovershootTrial, finalValue - 1e-6);
            EXPECT_LT(run.PenaltyTrial, actions == ActionsIncluded::Ponly ? 100 : 10);
        }
    }
}

// The run feeds each system's step the PV of the scan before: its first output is the step's own.
TEST(ModelRunSystems, RunsTheStepOfTheCheckedSystem)
{
    for (const SystemCase& c : PresetForms) {
        SCOPED_TRACE(static_cast<int>(c.system));
        WorkedExample example;
        example.setup.ScanCount = 1;
        example.Run(c.system, c.form, 1.5, 10, 1);
        ControllerParameters p;
        p.form = c.form;
        p.Kc = 1.5;
        p.Ti = 10;
        p.Td = 1;
        p.Kp = 1;
        p.ScanInterval = example.setup.ScanInterval;
        p.SP = 1;
        p.ParamA = example.setup.ParamA;
        p.ParamVD = example.setup.ParamVD;
        p.ParamKD = example.setup.ParamKD;
        p.ParamTfil = example.setup.ParamTfil;
        p.ParamTdf = example.setup.ParamTdf;
        p.DiffGain = example.inputs.DiffGain;
        EXPECT_EQ(example.state.controller.ControllerOutput, RunSteps(c.system, p, {0}).front().ControllerOutput);
    }
}

// A combination with no equation of its own runs the standard one, so nothing of an earlier run
// reaches the score.
TEST(ModelRunSystems, NoRunDependsOnTheRunBefore)
{
    const SystemCase combinations[] = {
        {ControlSystemType::Contronic, Form(Series, OnE, OnPV, ActionsIncluded::Ponly)},
        {ControlSystemType::Contronic, Form(Series, OnE, OnPV, ActionsIncluded::Ionly)},
        {ControlSystemType::ABBMOD300, Form(Series, OnE, OnPV, ActionsIncluded::Ionly)},
        {ControlSystemType::HoneywellAM, Form(Parallel, OnE, OnPV)},
        {ControlSystemType::Emerson, Form(Parallel, OnE, OnPV)},
        {ControlSystemType::Foxboro, Form(Parallel, OnE, OnPV)},
        {ControlSystemType::Eurotherm, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly)},
        {ControlSystemType::Yokogawa, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly)},
        {ControlSystemType::ABB800xA, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly)},
        {ControlSystemType::Melody, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly)},
        {ControlSystemType::Siemens, Form(Series, OnE, OnE, ActionsIncluded::Ionly)},
        {ControlSystemType::Valmet, Form(Series, OnE, OnPV, ActionsIncluded::Ionly)},
    };
    for (const SystemCase& c : combinations) {
        SCOPED_TRACE(static_cast<int>(c.system));
        WorkedExample fresh;
        const ModelRunResult first = fresh.Run(c.system, c.form, 1.5, 10, 1);
        WorkedExample used;
        used.inputs.settings.disturbance = DisturbanceType::ChangeLoad;
        used.setup.SPStep = 0;
        used.setup.LoadStep = -1;
        used.Run(ControlSystemType::Standard, Form(Ideal, OnE, OnE), 40, 1, 1);
        used.inputs.settings.disturbance = DisturbanceType::ChangeSP;
        used.setup.SPStep = 1;
        used.setup.LoadStep = 0;
        const ModelRunResult second = used.Run(c.system, c.form, 1.5, 10, 1);
        EXPECT_EQ(second.PenaltyTrial, first.PenaltyTrial);
        EXPECT_EQ(second.MVovershootTrial, first.MVovershootTrial);
        EXPECT_EQ(second.PVovershootTrial, first.PVovershootTrial);
    }
}

// Scan interval raised to 6 s by the lag: Td below ts/120 min makes the Eurotherm derivative lag
// diverge until its values leave the range of a double. Such runs score above every run that stays
// in range, and the earlier they diverge (the smaller Td), the higher, so that a search can walk out.
TEST(ModelRunSystems, RunsThatLeaveTheRangeOfADoubleScoreAboveTheRestByHowEarlyTheyDiverge)
{
    WorkedExample example(2, 2);
    ASSERT_EQ(example.setup.ScanInterval, 6);
    double previous = 2 * InfeasiblePenalty;
    for (double Td : {0.0, 0.011, 0.02, 0.03, 0.04}) {
        SCOPED_TRACE(Td);
        const ModelRunResult run = example.Run(ControlSystemType::Eurotherm, Form(Ideal, OnE, OnPV), 2, 5, Td);
        EXPECT_GE(run.PenaltyTrial, InfeasiblePenalty);
        EXPECT_LT(run.PenaltyTrial, previous);
        previous = run.PenaltyTrial;
        EXPECT_TRUE(std::isfinite(run.MVovershootTrial));
        EXPECT_TRUE(std::isfinite(run.PVovershootTrial));
    }
    const ModelRunResult settled = example.Run(ControlSystemType::Eurotherm, Form(Ideal, OnE, OnPV), 2, 5, 0.5);
    EXPECT_LT(settled.PenaltyTrial, InfeasiblePenalty);
}

} // namespace
