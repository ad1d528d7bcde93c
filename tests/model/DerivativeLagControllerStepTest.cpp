/*
 * Checks the Contronic, Melody, Siemens and Valmet controller steps, whose derivative passes
 * through a lag, against hand-worked outputs on short PV sequences. Each table row goes through
 * ExpectOutputs, which builds the shared step parameters, applies the row's adjust function, runs
 * the scans and compares each output within 1e-9. Rows that need a nonzero derivative divisor set
 * it through an adjust function such as VD2. A last test checks that a zero divisor in a PID
 * throws ArithmeticFault, while PI and P-only forms step without it.
 */
#include "model/ArithmeticFault.h"
#include "model/ControllerStepHarness.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

constexpr auto Contronic = ControlSystemType::Contronic;
constexpr auto Melody = ControlSystemType::Melody;
constexpr auto Siemens = ControlSystemType::Siemens;
constexpr auto Valmet = ControlSystemType::Valmet;

// Gives Contronic and Melody PID rows a usable divisor; the last test shows that a PID left at the
// default VD throws.
void VD2(ControllerParameters& p)
{
    p.ParamVD = 2;
}

// Set-point step, Td = 0.5 min, ts = 6 s, Ti = 1 min.
TEST(ContronicControllerStep, LeadsByTheLagPlusTd)
{
    // With Td 30 s, the lag is Td/VD (15 s at VD 2, 60 s at VD 0.5) and the lead is the lag plus
    // Td. The first-scan gain (ts + lead)/(ts + lag) scales the PI value 1.1 (P 1 plus one scan of
    // integral 6/60). That gives 1.1*51/21 in the first row and 1.1*96/66 = 1.6 in the second.
    ExpectOutputs({
        {"VD 2, E/E: lag 15 s, lead 45 s", Contronic, Form(Series, OnE, OnE), {0}, {1.1 * 6 / 21 * 8.5}, VD2},
        {"VD 0.5, E/E: lag 60 s, lead 90 s", Contronic, Form(Series, OnE, OnE), {0}, {1.6},
         [](ControllerParameters& p) { p.ParamVD = 0.5; }},
        {"E/PV: the set point bypasses the lead-lag", Contronic, Form(Series, OnE, OnPV), {0}, {1.1}, VD2},
        {"PV/PV", Contronic, Form(Series, OnPV, OnPV), {0}, {0.1}, VD2},
        {"PI on PV", Contronic, Form(Series, OnPV, OnE, ActionsIncluded::PI), {0}, {0.1}, VD2},
        {"P only on E, whatever came before", Contronic, Form(Series, OnE, OnE, ActionsIncluded::Ponly), {0, 0.25},
         {1, 0.75}, VD2},
        {"P only on PV", Contronic, Form(Series, OnPV, OnE, ActionsIncluded::Ponly), {0.25}, {-0.25}, VD2},
        {"I only runs the standard equation", Contronic, Form(Series, OnE, OnE, ActionsIncluded::Ionly), {0},
         {0.1}, VD2},
    });
}

// Melody integrates the error by the trapezoidal rule: -0.5 after the first scan of a unit step.
TEST(MelodyControllerStep, FiltersTheDerivativeAndIntegratesByTrapezoids)
{
    // The trapezoid takes half of the first error, so a unit step integrates to 0.05 after one
    // scan and 0.15 after two. The filtered derivative starts at 30/21 and is scaled by 15/21 at
    // each later scan while the error holds.
    ExpectOutputs({
        {"VD 2, E/E: F = -30/21, then x15/21 per scan", Melody, Form(Ideal, OnE, OnE), {0, 0},
         {1.05 + 30.0 / 21, 1.15 + 30.0 / 21 * 15 / 21}, VD2},
        {"D on PV: no kick", Melody, Form(Ideal, OnE, OnPV), {0}, {1.05}, VD2},
        {"PI on the trapezoidal sum", Melody, Form(Ideal, OnE, OnE, ActionsIncluded::PI), {0, 0}, {1.05, 1.15}},
        {"P only on PV", Melody, Form(Ideal, OnPV, OnE, ActionsIncluded::Ponly), {0.5}, {-0.5}},
        {"I only runs the standard equation", Melody, Form(Ideal, OnE, OnE, ActionsIncluded::Ionly), {0}, {0.1}},
    });
    // After the half step of the first scan, each later scan adds one whole error to SumError,
    // giving -1.5 and then -2.5.
    ControllerParameters p = StepParameters(Form(Ideal, OnE, OnE, ActionsIncluded::PI));
    const auto scans = RunSteps(Melody, p, {0, 0, 0});
    EXPECT_DOUBLE_EQ(scans[0].SumError, -0.5);
    EXPECT_DOUBLE_EQ(scans[2].SumError, -2.5);
}

TEST(SiemensControllerStep, ActsOnTheErrorWithALagOfTdOverTheDerivativeGain)
{
    // At gain 5 the first-scan gain (6 + 30)/(6 + 6) = 3 turns 1.1 into 3.3. At gain 1 lag and
    // lead are both 30 s and cancel, leaving the PI outputs 1.1 and 1.2.
    ExpectOutputs({
        {"gain 5: lag 6 s, lead 30 s", Siemens, Form(Series, OnE, OnE), {0}, {3.3},
         [](ControllerParameters& p) { p.DiffGain = 5; }},
        {"gain 1: the lead-lag passes its input, PID = PI", Siemens, Form(Series, OnPV, OnPV), {0, 0}, {1.1, 1.2},
         [](ControllerParameters& p) { p.DiffGain = 1; }},
        {"PI on PV checked acts on E", Siemens, Form(Series, OnPV, OnPV, ActionsIncluded::PI), {0}, {1.1}},
        {"P only on PV checked acts on E", Siemens, Form(Series, OnPV, OnPV, ActionsIncluded::Ponly), {0}, {1}},
        {"I only runs the standard equation", Siemens, Form(Series, OnE, OnE, ActionsIncluded::Ionly), {0}, {0.1}},
    });
}

TEST(ValmetControllerStep, DifferentiatesThePVThroughAFixedLag)
{
    // In the third row, the second output is built from x = 0.55 with xLast 0. The derivative adds
    // 5*0.55 = 2.75, and the set point's integral has reached 0.2 after two scans of 0.1.
    ExpectOutputs({
        {"first scan, Tdf 0", Valmet, Form(Series, OnPV, OnE), {0}, {1.1}},
        {"first scan, Tdf 10", Valmet, Form(Series, OnPV, OnE), {0}, {1.1},
         [](ControllerParameters& p) { p.ParamTdf = 10; }},
        {"Tdf 0: y = x + 5(x - xLast) - SP - I(SumSP)", Valmet, Form(Series, OnE, OnPV), {0, 0.5},
         {1.1, -(0.55 + 2.75 - 1 - 0.2)}},
        {"PI on PV checked acts on E", Valmet, Form(Series, OnPV, OnPV, ActionsIncluded::PI), {0}, {1.1}},
        {"P only on PV checked acts on E", Valmet, Form(Series, OnPV, OnPV, ActionsIncluded::Ponly), {0}, {1}},
        {"I only runs the standard equation", Valmet, Form(Series, OnE, OnPV, ActionsIncluded::Ionly), {0}, {0.1}},
    });
}

TEST(DerivativeLagControllerSteps, ADerivativeDivisorOfZeroInAPIDIsAnArithmeticFault)
{
    // faults says whether a run of one scan must throw ArithmeticFault.
    struct Case {
        ControlSystemType system;
        ActionsIncluded actions;
        bool faults;
    };
    // Only the PID rows throw; the PI and P-only rows run the same zero divisor without a fault.
    const Case cases[] = {
        {Contronic, ActionsIncluded::PID, true},
        {Melody, ActionsIncluded::PID, true},
        {Siemens, ActionsIncluded::PID, true},
        {Contronic, ActionsIncluded::PI, false},
        {Melody, ActionsIncluded::Ponly, false},
        {Siemens, ActionsIncluded::PI, false},
    };
    for (const Case& c : cases) {
        // The system has no printable name here, so the trace shows its enumerator value.
        SCOPED_TRACE(static_cast<int>(c.system));
        const ControllerParameters p = StepParameters(Form(Series, OnE, OnE, c.actions)); // VD and gain 0
        if (c.faults)
            EXPECT_THROW(RunSteps(c.system, p, {0}), ArithmeticFault);
        else
            EXPECT_NO_THROW(RunSteps(c.system, p, {0}));
    }
}

} // namespace
