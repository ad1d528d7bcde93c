/*
 * Checks the dispatcher PublishedMethodEstimate, which runs the published tuning method named by
 * settings.method and returns an empty optional for a method it does not run, as with Vossmere.
 * The first test shows which method ran through the text of its own 'integral only' refusal. The
 * other two run every setting built by PublishedMethodSettings. One sweeps deadtimes and lags and
 * requires a tuning that is positive, finite and not negative. The other requires that a maximum
 * gain reached at zero deadtime shows as a word through ShowInUnits. Refusals carry no
 * TuningResult in outcome.end and are skipped by those sweeps.
 */
#include "engine/methods/PublishedMethod.h"
#include "engine/ResultDisplay.h"
#include "MethodExpectations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace morvex {
namespace {

using namespace morvex::testing;

// Each method has its own wording of the refusal, except the two Ziegler-Nichols methods, which
// share one text. Those two cases therefore show only that a Ziegler-Nichols method ran, not which
// one.
TEST(PublishedMethod, RunsTheCheckedMethodOnly)
{
    struct Case {
        TuningMethod method;
        std::string integralOnlyRefusal;
    };
    const Case cases[] = {
        {TuningMethod::ZieglerNicholsClosed, "Ziegler-Nichols cannot tune an\r'integral only' controller."},
        {TuningMethod::ZieglerNicholsOpen, "Ziegler-Nichols cannot tune an\r'integral only' controller."},
        {TuningMethod::CohenCoon, "Cohen-Coon cannot tune an\r'integral only' controller."},
        {TuningMethod::SmithMurrill,
            "Lopez, Miller, Smith and Murrill cannot tune\ran 'integral only' controller."},
        {TuningMethod::IMC, "Cannot tune an 'integral only'\rcontroller using IMC method."},
    };
    // Every model value is 1, and only the method changes from case to case, so the 'integral
    // only' refusal is the one each method must reach.
    MethodInput input {.settings = {}, .Kp = 1, .Theta = 1, .Tau = 1, .Ts = 1, .Lambda = 1};
    input.settings.controller.actions = ActionsIncluded::Ionly;
    for (const Case& c : cases) {
        input.settings.method = c.method;
        const auto outcome = PublishedMethodEstimate(input);
        // ASSERT ends the test at the first method the dispatcher does not run, before the empty
        // optional is dereferenced on the next line.
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(RefusalOf(*outcome), c.integralOnlyRefusal);
    }
    // The same input with Vossmere gets no value at all, rather than a refusal.
    input.settings.method = TuningMethod::Vossmere;
    EXPECT_FALSE(PublishedMethodEstimate(input).has_value());
}

// Every setting that a published method can be run with.
std::vector<TuningSettings> PublishedMethodSettings()
{
    // The count is 5 methods × 4 criteria × 2 disturbances × 3 algorithms × 3 action sets = 360
    // settings. 'Integral only' is left out, since the first test shows each of these methods
    // refusing it. The process keeps its default.
    std::vector<TuningSettings> all;
    for (const TuningMethod method : {TuningMethod::ZieglerNicholsClosed, TuningMethod::ZieglerNicholsOpen,
             TuningMethod::CohenCoon, TuningMethod::SmithMurrill, TuningMethod::IMC})
        for (const TuningCriterion criterion : {TuningCriterion::IAE, TuningCriterion::ISE,
                 TuningCriterion::ITAE, TuningCriterion::QuarterDecay})
            for (const DisturbanceType disturbance : {DisturbanceType::ChangeSP, DisturbanceType::ChangeLoad})
                for (const AlgorithmType algorithm :
                    {AlgorithmType::NonInteractive, AlgorithmType::Interactive, AlgorithmType::Parallel})
                    for (const ActionsIncluded actions :
                        {ActionsIncluded::PID, ActionsIncluded::PI, ActionsIncluded::Ponly}) {
                        TuningSettings settings;
                        settings.method = method;
                        settings.criterion = criterion;
                        settings.disturbance = disturbance;
                        settings.controller.algorithm = algorithm;
                        settings.controller.actions = actions;
                        all.push_back(settings);
                    }
    return all;
}

// Whatever a method is given that passes the request's common checks, a tuning it gives for a
// self-regulating process with a positive gain has a positive, finite gain (or "maximum") and
// finite times that are not negative; and it ends, however small or large the deadtime.
TEST(PublishedMethod, NeverGivesANegativeOrEndlessTuning)
{
    // 360 settings × 7 deadtimes × 4 lags gives 10080 runs. Deadtimes 0 and 1e-13 reach the
    // unbounded and the nearly unbounded gain, and 400 with a lag of 0.01 gives a very large
    // deadtime-to-lag ratio.
    for (const TuningSettings& settings : PublishedMethodSettings())
        for (const double theta : {0.0, 1e-13, 1e-4, 0.01, 1.0, 50.0, 400.0})
            for (const double tau : {0.01, 1.0, 100.0, 1e4}) {
                const MethodInput input {
                    .settings = settings, .Kp = 0.7, .Theta = theta, .Tau = tau, .Ts = 1, .Lambda = 1};
                // Dereferenced unchecked, since every method in these settings is one the
                // dispatcher runs.
                const MethodOutcome outcome = *PublishedMethodEstimate(input);
                const auto* tuning = std::get_if<TuningResult>(&outcome.end);
                // A run that ends in a refusal, such as quarter decay with a PID controller, has
                // no tuning to check.
                if (tuning == nullptr)
                    continue;
                SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(settings.method)
                                                  << ", theta " << theta << ", tau " << tau);
                // A gain flagged as maximum has no usable number, so only a gain that is not
                // flagged is held to positive and finite.
                if (!tuning->KcIsMaximum) {
                    EXPECT_GT(tuning->TuningKc, 0);
                    EXPECT_TRUE(std::isfinite(tuning->TuningKc));
                }
                EXPECT_GE(tuning->TuningTi, 0);
                EXPECT_TRUE(std::isfinite(tuning->TuningTi));
                EXPECT_GE(tuning->TuningTd, 0);
                EXPECT_TRUE(std::isfinite(tuning->TuningTd));
            }
}

// A zero deadtime leaves the reaction-curve rules with an unbounded gain, which every unit and
// form must show as a word.
TEST(PublishedMethod, ZeroDeadtimeShowsAsMaximumInEveryUnitAndForm)
{
    for (const TuningSettings& settings : PublishedMethodSettings()) {
        // With Kp 2, θ 0 and τ 4, the reaction-curve rules divide by a zero deadtime.
        const MethodInput input {.settings = settings, .Kp = 2, .Theta = 0, .Tau = 4, .Ts = 1, .Lambda = 1};
        const MethodOutcome outcome = *PublishedMethodEstimate(input);
        const auto* tuning = std::get_if<TuningResult>(&outcome.end);
        // Settings that are refused, and methods that give a finite gain here, are skipped, so
        // only maximum gains reach the display checks.
        if (tuning == nullptr || !tuning->KcIsMaximum)
            continue;
        for (const GainUnits gain : {GainUnits::Gain, GainUnits::PB})
            for (const TimeUnits time : {TimeUnits::Minutes, TimeUnits::Repeats, TimeUnits::Seconds}) {
                // The same time unit is passed for Ti and Td, so each of the three units is tried
                // on both.
                const ShownTuning shown = ShowInUnits(*tuning, settings.controller, {gain, time, time});
                // A proportional band varies inversely with gain, so the unbounded gain shows as
                // "minimum" in PB and as "maximum" as a gain.
                EXPECT_EQ(shown.Kc, gain == GainUnits::Gain ? "maximum" : "minimum");
                // The times must still read as numbers or words, never as a printed infinity or
                // NaN.
                for (const std::string& text : {shown.Ti, shown.Td})
                    EXPECT_TRUE(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos)
                        << text;
            }
    }
}

} // namespace
} // namespace morvex
