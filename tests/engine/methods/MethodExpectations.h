/*
 * Helpers shared by the method tests. A MethodOutcome ends in either a TuningResult or a
 * MethodRefusal: TuningOf and RefusalOf read it, and ExpectTuning and ExpectMaximumGain check a
 * tuning. ExpectDialogues runs a table through an estimate function, comparing its questions and
 * then its refusal or tuning.
 */
#pragma once
// Reading a MethodOutcome in tests: the tuning it ends with, or its refusal.
#include "engine/methods/MethodOutcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace morvex::testing {

struct ExpectedTuning {
    double Kc, Ti, Td;
};

inline TuningResult TuningOf(const MethodOutcome& outcome)
{
    // A refusal is recorded as a failure, and a default TuningResult is returned so the caller's
    // checks still run.
    if (const auto* refusal = std::get_if<MethodRefusal>(&outcome.end))
        ADD_FAILURE() << "refused: " << refusal->text;
    return std::get_if<TuningResult>(&outcome.end) ? std::get<TuningResult>(outcome.end) : TuningResult {};
}

inline std::string RefusalOf(const MethodOutcome& outcome)
{
    const auto* refusal = std::get_if<MethodRefusal>(&outcome.end);
    return refusal ? refusal->text : std::string("(no refusal)");
}

// Worked values are given to six or seven significant figures.
inline void ExpectNearAsGiven(double actual, double expected, const char* what)
{
    // The tolerance is 1e-5 of the expected value but never below 1e-5, so 2.26908 may be off by
    // about 2.3e-5.
    EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::abs(expected))) << what;
}

inline void ExpectTuning(const MethodOutcome& outcome, ExpectedTuning expected)
{
    const TuningResult tuning = TuningOf(outcome);
    EXPECT_FALSE(tuning.KcIsMaximum);
    ExpectNearAsGiven(tuning.TuningKc, expected.Kc, "Kc");
    ExpectNearAsGiven(tuning.TuningTi, expected.Ti, "Ti");
    ExpectNearAsGiven(tuning.TuningTd, expected.Td, "Td");
}

inline void ExpectMaximumGain(const MethodOutcome& outcome)
{
    const TuningResult tuning = TuningOf(outcome);
    EXPECT_TRUE(tuning.KcIsMaximum);
    EXPECT_EQ(tuning.TuningTi, 0);
    EXPECT_EQ(tuning.TuningTd, 0);
}

// The questions a method asks for an input, then its refusal; an empty refusal means it tunes.
struct DialogueCase {
    const char* name;
    MethodInput input;
    std::vector<std::string> questions;
    std::string refusal;
};

inline void ExpectDialogues(
    MethodOutcome (*estimate)(const MethodInput&), std::span<const DialogueCase> cases)
{
    for (const DialogueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MethodOutcome outcome = estimate(c.input);
        EXPECT_EQ(outcome.questions, c.questions);
        // An empty refusal calls TuningOf only for its failure on a refusal; the tuning is not
        // compared.
        if (c.refusal.empty())
            TuningOf(outcome);
        else
            EXPECT_EQ(RefusalOf(outcome), c.refusal);
    }
}

inline std::string Proceed(const std::string& lines)
{
    // Two carriage returns leave a blank line before the question.
    return lines + "\r\rDo you want to proceed anyway?";
}

} // namespace morvex::testing
