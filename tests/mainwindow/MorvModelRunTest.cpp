/*
 * Tests CheckedSettings, which reads the tuning settings from the menu check marks, and the
 * window's ModelRun wrapper. The fixture sets Kp to 1 and prepares the simulation setup from fixed
 * tau, theta, Ts and a values. That lets a run through the window be compared with a direct call
 * to morvex::ModelRun on the same inputs and limits, and with the text it leaves in the result
 * boxes.
 */
#include "mainwindow/Morv.h"

#include "display/NumberText.h"
#include "engine/SearchSetUp.h"
#include "model/ArithmeticFault.h"
#include "model/ModelRun.h"
#include "platform/ScriptedPlatform.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <initializer_list>

using namespace morvex;

namespace {

// Checks one item of a group and clears the others, as the item's handler would.
void Check(MenuItem& item, std::initializer_list<MenuItem*> group)
{
    // Only members of the group are touched; an item not in the group keeps its state.
    for (MenuItem* other : group)
        other->setChecked(other == &item);
}

class MorvModelRunTest : public ::testing::Test {
protected:
    // SimulationSetup is prepared once here, and every test reads it through the window.
    MorvModelRunTest()
    {
        window.txtKp->setText("1");
        SetUpInputs box;
        box.Tau = 10;
        box.Theta = 2.5;
        box.Ts = 8;
        box.A = 0.1;
        PrepareSimulationSetup(box, window.SimulationSetup);
    }

    // Declared before window, so it is constructed first and destroyed after it.
    ScriptedPlatform scripted;
    Morv window{scripted.platform()};
};

TEST_F(MorvModelRunTest, ReadsTheSettingsFromTheCheckMarks)
{
    // Without any clicks the marks read Standard, PID and ITAE.
    const TuningSettings defaults = window.CheckedSettings();
    EXPECT_EQ(defaults.system, ControlSystemType::Standard);
    EXPECT_EQ(defaults.controller.actions, ActionsIncluded::PID);
    EXPECT_EQ(defaults.criterion, TuningCriterion::ITAE);

    Morv& w = window;
    Check(w.Integrating, {&w.SelfRegulating, &w.Integrating});
    Check(w.Foxboro, {&w.Standard, &w.Foxboro, &w.Yokogawa});
    Check(w.Parallel, {&w.NonInteractive, &w.Interactive, &w.Parallel});
    Check(w.ProportionalOnError, {&w.ProportionalOnError, &w.ProportionalOnPV});
    Check(w.DerivativeOnError, {&w.DerivativeOnError, &w.DerivativeOnPV});
    Check(w.Ponly, {&w.PID, &w.PI, &w.Ponly, &w.Ionly});
    Check(w.ChangeLoad, {&w.ChangeSP, &w.ChangeLoad});
    Check(w.ZieglerNicholsClosed, {&w.Vossmere, &w.ZieglerNicholsClosed});
    // With ITAE cleared and no other criterion checked, the criterion reads as nullopt.
    w.ITAE.setChecked(false);
    Check(w.EstimateOnly, {&w.EstimateOnly, &w.IterateAutoStart, &w.IterateManualStart});
    Check(w.PB, {&w.Gain, &w.PB});
    Check(w.TiSeconds, {&w.TiMinutes, &w.TiRepeats, &w.TiSeconds});
    Check(w.TdRepeats, {&w.TdMinutes, &w.TdRepeats, &w.TdSeconds});

    const TuningSettings s = window.CheckedSettings();
    EXPECT_EQ(s.process, ProcessType::Integrating);
    EXPECT_EQ(s.system, ControlSystemType::Foxboro);
    EXPECT_EQ(s.controller.algorithm, AlgorithmType::Parallel);
    EXPECT_EQ(s.controller.proportional, ActionBasis::OnError);
    EXPECT_EQ(s.controller.derivative, ActionBasis::OnError);
    EXPECT_EQ(s.controller.actions, ActionsIncluded::Ponly);
    EXPECT_EQ(s.disturbance, DisturbanceType::ChangeLoad);
    EXPECT_EQ(s.method, TuningMethod::ZieglerNicholsClosed);
    EXPECT_EQ(s.criterion, std::nullopt);
    EXPECT_EQ(s.iteration, IterationMode::EstimateOnly);
    EXPECT_EQ(s.units.gain, GainUnits::PB);
    EXPECT_EQ(s.units.ti, TimeUnits::Seconds);
    EXPECT_EQ(s.units.td, TimeUnits::Repeats);
}

// The first trial of the program: the best trial's overshoots are still 0.
TEST_F(MorvModelRunTest, ScoresTheTrialAndShowsItInTheBoxes)
{
    // Outputs start at -7 so the test can see that ModelRun writes them.
    double Kc = 1.5, Ti = 10, Td = -1, penalty = -7, MV = -7, PV = -7;
    window.ModelRun(Kc, Ti, Td, penalty, MV, PV);
    // The negative Td comes back through the reference as 0.01.
    EXPECT_EQ(Td, 0.01);

    // The same inputs run directly, so the window's scores must match exactly.
    ModelRunInputs inputs;
    inputs.settings = window.CheckedSettings();
    inputs.Kp = 1;
    inputs.MVovershootMax = 15;
    inputs.PVovershootMax = 100;
    double kc = 1.5, ti = 10, td = -1;
    // A fresh state sized to the deadtime buffer, so the direct run starts from nothing.
    SimulationState state(window.SimulationSetup.DeadtimeBufferLength);
    const ModelRunResult expected =
        morvex::ModelRun(inputs, window.SimulationSetup, window.SearchLimits, kc, ti, td, state);
    EXPECT_EQ(penalty, expected.PenaltyTrial);
    EXPECT_EQ(MV, expected.MVovershootTrial);
    EXPECT_EQ(PV, expected.PVovershootTrial);

    EXPECT_EQ(window.txtKc->text(), "1.5");
    EXPECT_EQ(window.txtTi->text(), "10");
    EXPECT_EQ(window.txtTd->text(), "0.01");
    EXPECT_EQ(window.txtPenalty->text().toStdString(), FormatNumber(penalty, "#.0000000 E+00#"));
    // Both overshoots show -100.00 with two decimals.
    EXPECT_EQ(window.txtMVovershoot->text(), "-100.00");
    EXPECT_EQ(window.txtPVovershoot->text(), "-100.00");
}

TEST_F(MorvModelRunTest, ReadsTheDerivativeGainBoxAtEveryRun)
{
    Morv& w = window;
    Check(w.Siemens, {&w.Standard, &w.Siemens});
    double Kc = 1.5, Ti = 10, Td = 1, penalty = 0, MV = 0, PV = 0;
    window.txtDiffGain->setText("");
    // With Siemens selected, an empty DiffGain box makes the run throw ArithmeticFault, and 5 lets
    // it pass. The box is read at each call, with no leave handler in between.
    EXPECT_THROW(window.ModelRun(Kc, Ti, Td, penalty, MV, PV), ArithmeticFault);
    window.txtDiffGain->setText("5");
    EXPECT_NO_THROW(window.ModelRun(Kc, Ti, Td, penalty, MV, PV));
}

} // namespace
