/*
 * Checks CohenCoonEstimate, which tunes from gain, deadtime and lag or refuses. Before that it
 * collects questions warning that the input breaks the method's assumptions. Proceed turns a
 * warning into a question, and RatioQuestion inserts the ratio text. Input builds the ideal,
 * on-error, set-point case so each test changes only what it exercises.
 */
#include "engine/methods/CohenCoon.h"
#include "MethodExpectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvex {
namespace {

using namespace morvex::testing;
using enum ActionsIncluded;

const std::string kSeriesQuestion = Proceed("Since Cohen-Coon assumes the 'ideal'\r"
                                            "controller. It should not be used for the\r"
                                            "'interactive' type.");
const std::string kOnPVQuestion = Proceed("Cohen-Coon assumes a 'proportional on error'\r"
                                          "controller. It should not be used for the\r"
                                          "'proportional on PV' type.");
const std::string kLoadQuestion = Proceed("Since the Cohen-Coon method assumes SP changes\r"
                                          "it should not be used for load changes.");
const std::string kIntegralOnlyRefusal = "Cohen-Coon cannot tune an\r'integral only' controller.";

// The ratio is the text the question shows, so 1.0004 is expected as "1".
std::string RatioQuestion(const char* ratio)
{
    return Proceed(std::string("The deadtime-to-lag ratio of ") + ratio
        + " exceeds\r"
          "the maximum of 1 for Cohen-Coon.");
}

// Ideal form, proportional on error, set-point change: the method's own assumptions.
MethodInput Input(double kp, double theta, double tau, ActionsIncluded actions)
{
    MethodInput input;
    input.settings.controller = {.algorithm = AlgorithmType::NonInteractive,
        .proportional = ActionBasis::OnError,
        .derivative = ActionBasis::OnPV,
        .actions = actions};
    input.settings.disturbance = DisturbanceType::ChangeSP;
    input.Kp = kp;
    input.Theta = theta;
    input.Tau = tau;
    return input;
}

TEST(CohenCoon, TunesFromTheDeadtimeToLagRatio)
{
    struct Case {
        double kp, theta, tau;
        ActionsIncluded actions;
        std::vector<std::string> questions;
        ExpectedTuning expected;
    };
    // With r = θ / τ = 0.25 and τ / (Kp θ) = 2: P only gives 2 × (1.03 + 0.35 r) = 2.235. PI gives
    // 2 × (0.9 + 0.083 r) = 1.8415 with Ti = θ (0.9 + 0.083 r) / (0.27 + 0.6 r) = 2.19226. PID
    // gives 2 × (1.35 + 0.25 r) = 2.825. A ratio of exactly 1 asks nothing; above 1 it asks but
    // still tunes.
    const Case cases[] = {
        {2, 1, 4, PID, {}, {2.825, 2.26908, 0.353982}},
        {2, 1, 4, PI, {}, {1.8415, 2.19226, 0}},
        {2, 1, 4, Ponly, {}, {2.235, 0, 0}},
        {1, 3, 2, PID, {RatioQuestion("1.5")}, {1.15, 5, 0.869565}},
        {1, 2, 2, PI, {}, {(0.9 + 0.083) / 1, 2 * (0.9 + 0.083) / (0.27 + 0.6), 0}},
        {0.5, 1.0004, 1, Ponly, {RatioQuestion("1")}, {2 / 1.0004 * (1.03 + 0.35 * 1.0004), 0, 0}},
        {1, 25, 2, Ponly, {RatioQuestion("12.5")}, {(2.0 / 25) * (1.03 + 0.35 * 12.5), 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Kp " << c.kp << ", theta " << c.theta << ", tau " << c.tau);
        const MethodOutcome outcome = CohenCoonEstimate(Input(c.kp, c.theta, c.tau, c.actions));
        EXPECT_EQ(outcome.questions, c.questions);
        ExpectTuning(outcome, c.expected);
    }
}

TEST(CohenCoon, ParallelFormTunesAsIdealWithoutAQuestion)
{
    MethodInput input = Input(2, 1, 4, PID);
    input.settings.controller.algorithm = AlgorithmType::Parallel;
    const MethodOutcome outcome = CohenCoonEstimate(input);
    // Unlike the interactive form, the parallel form draws no question and keeps the ideal tuning.
    EXPECT_TRUE(outcome.questions.empty());
    ExpectTuning(outcome, {2.825, 2.26908, 0.353982});
}

TEST(CohenCoon, ZeroDeadtimeGivesMaximumGainWithoutTheRatioQuestion)
{
    for (const ActionsIncluded actions : {PID, PI, Ponly}) {
        // Zero deadtime skips the ratio question and ends at an unbounded gain with zero times for
        // each action set.
        const MethodOutcome outcome = CohenCoonEstimate(Input(2, 0, 4, actions));
        EXPECT_TRUE(outcome.questions.empty());
        ExpectMaximumGain(outcome);
    }
}

TEST(CohenCoon, AsksAndRefusesInOrder)
{
    const auto with = [](MethodInput input, auto change) {
        change(input.settings);
        return input;
    };
    // An integrating process is refused before any question, and a negative deadtime without one.
    // The series question precedes the on-PV one, which precedes the load one. The ratio and on-PV
    // questions both come before the integral-only refusal.
    const DialogueCase cases[] = {
        {"integrating, before any question",
            with(Input(1, 3, 2, Ionly), [](TuningSettings& s) { s.process = ProcessType::Integrating; }), {},
            "Cohen-Coon cannot tune a controller\ron an integrating process."},
        {"series and on PV, then integral only",
            with(Input(1, 1, 2, Ionly),
                [](TuningSettings& s) {
                    s.controller.algorithm = AlgorithmType::Interactive;
                    s.controller.proportional = ActionBasis::OnPV;
                }),
            {kSeriesQuestion, kOnPVQuestion}, kIntegralOnlyRefusal},
        {"ratio before integral only", Input(1, 3, 2, Ionly), {RatioQuestion("1.5")}, kIntegralOnlyRefusal},
        {"on PV then load",
            with(Input(1, 1, 2, Ponly),
                [](TuningSettings& s) {
                    s.controller.proportional = ActionBasis::OnPV;
                    s.disturbance = DisturbanceType::ChangeLoad;
                }),
            {kOnPVQuestion, kLoadQuestion}, ""},
        {"deadtime equal to lag asks nothing", Input(1, 2, 2, PID), {}, ""},
        {"negative deadtime", Input(1, -1, 2, PID), {}, "Deadtime and lag cannot be negative."},
    };
    ExpectDialogues(CohenCoonEstimate, cases);
}

} // namespace
} // namespace morvex
