/*
 * Checks the Eurotherm and Yokogawa controller steps against hand-worked outputs on short PV
 * sequences. It also shows that Eurotherm's derivative lag alternates in sign and grows at every
 * scan once its weight ts/(60*Td) exceeds two.
 */
#include "model/ControllerStepHarness.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

constexpr auto Eurotherm = ControlSystemType::Eurotherm;
constexpr auto Yokogawa = ControlSystemType::Yokogawa;

TEST(EurothermControllerStep, GivesEachEquation)
{
    // In the second row, Td 0.1 min makes the lag weight 6/(60*0.1) = 1. The second-scan
    // derivative is then the plain PV change 0.5, with no share of the last filter state.
    ExpectOutputs({
        {"PID first scan: no kick, whatever the items", Eurotherm, Form(Series, OnPV, OnE), {0}, {1.1}},
        {"PID with lag weight 1: the plain PV difference", Eurotherm, Form(Ideal, OnE, OnPV), {0, 0.5},
         {1.1, -(-0.5 - 0.15 + 0.5)}, [](ControllerParameters& p) { p.Td = 0.1; }},
        {"PI on PV", Eurotherm, Form(Ideal, OnPV, OnPV, ActionsIncluded::PI), {0}, {0.1}},
        {"P only always on E", Eurotherm, Form(Ideal, OnPV, OnPV, ActionsIncluded::Ponly), {0}, {1}},
        {"I only runs the standard equation", Eurotherm, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly), {0},
         {0.1}, [](ControllerParameters& p) { p.Kc = 4; }},
    });
}

// Lag weight ts/(60*Td) = 3 and a constant PV change c per scan: F = 3c - 2*Flast.
TEST(EurothermControllerStep, DerivativeLagAboveWeightTwoGrowsAtEveryScan)
{
    // Td = 6/180 min makes the weight 6/(60*6/180) = 3. From F = 3c on the first scan, F = 3c -
    // 2*Flast gives -3c, 9c, -15c and 33c.
    ControllerParameters p = StepParameters(Form(Ideal, OnE, OnPV));
    p.Td = 6.0 / 180;
    const double c = 0.01;
    const auto scans = RunSteps(Eurotherm, p, {c, 2 * c, 3 * c, 4 * c, 5 * c});
    const double expected[] = {3 * c, -3 * c, 9 * c, -15 * c, 33 * c};
    for (std::size_t i = 0; i < scans.size(); ++i)
        EXPECT_NEAR(scans[i].FilterState, expected[i], 1e-12) << "scan " << i + 1;
}

TEST(YokogawaControllerStep, TakesTheDerivativeOnPVWhateverTheItem)
{
    // The derivative acts on the PV even with D on E checked, so the set-point step gives no kick.
    // On the second scan the PV change 0.5 times Td/ts = 30/6 adds 2.5.
    ExpectOutputs({
        {"PID, D on E checked: no kick", Yokogawa, Form(Ideal, OnE, OnE), {0, 0.5}, {1.1, -(-0.5 - 0.15 + 2.5)}},
        {"PID, P on PV", Yokogawa, Form(Ideal, OnPV, OnE), {0}, {0.1}},
        {"PI on PV", Yokogawa, Form(Ideal, OnPV, OnPV, ActionsIncluded::PI), {0}, {0.1}},
        {"P only on PV", Yokogawa, Form(Ideal, OnPV, OnPV, ActionsIncluded::Ponly), {0.5}, {-0.5}},
        {"I only runs the standard equation", Yokogawa, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly), {0},
         {0.1}},
    });
}

} // namespace
