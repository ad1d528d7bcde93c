#pragma once
// What the methods share: their checks run in order as a table, pieces of their messages, and
// the tuning of a zero deadtime.
#include "engine/methods/MethodOutcome.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace morvex {

enum class CheckEnd { Asks, Refuses };

// One check of a method: when it holds, it asks its question (its own lines; the offer to go on
// is added) or refuses with its text.
struct MethodCheck {
    bool holds;
    CheckEnd end;
    std::string text;
};

// The questions of the checks that hold, in order, up to the first refusal that holds. Without a
// refusal the outcome ends with an empty tuning for the method to fill.
MethodOutcome Checked(std::initializer_list<MethodCheck> checks);

bool IsRefused(const MethodOutcome& outcome);

MethodOutcome Refused(MethodOutcome outcome, std::string text);

// "The deadtime-to-lag ratio of 1.5 exceeds" and the method's line on its maximum; the ratio is
// shown to three significant figures.
std::string DeadtimeToLagRatioLines(double ratio, std::string_view maximumLine);

// A reaction-curve rule with no deadtime: the gain is unbounded and both times are 0.
inline constexpr TuningResult kUnboundedGainTuning {
    .TuningKc = 0, .KcIsMaximum = true, .TuningTi = 0, .TuningTd = 0};

// The key filters admit no minus sign, but a pasted text can bring one; no formula is meant for a
// negative time, and some would divide by zero or turn the gain's sign. Checked before anything
// is asked.
bool HasNegativeModelTime(ProcessType process, double theta, double tau);
bool HasNegativeModelTime(const MethodInput& input);
inline constexpr const char* kNegativeTimesRefusal = "Deadtime and lag cannot be negative.";

} // namespace morvex
