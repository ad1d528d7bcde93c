/*
 * Checks the ABB800xA and Foxboro controller steps, which pass the PV through a first-order
 * filter, against hand-worked outputs. It also checks the filtered PV itself after one or two
 * scans of a unit PV from rest. ABB800xA filters with the time Tfil at every scan, whatever
 * actions are included. Foxboro takes its filter coefficients from Td and KD, and a PID with KD
 * left unset throws ArithmeticFault.
 */
#include "model/ArithmeticFault.h"
#include "model/ControllerStepHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvex;
using namespace morvex::test;

namespace {

constexpr auto ABB800xA = ControlSystemType::ABB800xA;
constexpr auto Foxboro = ControlSystemType::Foxboro;

TEST(ABB800xAControllerStep, GivesEachEquation)
{
    ExpectOutputs({
        {"PID first scan", ABB800xA, Form(Ideal, OnE, OnE), {0}, {1.1}},
        {"PID, Tfil 0: derivative of the PV change, P on unfiltered PV", ABB800xA, Form(Ideal, OnPV, OnE),
         {0, 0.5}, {0.1, -(0.5 - 0.15 + 2.5)}},
        {"PI on PV checked acts on E", ABB800xA, Form(Ideal, OnPV, OnPV, ActionsIncluded::PI), {0}, {1.1}},
        {"P only on PV checked acts on E", ABB800xA, Form(Ideal, OnPV, OnPV, ActionsIncluded::Ponly), {0}, {1}},
        {"I only runs the standard equation", ABB800xA, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly), {0},
         {0.1}},
    });
}

TEST(ABB800xAControllerStep, FiltersThePVAtEveryScanWhateverTheActions)
{
    struct Case {
        const char* name;
        double Tfil;
        ActionsIncluded actions;
        double filtered;
    };
    // With Tfil = ts the pole is exp(-ts/Tfil) = exp(-1), so one scan of PV 1 from rest leaves 1 -
    // exp(-1). The P-only row shows the filter runs even when no derivative is used.
    const Case cases[] = {
        {"Tfil 0 passes the PV", 0, ActionsIncluded::PID, 1},
        {"Tfil = ts: a = exp(-1)", 6, ActionsIncluded::PID, 1 - std::exp(-1.0)},
        {"P only filters too", 6, ActionsIncluded::Ponly, 1 - std::exp(-1.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerParameters p = StepParameters(Form(Ideal, OnE, OnPV, c.actions));
        p.ParamTfil = c.Tfil;
        EXPECT_NEAR(RunSteps(ABB800xA, p, {1}).front().PVFiltered, c.filtered, 1e-12);
    }
}

// The filter is a first-order lag with pole g1 + g2 and input weight g3.
TEST(FoxboroControllerStep, FiltersThePVOfItsPIDWithCoefficientsFromTdAndKD)
{
    struct Case {
        const char* name;
        AlgorithmType algorithm;
        double ts, Ti, Td, KD;
        double firstFiltered, secondFiltered;
    };
    // From rest with PV 1, the first filtered value is g3 and the second is (g1 + g2)*g3 + g3.
    // That is 1/3 then 2/3*1/3 + 1/3 = 5/9 in the first row, and 1/28 then 27/28*1/28 + 1/28 =
    // 55/784 in the second.
    const Case cases[] = {
        {"tf = ts: g1 1, g2 -1/3, g3 1/3", Ideal, 6, 1, 0.5, 5, 1.0 / 3, 5.0 / 9},
        {"ideal, tf 6 s, ts 1 s: g1 12/7, g2 -3/4, g3 1/28", Ideal, 1, 1, 1, 10, 1.0 / 28, 55.0 / 784},
        {"series with Ti = Td: tf = 30*Ti/KD = 3 s", Series, 1, 1, 1, 10, 0.1, 0.9 * 0.1 + 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerParameters p = StepParameters(Form(c.algorithm, OnE, OnPV));
        p.ScanInterval = c.ts;
        p.Ti = c.Ti;
        p.Td = c.Td;
        p.ParamKD = c.KD;
        const auto scans = RunSteps(Foxboro, p, {1, 1});
        EXPECT_NEAR(scans[0].PVFiltered, c.firstFiltered, 1e-12);
        EXPECT_NEAR(scans[1].PVFiltered, c.secondFiltered, 1e-12);
    }
}

TEST(FoxboroControllerStep, GivesEachEquation)
{
    const auto KD5 = [](ControllerParameters& p) { p.ParamKD = 5; };
    // In the series row, Td/Ti = 0.5/1 raises P from 1 to 1.5, and one scan of integral adds 0.1.
    ExpectOutputs({
        {"PID first scan: error of the filtered PV, whatever the PV", Foxboro, Form(Ideal, OnE, OnPV), {5},
         {-(-1 - 0.1 + 5 * 5.0 / 3)}, KD5},
        {"series PID multiplies P by 1 + Td/Ti", Foxboro, Form(Series, OnE, OnPV), {0}, {1.5 + 0.1},
         [](ControllerParameters& p) { p.ParamKD = 5; }},
        {"parallel runs the standard ideal equation", Foxboro, Form(Parallel, OnE, OnE), {0}, {6.1}, KD5},
        {"PI on unfiltered PV", Foxboro, Form(Ideal, OnPV, OnPV, ActionsIncluded::PI), {0.5}, {-(0.5 - 0.05)}},
        {"P only on PV", Foxboro, Form(Ideal, OnPV, OnPV, ActionsIncluded::Ponly), {0.5}, {-0.5}},
        {"I only ignores Kc and Kp", Foxboro, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly), {0}, {0.1},
         [](ControllerParameters& p) { p.Kc = 9; p.Kp = 3; }},
    });
}

TEST(FoxboroControllerStep, PIDWithADerivativeGainOfZeroIsAnArithmeticFault)
{
    // No adjust sets ParamKD here, unlike the rows above that use KD5.
    const ControllerParameters p = StepParameters(Form(Ideal, OnE, OnPV));
    EXPECT_THROW(RunSteps(Foxboro, p, {0}), ArithmeticFault);
}

} // namespace
