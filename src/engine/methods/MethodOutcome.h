#pragma once
// The published tuning methods (Ziegler-Nichols closed and open loop, Cohen-Coon, Smith-Murrill,
// IMC) as pure functions: each takes a MethodInput and gives a MethodOutcome.
//
// A method's checks depend only on the model and the settings, and a Yes to a question only goes
// on, so the whole dialogue is known before the first box is shown: the questions in the order
// they are asked, then either the refusal that ends the request or the tuning. A request runs it
// like this (see PublishedMethod.h for the one call that picks the checked method):
//
//     const MethodOutcome outcome = CohenCoonEstimate(input);
//     for (const std::string& question : outcome.questions)  // "Morvex", no icon, Yes the default;
//         if (!askYes("Morvex", question)) return;             // No ends the request silently
//     if (const auto* refusal = std::get_if<MethodRefusal>(&outcome.end))
//         return inform("Morvex failure", refusal->text);      // information icon, OK
//     result = std::get<TuningResult>(outcome.end);
//
// Message texts keep their lines joined by '\r', an empty line being "\r\r".
#include "engine/TuningResult.h"
#include "model/Settings.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace morvex {

struct MethodInput {
    TuningSettings settings;
    double Kp = 0; // per minute for an integrating process; never 0
    double Theta = 0; // deadtime, minutes
    double Tau = 0; // lag, minutes; never 0 for a self-regulating process
    double Ts = 0; // scan interval, seconds
    std::optional<double> Lambda; // IMC closed-loop time constant, minutes; empty for an empty box
};

struct MethodRefusal {
    std::string text;
};

struct MethodOutcome {
    std::vector<std::string> questions;
    std::variant<TuningResult, MethodRefusal> end;
};

} // namespace morvex
