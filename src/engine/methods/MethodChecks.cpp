/*
 * Runs a method's table of checks and builds the pieces its outcome shares with other methods.
 * Checked walks the table once in order, so the caller's order decides which questions come before
 * a refusal.
 */
#include "engine/methods/MethodChecks.h"

#include "display/General.h"
#include "display/NumberText.h"

#include <utility>

namespace morvex {

MethodOutcome Checked(std::initializer_list<MethodCheck> checks)
{
    MethodOutcome outcome;
    for (const MethodCheck& check : checks) {
        if (!check.holds)
            continue;
        // The first refusal that holds returns at once: later checks are never looked at, and the
        // questions already gathered stay in the outcome.
        if (check.end == CheckEnd::Refuses)
            return Refused(std::move(outcome), check.text);
        // Each question gets an empty line and the offer to go on appended to its own text.
        outcome.questions.push_back(check.text + "\r\rDo you want to proceed anyway?");
    }
    return outcome;
}

bool IsRefused(const MethodOutcome& outcome)
{
    return std::holds_alternative<MethodRefusal>(outcome.end);
}

MethodOutcome Refused(MethodOutcome outcome, std::string text)
{
    outcome.end = MethodRefusal {std::move(text)};
    return outcome;
}

std::string DeadtimeToLagRatioLines(double ratio, std::string_view maximumLine)
{
    // The ratio exceeds 1 here, so its text takes the blank of a positive number's sign.
    return "The deadtime-to-lag ratio of " + GeneralText(SigFig3(ratio)) + " exceeds\r"
        + std::string(maximumLine);
}

bool HasNegativeModelTime(ProcessType process, double theta, double tau)
{
    // The lag counts only for a self-regulating process; for an integrating process a negative lag
    // is ignored.
    return theta < 0 || (process == ProcessType::SelfRegulating && tau < 0);
}

bool HasNegativeModelTime(const MethodInput& input)
{
    return HasNegativeModelTime(input.settings.process, input.Theta, input.Tau);
}

} // namespace morvex
