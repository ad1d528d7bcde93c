/*
 * Checks ZieglerNicholsClosedEstimate, which tunes from the ultimate gain and period, and
 * ZieglerNicholsOpenEstimate, which tunes from the reaction curve, on both self-regulating and
 * integrating processes. Input builds a series-form controller with a load change, so the tuning
 * cases ask nothing. Dialogue then overrides the algorithm and disturbance to bring on the
 * questions and refusals checked in order by ExpectDialogues. The two methods word their form and
 * set-point questions alike but break the lines in different places, so each has its own expected
 * constant.
 */
#include "engine/methods/ZieglerNichols.h"
#include "MethodExpectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvex {
namespace {

using namespace morvex::testing;
using enum ActionsIncluded;
using enum ProcessType;

const std::string kClosedIdealQuestion = Proceed("Since Ziegler-Nichols assumes the 'interactive'\r"
                                                 "controller. It should not be used for the\r"
                                                 "'ideal' type.");
const std::string kClosedSPQuestion = Proceed("Since the Ziegler-Nichols method assumes load changes\r"
                                              "it should not be used for SP changes.");
const std::string kScanIntervalQuestion = Proceed("The formulae for the derivation of Ziegler-Nichols\r"
                                                  "tuning assumes analog control. The result\r"
                                                  "will be unreliable unless the scan interval\r"
                                                  "is much less than the process time constants.");
const std::string kOpenIdealQuestion = Proceed("Since Ziegler-Nichols assumes the 'interactive'\r"
                                               "controller. It should not be used for the 'ideal'\r"
                                               "type.");
const std::string kOpenSPQuestion = Proceed("Since the Ziegler-Nichols method assumes load\r"
                                            "changes it should not be used for SP changes.");
// Only the closed-loop method gives this refusal; the open-loop method gives a maximum gain at
// zero deadtime instead.
const std::string kDeadtimeRefusal = "Ziegler-Nichols closed loop cannot be used\r"
                                     "if the deadtime is zero, since a sustained\r"
                                     "oscillation would require infinite controller\r"
                                     "gain.";
const std::string kIntegralOnlyRefusal = "Ziegler-Nichols cannot tune an\r"
                                         "'integral only' controller.";

// Series form, load change: the method's own assumptions, so no question is asked.
MethodInput Input(
    ProcessType process, double kp, double theta, double tau, double ts, ActionsIncluded actions)
{
    // Lambda is left at its default, since neither method uses it.
    MethodInput input;
    input.settings.process = process;
    input.settings.controller.algorithm = AlgorithmType::Interactive;
    input.settings.controller.actions = actions;
    input.settings.disturbance = DisturbanceType::ChangeLoad;
    input.Kp = kp;
    input.Theta = theta;
    input.Tau = tau;
    input.Ts = ts;
    return input;
}

// Shared by the closed and open tuning tables. The integrating rows pass τ 0.
struct TuningCase {
    ProcessType process;
    double kp, theta, tau, ts;
    ActionsIncluded actions;
    ExpectedTuning expected;
};

TEST(ZieglerNicholsClosed, TunesFromTheUltimatePoint)
{
    // The expected tunings for each model case are listed below.
    const TuningCase cases[] = {
        {SelfRegulating, 1, 1, 1, 0.6, PID, {1.356990, 1.548501, 0.3871252}},
        {Integrating, 0.1, 2, 0, 1, PID, {4.712389, 4, 1}},
        {Integrating, 0.1, 2, 0, 1, PI, {3.534292, 6.664, 0}},
        {Integrating, 0.1, 2, 0, 1, Ponly, {3.926991, 0, 0}},
        // The scan would start past the crossover here: Ku ≈ 157.7, Pu ≈ 3.98 minutes.
        {SelfRegulating, 1, 1, 100, 0.6, PID, {0.6 * 157.7228, 0.5 * 3.983769, 0.125 * 3.983769}},
        {SelfRegulating, 2, 1, 100, 0.6, PI, {0.45 * 157.7228 / 2, 0.833 * 3.983769, 0}},
        // A short deadtime with a long lag crosses over soon after the start: the scan's own result.
        {SelfRegulating, 1, 0.01, 5, 0.006, PID, {471.3276, 0.01998380, 0.004995951}},
        {SelfRegulating, 2, 0.014, 30, 0.008, PI, {754.5267, 0.04663915, 0}},
    };
    // For the integrating PID case, with Kp 0.1 and θ 2, the phase reaches −π at ω = π/(2θ) ≈
    // 0.7854. That gives Ku = ω/Kp ≈ 7.854 and Pu = 2π/ω = 8. Then Kc = 0.6·Ku ≈ 4.712, Ti = Pu/2
    // = 4 and Td = Pu/8 = 1, with 0.45 and 0.833 for PI and 0.5 for 'proportional only'.
    for (const TuningCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "theta " << c.theta << ", tau " << c.tau);
        const MethodOutcome outcome
            = ZieglerNicholsClosedEstimate(Input(c.process, c.kp, c.theta, c.tau, c.ts, c.actions));
        // The scan intervals are at most 0.6·θ, the limit the dialogue cases below draw, so the
        // scan-interval question stays unasked.
        EXPECT_TRUE(outcome.questions.empty());
        ExpectTuning(outcome, c.expected);
    }
}

TEST(ZieglerNicholsOpen, TunesFromTheReactionCurve)
{
    const TuningCase cases[] = {
        {SelfRegulating, 2, 0.5, 5, 0.6, PID, {6, 1, 0.25}},
        {SelfRegulating, 2, 0.5, 5, 0.6, PI, {4.5, 1.666667, 0}},
        {SelfRegulating, 2, 0.5, 5, 0.6, Ponly, {5, 0, 0}},
        {SelfRegulating, 4, 2, 3, 1000, PI, {0.9 * 3 / 8, 2 / 0.3, 0}}, // no scan-interval question
        {Integrating, 0.1, 2, 0, 1, PID, {6, 4, 1}},
        {Integrating, 0.1, 2, 0, 1, PI, {4.5, 6.666667, 0}},
        {Integrating, 0.5, 4, 0, 1, Ponly, {0.5, 0, 0}},
    };
    // As worked figures, with Kp 2, θ 0.5 and τ 5: PID gives Kc = 1.2τ/(Kp·θ) = 6, Ti = 2θ = 1 and
    // Td = θ/2 = 0.25. PI gives 0.9·5/1 = 4.5 and Ti = θ/0.3. The integrating rows drop τ:
    // 1.2/(0.1·2) = 6.
    for (const TuningCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Kp " << c.kp << ", theta " << c.theta << ", tau " << c.tau);
        const MethodOutcome outcome
            = ZieglerNicholsOpenEstimate(Input(c.process, c.kp, c.theta, c.tau, c.ts, c.actions));
        // The fourth case has Ts 1000 against θ 2 and still asks nothing, since only the
        // closed-loop method asks about the scan interval.
        EXPECT_TRUE(outcome.questions.empty());
        ExpectTuning(outcome, c.expected);
    }
}

TEST(ZieglerNicholsOpen, ZeroDeadtimeGivesMaximumGain)
{
    // The gain divides by the zero deadtime for each process and action set alike.
    for (const ProcessType process : {SelfRegulating, Integrating})
        for (const ActionsIncluded actions : {PID, PI, Ponly})
            ExpectMaximumGain(ZieglerNicholsOpenEstimate(Input(process, 2, 0, 5, 0.05, actions)));
}

// Kp and τ are both 1; only the deadtime, scan interval, algorithm, actions and disturbance vary.
MethodInput Dialogue(ProcessType process, double theta, double ts, AlgorithmType algorithm,
    ActionsIncluded actions, DisturbanceType disturbance)
{
    MethodInput input = Input(process, 1, theta, 1, ts, actions);
    input.settings.controller.algorithm = algorithm;
    input.settings.disturbance = disturbance;
    return input;
}

TEST(ZieglerNicholsClosed, AsksAndRefusesInOrder)
{
    using enum AlgorithmType;
    using enum DisturbanceType;
    // The zero-deadtime refusal comes before everything, even with the ideal form, a set-point
    // change or 'integral only'. Questions come in the order form, set point, then scan interval.
    // Only the non-interactive form brings on the form question; the parallel form asks nothing.
    // The scan-interval limit is Ts = 0.6·θ: 1.2 with θ 2 asks nothing, while 1.21 asks, as 0.61
    // does with θ 1.
    const DialogueCase cases[] = {
        {"zero deadtime, only that refusal", Dialogue(SelfRegulating, 0, 1, NonInteractive, Ionly, ChangeSP),
            {}, kDeadtimeRefusal},
        {"zero deadtime, integrating", Dialogue(Integrating, 0, 0.05, Interactive, PID, ChangeLoad), {},
            kDeadtimeRefusal},
        {"ideal type then integral only", Dialogue(SelfRegulating, 1, 0.6, NonInteractive, Ionly, ChangeLoad),
            {kClosedIdealQuestion}, kIntegralOnlyRefusal},
        {"ideal type, SP and scan interval", Dialogue(SelfRegulating, 1, 0.61, NonInteractive, PID, ChangeSP),
            {kClosedIdealQuestion, kClosedSPQuestion, kScanIntervalQuestion}, ""},
        {"parallel asks nothing", Dialogue(SelfRegulating, 1, 0.6, Parallel, PI, ChangeLoad), {}, ""},
        {"scan interval a hundredth of the deadtime",
            Dialogue(Integrating, 2, 1.2, Interactive, PID, ChangeLoad), {}, ""},
        {"scan interval above it", Dialogue(Integrating, 2, 1.21, Interactive, PID, ChangeLoad),
            {kScanIntervalQuestion}, ""},
        {"negative deadtime", Dialogue(SelfRegulating, -1, 0, Interactive, PID, ChangeLoad), {},
            "Deadtime and lag cannot be negative."},
    };
    ExpectDialogues(ZieglerNicholsClosedEstimate, cases);
}

TEST(ZieglerNicholsOpen, AsksAndRefusesInOrder)
{
    using enum AlgorithmType;
    using enum DisturbanceType;
    // Zero deadtime is no refusal here, so the third case reaches the 'integral only' refusal.
    // That refusal comes before the set-point question would have been asked. Ts 100 against θ 1
    // asks no scan-interval question.
    const DialogueCase cases[] = {
        {"ideal type and SP", Dialogue(SelfRegulating, 1, 100, NonInteractive, PID, ChangeSP),
            {kOpenIdealQuestion, kOpenSPQuestion}, ""},
        {"ideal type then integral only", Dialogue(Integrating, 1, 1, NonInteractive, Ionly, ChangeSP),
            {kOpenIdealQuestion}, kIntegralOnlyRefusal},
        {"integral only before the SP question", Dialogue(SelfRegulating, 0, 1, Interactive, Ionly, ChangeSP),
            {}, kIntegralOnlyRefusal},
        {"negative deadtime", Dialogue(Integrating, -1, 1, Interactive, PID, ChangeLoad), {},
            "Deadtime and lag cannot be negative."},
    };
    ExpectDialogues(ZieglerNicholsOpenEstimate, cases);
}

} // namespace
} // namespace morvex
