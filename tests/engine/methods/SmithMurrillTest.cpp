/*
 * Checks SmithMurrillEstimate, which tunes an ideal-form controller from a deadtime-and-lag model
 * by correlations in x = θ/τ. The correlation is chosen by criterion, disturbance and actions. The
 * tests check worked tunings, every coefficient row, the maximum gain at zero deadtime, and the
 * refusal of a set-point Ti that would be negative or unbounded. They also check the order in
 * which questions and refusals come. Input builds the method's own assumed controller, so no form
 * question is asked unless a case changes the algorithm. RatioQuestion and NegativeTiRefusal build
 * the expected texts from figures given already formatted as strings.
 */
#include "engine/methods/SmithMurrill.h"
#include "MethodExpectations.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace morvex {
namespace {

using namespace morvex::testing;
using enum ActionsIncluded;
using enum TuningCriterion;
// Short names for the two disturbances, so that the case tables stay on one line each.
constexpr auto SP = DisturbanceType::ChangeSP;
constexpr auto Load = DisturbanceType::ChangeLoad;

// Ideal form, proportional on error.
MethodInput Input(
    double theta, double tau, TuningCriterion criterion, DisturbanceType disturbance, ActionsIncluded actions)
{
    // Ts and Lambda keep their defaults, since no correlation here uses them, and Kp is fixed at 2
    // for every case.
    MethodInput input;
    input.settings.controller = {.algorithm = AlgorithmType::NonInteractive,
        .proportional = ActionBasis::OnError,
        .derivative = ActionBasis::OnPV,
        .actions = actions};
    input.settings.criterion = criterion;
    input.settings.disturbance = disturbance;
    input.Kp = 2;
    input.Theta = theta;
    input.Tau = tau;
    return input;
}

// The ratio arrives already formatted as it is shown, for example "1.5" for θ 3 and τ 2. The
// question is asked only when θ/τ is above 1.
std::string RatioQuestion(const char* ratio)
{
    return Proceed(std::string("The deadtime-to-lag ratio of ") + ratio
        + " exceeds\r"
          "the maximum of 1 for Smith, Murrill et al.");
}

// The bound is the quoted figure, for example "5.7" for IAE with PID, where C/D = 0.74/0.13 ≈
// 5.69.
std::string NegativeTiRefusal(const char* bound)
{
    return std::string("Lopez, Miller, Smith and Murrill method\r"
                       "gives a negative value for Ti if the\r"
                       "deadtime-to-lag ratio is greater than ")
        + bound;
}

TEST(SmithMurrill, TunesByTheCorrelationOfTheCase)
{
    // The expected triple is Kc, Ti and Td, with 0 where an action is absent.
    struct Case {
        TuningCriterion criterion;
        DisturbanceType disturbance;
        ActionsIncluded actions;
        ExpectedTuning expected;
    };
    // Kp 2, θ 1, τ 4: x = 0.25.
    const Case cases[] = {
        {IAE, SP, PID, {1.8113, 5.65371, 0.392063}},
        {ISE, Load, PI, {2.46579, 2.91859, 0}},
        {ITAE, Load, Ponly, {1.10103, 0, 0}},
        {QuarterDecay, SP, Ponly, {2.223, 0, 0}},
        {QuarterDecay, Load, Ponly, {2.223, 0, 0}},
        {ITAE, SP, PID, {1.578551, 4 / (0.796 - 0.147 * 0.25), 0.3398576}},
        {IAE, Load, PID, {2.572285, 1.612956, 0.3986253}},
    };
    // As a worked case, IAE with a set-point change and PID gives Kc = 1.086·0.25^−0.869/2 =
    // 1.086·3.3356/2 ≈ 1.8113, matching the first row.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
            << "criterion " << static_cast<int>(c.criterion) << ", actions " << static_cast<int>(c.actions));
        const MethodOutcome outcome
            = SmithMurrillEstimate(Input(1, 4, c.criterion, c.disturbance, c.actions));
        // x is 0.25, below the limit of 1, and the form is ideal, so nothing is asked.
        EXPECT_TRUE(outcome.questions.empty());
        ExpectTuning(outcome, c.expected);
    }
}

// Every row of the published correlations, so that a mistyped digit in any coefficient shows:
// Kc = A·x^(−B)/Kp; Ti = τ/(C − D·x) after a set-point change, (τ/C)·x^D after a load change;
// Td = E·τ·x^F.
TEST(SmithMurrill, EveryRowOfTheCorrelationsGivesItsTuning)
{
    // Only the rows the method tunes appear. ISE after a set-point change is refused, IAE and ITAE
    // have no set-point row for 'proportional only', and quarter decay has only its 'proportional
    // only' rows. Those rows leave C to F at zero.
    struct Row {
        TuningCriterion criterion;
        DisturbanceType disturbance;
        ActionsIncluded actions;
        double A, B, C, D, E, F;
    };
    const Row rows[] = {
        {IAE, SP, PID, 1.086, 0.869, 0.74, 0.13, 0.348, 0.914},
        {IAE, SP, PI, 0.758, 0.861, 1.02, 0.323, 0, 0},
        {IAE, Load, PID, 1.435, 0.921, 0.878, 0.749, 0.482, 1.137},
        {IAE, Load, PI, 0.984, 0.986, 0.608, 0.707, 0, 0},
        {IAE, Load, Ponly, 0.902, 0.985, 0, 0, 0, 0},
        {ISE, Load, PID, 1.495, 0.945, 1.101, 0.771, 0.56, 1.006},
        {ISE, Load, PI, 1.305, 0.959, 0.492, 0.739, 0, 0},
        {ISE, Load, Ponly, 1.411, 0.917, 0, 0, 0, 0},
        {ITAE, SP, PID, 0.965, 0.855, 0.796, 0.147, 0.308, 0.929},
        {ITAE, SP, PI, 0.586, 0.916, 1.03, 0.165, 0, 0},
        {ITAE, Load, PID, 1.357, 0.947, 0.842, 0.738, 0.381, 0.995},
        {ITAE, Load, PI, 0.859, 0.977, 0.674, 0.68, 0, 0},
        {ITAE, Load, Ponly, 0.49, 1.084, 0, 0, 0, 0},
        {QuarterDecay, SP, Ponly, 1.235, 0.924, 0, 0, 0, 0},
        {QuarterDecay, Load, Ponly, 1.235, 0.924, 0, 0, 0, 0},
    };
    // x = 0.25, the same model as the worked cases above.
    const double Kp = 2, theta = 1, tau = 4, x = theta / tau;
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "criterion " << static_cast<int>(r.criterion) << ", disturbance "
                                          << static_cast<int>(r.disturbance) << ", actions "
                                          << static_cast<int>(r.actions));
        double ti = 0;
        if (r.actions != Ponly)
            ti = r.disturbance == SP ? tau / (r.C - r.D * x) : tau / r.C * std::pow(x, r.D);
        // Td applies only with PID, so the PI and 'proportional only' rows expect 0 whatever E and
        // F are.
        const double td = r.actions == PID ? r.E * tau * std::pow(x, r.F) : 0;
        ExpectTuning(SmithMurrillEstimate(Input(theta, tau, r.criterion, r.disturbance, r.actions)),
                     {r.A * std::pow(x, -r.B) / Kp, ti, td});
    }
}

// θ 0 makes x 0, so x^(−B) is unbounded. The cases cover both set-point criteria with PID and PI,
// one load row, and quarter decay.
TEST(SmithMurrill, ZeroDeadtimeGivesMaximumGainForEveryRow)
{
    for (const TuningCriterion criterion : {IAE, ITAE})
        for (const ActionsIncluded actions : {PID, PI})
            ExpectMaximumGain(SmithMurrillEstimate(Input(0, 4, criterion, SP, actions)));
    ExpectMaximumGain(SmithMurrillEstimate(Input(0, 4, ISE, Load, PID)));
    ExpectMaximumGain(SmithMurrillEstimate(Input(0, 4, QuarterDecay, SP, Ponly)));
}

// A set-point row's Ti = τ/(C − D·x) turns negative beyond x = C/D; at C/D itself the denominator
// is exactly zero and must be refused the same way, not divided by.
TEST(SmithMurrill, RefusesANegativeOrUnboundedIntegralTime)
{
    // With τ 1, θ is itself the ratio x. ratioShown is x to two decimals, and bound is the quoted
    // limit to one.
    struct Case {
        TuningCriterion criterion;
        ActionsIncluded actions;
        double theta; // τ is 1
        const char* ratioShown;
        const char* bound;
    };
    const Case refused[] = {
        {IAE, PID, 5.7, "5.7", "5.7"},
        {IAE, PI, 3.18, "3.18", "3.2"},
        {ITAE, PID, 5.42, "5.42", "5.4"},
        {ITAE, PI, 6.25, "6.25", "6.2"},
        {IAE, PID, 0.74 / 0.13, "5.69", "5.7"},
        {IAE, PI, 1.02 / 0.323, "3.16", "3.2"},
        {ITAE, PID, 0.796 / 0.147, "5.41", "5.4"},
        {ITAE, PI, 1.03 / 0.165, "6.24", "6.2"},
    };
    // The first four cases lie past C/D. The last four lie exactly at C/D, with θ computed from
    // the same quotient, so the denominator C − D·x is zero there. ITAE with PI, for example,
    // gives 1.03/0.165 ≈ 6.24, shown as "6.24" with a bound of "6.2".
    for (const Case& c : refused) {
        SCOPED_TRACE(c.theta);
        const MethodOutcome outcome = SmithMurrillEstimate(Input(c.theta, 1, c.criterion, SP, c.actions));
        // x is above 1 in every one of these cases, so the ratio question comes before the
        // refusal.
        EXPECT_EQ(outcome.questions, std::vector {RatioQuestion(c.ratioShown)});
        EXPECT_EQ(RefusalOf(outcome), NegativeTiRefusal(c.bound));
    }

    // θ 6.22 is past the quoted 6.2 but below C/D ≈ 6.24. Ti = 1/(1.03 − 0.165·6.22) = 1/0.0037 ≈
    // 270, which is still positive, so the test is on the sign and not on the quoted figure.
    const MethodOutcome beyondQuotedBound = SmithMurrillEstimate(Input(6.22, 1, ITAE, SP, PI));
    EXPECT_GT(TuningOf(beyondQuotedBound).TuningTi, 0);
}

TEST(SmithMurrill, AsksAndRefusesInOrder)
{
    const std::string seriesQuestion = Proceed("Smith, Murrill et al. assumes an 'ideal'\r"
                                               "controller. It should not be used for the\r"
                                               "'interactive' type.");
    const std::string quarterDecayRefusal = "Because there is not a unique combination of tuning\r"
                                            "constants that give quarter decay the Lopez, Miller,\r"
                                            "Smith and Murrill method can only be applied to\r"
                                            "'proportional only' controllers using this crterion.";
    const std::string iseRefusal = "Lopez, Miller, Smith and Murrill coefficients for ISE\r"
                                   "criterion not available for a SP change.";
    // Builds the refusal for 'proportional only' after a set-point change, whose wording differs
    // only in the criterion's name.
    const auto proportionalOnlyRefusal = [](const char* criterion) {
        return std::string("Lopez, Miller, Smith and Murrill coefficients for ") + criterion + "\r"
            + "criterion not available for a SP change using\r"
              "proportional only controller.";
    };
    // Takes a copy and makes it interactive, which brings on the question about the ideal form.
    const auto series = [](MethodInput input) {
        input.settings.controller.algorithm = AlgorithmType::Interactive;
        return input;
    };
    // With θ 3 and τ 2, x is 1.5, and ISE with a set-point change would be refused. The
    // integrating refusal must still come before any question.
    auto integrating = Input(3, 2, ISE, SP, Ionly);
    integrating.settings.process = ProcessType::Integrating;

    // The cases fix the order. The integrating refusal comes before every question. The form
    // question comes before the ratio question, and both come before any criterion refusal. An x
    // of exactly 1 asks nothing. A negative lag is refused with the common wording.
    const DialogueCase cases[] = {
        {"integrating, before any question", integrating, {},
            "Lopez, Miller, Smith and Murrill cannot tune a\rcontroller on an integrating process."},
        {"series then integral only", series(Input(3, 2, IAE, SP, Ionly)), {seriesQuestion},
            "Lopez, Miller, Smith and Murrill cannot tune\ran 'integral only' controller."},
        {"ratio before the criterion", Input(3, 2, ISE, SP, PID), {RatioQuestion("1.5")}, iseRefusal},
        {"series and ratio", series(Input(3, 2, ISE, Load, PI)), {seriesQuestion, RatioQuestion("1.5")}, ""},
        {"quarter decay, PID", Input(1, 4, QuarterDecay, Load, PID), {}, quarterDecayRefusal},
        {"quarter decay, PI", Input(1, 4, QuarterDecay, SP, PI), {}, quarterDecayRefusal},
        {"ISE, SP, proportional only", Input(1, 4, ISE, SP, Ponly), {}, iseRefusal},
        {"ISE, SP, PI", Input(1, 4, ISE, SP, PI), {}, iseRefusal},
        {"IAE, SP, proportional only", Input(1, 4, IAE, SP, Ponly), {}, proportionalOnlyRefusal("IAE")},
        {"ITAE, SP, proportional only", Input(1, 4, ITAE, SP, Ponly), {}, proportionalOnlyRefusal("ITAE")},
        {"deadtime equal to lag asks nothing", Input(4, 4, ITAE, Load, PID), {}, ""},
        {"negative lag", Input(1, -4, ITAE, Load, PID), {}, "Deadtime and lag cannot be negative."},
    };
    ExpectDialogues(SmithMurrillEstimate, cases);
}

} // namespace
} // namespace morvex
