/*
 * Checks IMCEstimate for self-regulating and integrating processes across controller forms and
 * action sets. The tuning table shows how gain, deadtime, lag and lambda set Kc, Ti and Td,
 * including the zero-deadtime and no-lambda cases. The dialogue table shows which inputs draw the
 * on-PV question and which are refused. Input keeps proportional on error so only the dialogue
 * test draws a question.
 */
#include "engine/methods/IMC.h"
#include "MethodExpectations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace morvex {
namespace {

using namespace morvex::testing;
using enum ActionsIncluded;
using enum AlgorithmType;
using enum ProcessType;

const std::string kOnPVQuestion = Proceed("IMC method is not designed to tune the\r"
                                          "'proportional on PV' type of controller.");

// Proportional on error: the method asks nothing.
MethodInput Input(ProcessType process, double kp, double theta, double tau, std::optional<double> lambda,
    AlgorithmType algorithm, ActionsIncluded actions)
{
    MethodInput input;
    input.settings.process = process;
    input.settings.controller = {.algorithm = algorithm,
        .proportional = ActionBasis::OnError,
        .derivative = ActionBasis::OnPV,
        .actions = actions};
    input.Kp = kp;
    input.Theta = theta;
    input.Tau = tau;
    input.Lambda = lambda;
    return input;
}

TEST(IMC, TunesFromTheModelAndLambda)
{
    struct Case {
        ProcessType process;
        // Lambda is a plain double here, so 0 selects the no-lambda formulas, whereas a missing
        // lambda is refused in the dialogue test.
        double kp, theta, tau, lambda;
        AlgorithmType algorithm;
        ActionsIncluded actions;
        ExpectedTuning expected;
    };
    // With Kp 2, θ 2, τ 10, λ 4, the interactive PID is 10 / 12, Ti = τ, Td = θ / 2. The ideal row
    // is that converted: Kc (1 + Td / Ti) = 0.916667, Ti + Td = 11, Ti Td / (Ti + Td) = 10 / 11.
    // The integrating rows convert 0.875, 7, 1 to 1, 8, 0.875 the same way.
    const Case cases[] = {
        {SelfRegulating, 2, 2, 10, 4, NonInteractive, PID, {0.916667, 11, 0.909091}},
        {SelfRegulating, 2, 2, 10, 4, Interactive, PID, {0.833333, 10, 1}},
        // The parallel form takes the ideal tuning; the display converts it.
        {SelfRegulating, 2, 2, 10, 4, Parallel, PID, {0.916667, 11, 0.909091}},
        {SelfRegulating, 2, 2, 10, 4, NonInteractive, PI, {0.833333, 10, 0}},
        {SelfRegulating, 2, 2, 10, 4, Parallel, PI, {0.833333, 10, 0}},
        {Integrating, 0.5, 2, 0, 3, NonInteractive, PID, {1, 8, 0.875}},
        {Integrating, 0.5, 2, 0, 3, Interactive, PID, {0.875, 7, 1}},
        {Integrating, 0.5, 2, 0, 3, Parallel, PID, {1, 8, 0.875}},
        {Integrating, 0.5, 2, 0, 3, Interactive, PI, {0.64, 8, 0}},
        // No deadtime: τ/(Kpλ), τ, 0 and 2/(Kpλ), 2λ, 0.
        {SelfRegulating, 2, 0, 10, 4, NonInteractive, PID, {1.25, 10, 0}},
        {SelfRegulating, 2, 0, 10, 4, Interactive, PID, {1.25, 10, 0}},
        {Integrating, 0.5, 0, 0, 4, NonInteractive, PID, {1, 8, 0}},
        {Integrating, 0.5, 0, 0, 4, Interactive, PID, {1, 8, 0}},
        {Integrating, 0.5, 0, 0, 4, NonInteractive, PI, {1, 8, 0}},
        // No lambda: 4/(Kpθ), θ, θ/4; 2/(Kpθ), θ/2, θ/2; 1/(Kpθ), θ; τ/(Kpθ), τ.
        {Integrating, 0.5, 2, 0, 0, NonInteractive, PID, {4, 2, 0.5}},
        {Integrating, 0.5, 2, 0, 0, Interactive, PID, {2, 1, 1}},
        {Integrating, 0.5, 2, 0, 0, NonInteractive, PI, {1, 2, 0}},
        {SelfRegulating, 2, 2, 10, 0, NonInteractive, PI, {2.5, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
            << "theta " << c.theta << ", lambda " << c.lambda << ", algorithm "
            << static_cast<int>(c.algorithm) << ", actions " << static_cast<int>(c.actions));
        const MethodOutcome outcome
            = IMCEstimate(Input(c.process, c.kp, c.theta, c.tau, c.lambda, c.algorithm, c.actions));
        EXPECT_TRUE(outcome.questions.empty());
        ExpectTuning(outcome, c.expected);
    }
}

TEST(IMC, AsksAndRefusesInOrder)
{
    const auto onPV = [](MethodInput input) {
        input.settings.controller.proportional = ActionBasis::OnPV;
        return input;
    };
    // Proportional only and integral only are refused before any question. An on-PV question still
    // lets the method tune unless a refusal follows. A zero lambda is refused only alongside a
    // zero deadtime, and negative values are refused without questions.
    const DialogueCase cases[] = {
        {"proportional only, without the question",
            onPV(Input(SelfRegulating, 2, 2, 10, 4, NonInteractive, Ponly)), {},
            "Cannot tune a 'proportional only'\rcontroller using IMC method."},
        {"integral only, without the question",
            onPV(Input(SelfRegulating, 2, 2, 10, 4, NonInteractive, Ionly)), {},
            "Cannot tune an 'integral only'\rcontroller using IMC method."},
        {"integral only, integrating", Input(Integrating, 2, 2, 0, 4, Interactive, Ionly), {},
            "Cannot tune an 'integral only'\rcontroller using IMC method."},
        {"on PV, then no lambda", onPV(Input(SelfRegulating, 2, 2, 10, std::nullopt, NonInteractive, PID)),
            {kOnPVQuestion}, "Lambda not defined."},
        {"on PV for PI on an integrating process", onPV(Input(Integrating, 2, 2, 0, 4, Parallel, PI)),
            {kOnPVQuestion}, ""},
        {"neither deadtime nor lambda", Input(Integrating, 2, 0, 0, 0, NonInteractive, PID), {},
            "Cannot have both theta and lambda\requal to zero in IMC tuning method."},
        {"negative lambda", Input(SelfRegulating, 2, 2, 10, -2, NonInteractive, PID), {},
            "Deadtime, lag and lambda cannot be negative."},
        {"negative deadtime", Input(Integrating, 2, -1, 0, 2, Interactive, PID), {},
            "Deadtime, lag and lambda cannot be negative."},
    };
    ExpectDialogues(IMCEstimate, cases);
}

} // namespace
} // namespace morvex
