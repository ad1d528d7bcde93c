/*
 * Checks the Emerson and Honeywell HPM controller steps, whose ideal-form derivative is filtered
 * with the weight a, on a set-point step with the PV held or moved. The series form runs the
 * standard lead-lag and the parallel form the standard ideal equation.
 */
#include "model/ControllerStepHarness.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

namespace {

constexpr auto Emerson = ControlSystemType::Emerson;
constexpr auto HPM = ControlSystemType::HoneywellHPM;

// Set-point step, PV held at 0. With Td = 0.5, a = 0.1 and ts = 6 the filtered derivative of the
// first scan is -30/9 and then shrinks by 3/9 per scan while the error stays.
TEST(FilteredDerivativeControllerStep, FiltersTheIdealDerivative)
{
    // With a = 0 the derivative is the plain error change times Td/ts = 30/6 = 5, so the first
    // scan gives 1.1 + 5 = 6.1. With a = 0.1 the filter cuts that term to 10/3.
    ExpectOutputs({
        {"Emerson ideal, D on E", Emerson, Form(Ideal, OnE, OnE), {0, 0}, {1.1 + 10.0 / 3, 1.2 + 10.0 / 9}},
        {"HPM ideal, D on E", HPM, Form(Ideal, OnE, OnE), {0, 0}, {1.1 + 10.0 / 3, 1.2 + 10.0 / 9}},
        {"ideal, D on PV: no kick", Emerson, Form(Ideal, OnE, OnPV), {0}, {1.1}},
        {"ideal, P on PV, D on PV, PV moving", HPM, Form(Ideal, OnPV, OnPV), {0, 0.9}, {0.1, -(0.9 - 0.11 + 3)}},
        {"a = 0 gives the plain difference", Emerson, Form(Ideal, OnE, OnE), {0}, {6.1},
         [](ControllerParameters& p) { p.ParamA = 0; }},
        {"series is the standard lead-lag", HPM, Form(Series, OnE, OnE), {0}, {4.4}},
        {"parallel runs the standard ideal equation", Emerson, Form(Parallel, OnE, OnE), {0, 0}, {6.1, 1.2}},
        {"PI is the same for either type", HPM, Form(Series, OnE, OnPV, ActionsIncluded::PI), {0}, {1.1}},
        {"PI ideal", Emerson, Form(Ideal, OnE, OnE, ActionsIncluded::PI), {0}, {1.1}},
        {"P only on E", Emerson, Form(Ideal, OnE, OnPV, ActionsIncluded::Ponly), {0}, {1}},
        {"I only ignores Kc and Kp", HPM, Form(Ideal, OnE, OnPV, ActionsIncluded::Ionly), {0}, {0.1},
         [](ControllerParameters& p) { p.Kc = 5; p.Kp = 0.5; }},
    });
}

} // namespace
