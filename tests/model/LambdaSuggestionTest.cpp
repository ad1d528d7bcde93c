/*
 * Checks which lambda LambdaSuggestion gives for each rule and controller form, taking tau, theta
 * and a as text. Each row expects a number or no suggestion. Rows with an empty tau or theta give
 * none, as do the rows with tau "0" and P on E. The row with tau "0" and P on PV still gives 2.
 */
#include "model/LambdaSuggestion.h"

#include <gtest/gtest.h>

#include <optional>

using morvex::ActionBasis;
using morvex::ActionsIncluded;
using morvex::AlgorithmType;
using morvex::LambdaRule;

namespace {

// One table row: the rule and form to use, the three inputs as entered text, and the expected
// lambda, or nullopt where no suggestion must come back.
struct Suggestion {
    LambdaRule rule;
    AlgorithmType type;
    ActionBasis proportional;
    ActionsIncluded actions;
    const char* tau;
    const char* theta;
    const char* a;
    std::optional<double> expected;
};

constexpr auto Full = LambdaRule::Full;
constexpr auto PIRule = LambdaRule::ProportionalIntegral;
constexpr auto Ideal = AlgorithmType::NonInteractive;
constexpr auto Series = AlgorithmType::Interactive;
constexpr auto Parallel = AlgorithmType::Parallel;
constexpr auto OnE = ActionBasis::OnError;
constexpr auto OnPV = ActionBasis::OnPV;

TEST(LambdaSuggestion, ChoosesTheFormulaByTheControllerForm)
{
    // ".1" and "0.10" give the same 1.63 as "0.1" for a series PID, while a = 0.125 or 0.06 makes
    // it 6. With theta 20 against tau 2, that form gives 0.
    const Suggestion cases[] = {
        {Full, Ideal, OnE, ActionsIncluded::PID, "2", "1", "0.1", 2.07},
        {Full, Series, OnE, ActionsIncluded::PID, "2", "1", "0.1", 1.63},
        {Full, Series, OnE, ActionsIncluded::PID, "2", "1", ".1", 1.63},
        {Full, Series, OnE, ActionsIncluded::PID, "2", "1", "0.10", 1.63},
        {Full, Series, OnE, ActionsIncluded::PID, "2", "1", "0.125", 6},
        {Full, Series, OnE, ActionsIncluded::PID, "2", "1", "0.06", 6},
        {Full, Series, OnE, ActionsIncluded::PID, "2", "20", "0.1", 0},
        {Full, Ideal, OnE, ActionsIncluded::PI, "2", "1", "0.1", 1.78},
        {Full, Ideal, OnPV, ActionsIncluded::PID, "2", "1", "0.1", 6},
        {Full, Ideal, OnPV, ActionsIncluded::PI, "2", "1", "0.1", 6},
        {Full, Series, OnE, ActionsIncluded::PI, "2", "1", "0.1", 6},
        {Full, Parallel, OnE, ActionsIncluded::PID, "2", "1", "0.1", 6},
        {Full, Ideal, OnE, ActionsIncluded::Ponly, "2", "1", "0.1", 6},
        {Full, Ideal, OnE, ActionsIncluded::PID, "10", "2", "0.1", 9.42},
        {Full, Ideal, OnE, ActionsIncluded::PI, "10", "2", "0.1", 8.5},
        {Full, Series, OnE, ActionsIncluded::PID, "1", "10", "0.1", 0},
        {Full, Series, OnE, ActionsIncluded::PID, "1", "10", "0.125", 22},
        {PIRule, Series, OnE, ActionsIncluded::PI, "2", "1", "0.1", 1.78},
        {PIRule, Parallel, OnE, ActionsIncluded::PI, "2", "1", "0.1", 1.78},
        {PIRule, Ideal, OnPV, ActionsIncluded::PI, "2", "1", "0.1", 6},
        {Full, Ideal, OnE, ActionsIncluded::PID, "", "1", "0.1", std::nullopt},
        {Full, Ideal, OnE, ActionsIncluded::PID, "2", "", "0.1", std::nullopt},
        {Full, Ideal, OnE, ActionsIncluded::PI, "0", "1", "0.1", std::nullopt},
        {PIRule, Ideal, OnE, ActionsIncluded::PI, "0", "1", "0.1", std::nullopt},
        {Full, Ideal, OnPV, ActionsIncluded::PID, "0", "1", "0.1", 2},
    };
    for (const Suggestion& c : cases) {
        // The derivative basis is always OnPV; the rows vary only the algorithm, the proportional
        // basis and the actions.
        const morvex::LambdaInputs inputs{{c.type, c.proportional, ActionBasis::OnPV, c.actions}, c.tau, c.theta, c.a};
        const std::optional<double> lambda = morvex::LambdaSuggestion(c.rule, inputs);
        // ASSERT ends the test when presence differs, so lambda is never dereferenced empty on the
        // next line.
        ASSERT_EQ(lambda.has_value(), c.expected.has_value()) << c.tau << " " << c.theta;
        if (c.expected) {
            EXPECT_DOUBLE_EQ(*lambda, *c.expected) << c.tau << " " << c.theta << " a " << c.a;
        }
    }
}

} // namespace
