/*
 * Checks the output of the standard and Honeywell AM controller equations on the first scans of a
 * set-point step. The cases cover algorithm types, where P and D act, which actions are included,
 * and the Kc and Kp scaling.
 */
#include "model/ControllerStepHarness.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

constexpr auto Standard = ControlSystemType::Standard;
constexpr auto HoneywellAM = ControlSystemType::HoneywellAM;

// First scan of a set-point step: e = -1, SumError = -1, SumPV = 0, SumSP = 1.
TEST(StandardControllerStep, GivesEachEquationOnTheFirstScanOfASetPointStep)
{
    // With Ti at its step default, the integral adds 0.1 on this scan. Taking the derivative kick
    // of 5 from 6.1 leaves 1.1, and taking P's 1 away as well leaves 0.1.
    ExpectOutputs({
        {"ideal, P and D on E: the derivative kick is 5", Standard, Form(Ideal, OnE, OnE), {0}, {6.1}},
        {"ideal, P on E, D on PV", Standard, Form(Ideal, OnE, OnPV), {0}, {1.1}},
        {"ideal, P on PV, D on E", Standard, Form(Ideal, OnPV, OnE), {0}, {5.1}},
        {"ideal, P and D on PV", Standard, Form(Ideal, OnPV, OnPV), {0}, {0.1}},
        {"parallel is the ideal equation", Standard, Form(Parallel, OnE, OnE), {0}, {6.1}},
        {"series E/E: F = -1.1*6/9, y = 6F", Standard, Form(Series, OnE, OnE), {0}, {4.4}},
        {"series E/PV: no kick", Standard, Form(Series, OnE, OnPV), {0}, {1.1}},
        {"series PV/E", Standard, Form(Series, OnPV, OnE), {0}, {0.4}},
        {"series PV/PV", Standard, Form(Series, OnPV, OnPV), {0}, {0.1}},
        {"PI on E", Standard, Form(Series, OnE, OnE, ActionsIncluded::PI), {0}, {1.1}},
        {"PI on PV", Standard, Form(Ideal, OnPV, OnE, ActionsIncluded::PI), {0}, {0.1}},
        {"P only on E", Standard, Form(Ideal, OnE, OnE, ActionsIncluded::Ponly), {0}, {1}},
        {"P only on PV stays 0 while PV is 0", Standard, Form(Ideal, OnPV, OnE, ActionsIncluded::Ponly), {0, 0}, {0, 0}},
        {"I only ignores Kc and Kp", Standard, Form(Parallel, OnE, OnE, ActionsIncluded::Ionly), {0}, {0.1},
         [](ControllerParameters& p) { p.Kc = 3; p.Kp = 2; }},
    });
}

TEST(StandardControllerStep, ScalesEveryTermButIOnlyByKcAndKp)
{
    // Kc = 2 and Kp = 3 multiply the whole sum by 6, with the integral inside it. For P only on PV
    // with PV 0.5, the output is -6 * 0.5 = -3.
    ExpectOutputs({
        {"ideal PID", Standard, Form(Ideal, OnE, OnPV), {0.5}, {-2 * 3 * (-0.5 - 0.05 + 5 * 0.5)},
         [](ControllerParameters& p) { p.Kc = 2; p.Kp = 3; }},
        {"P only on PV", Standard, Form(Ideal, OnPV, OnPV, ActionsIncluded::Ponly), {0.5}, {-3},
         [](ControllerParameters& p) { p.Kc = 2; p.Kp = 3; }},
    });
}

// Ti = 2 min, so I(-1) = -0.05 and the series lag gain is 2/3; PV held at 0 by the dead time.
TEST(HoneywellAMControllerStep, ComputesTheStandardEquations)
{
    // With the integral at 0.05 instead of 0.1, the standard outputs 6.1, 1.1, 5.1 and 0.1 become
    // the 6.05, 1.05, 5.05 and 0.05 expected below. The series row matches the three-scan outputs
    // of the series lead-lag systems.
    const auto Ti2 = [](ControllerParameters& p) { p.Ti = 2; };
    ExpectOutputs({
        {"series E/E over three scans", HoneywellAM, Form(Series, OnE, OnE), {0, 0, 0}, {4.2, 2.3, 1.7}, Ti2},
        {"ideal E/E", HoneywellAM, Form(Ideal, OnE, OnE), {0}, {6.05}, Ti2},
        {"ideal E/PV", HoneywellAM, Form(Ideal, OnE, OnPV), {0}, {1.05}, Ti2},
        {"ideal PV/E", HoneywellAM, Form(Ideal, OnPV, OnE), {0}, {5.05}, Ti2},
        {"ideal PV/PV", HoneywellAM, Form(Ideal, OnPV, OnPV), {0}, {0.05}, Ti2},
        {"parallel runs the ideal equation", HoneywellAM, Form(Parallel, OnE, OnE), {0}, {6.05}, Ti2},
        {"I only", HoneywellAM, Form(Ideal, OnE, OnE, ActionsIncluded::Ionly), {0}, {0.05},
         [](ControllerParameters& p) { p.Ti = 2; p.Kc = 7; }},
    });
}

} // namespace
