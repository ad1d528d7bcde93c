#pragma once
// The closed-loop time constant λ that the IMC method suggests for a process model.
#include "model/Settings.h"

#include <optional>
#include <string_view>

namespace morvex {

// `Full` chooses the formula by the whole controller form; `ProportionalIntegral` is the form
// the PI item suggests for, which looks only at the proportional basis.
enum class LambdaRule { Full, ProportionalIntegral };

struct LambdaInputs {
    ControllerForm form;
    std::string_view tauText;
    std::string_view thetaText;
    std::string_view aText; // coefficient a of the series form
};

// λ in minutes to three significant figures, or no suggestion: an empty lag or deadtime text,
// or a formula that would divide by a zero lag.
std::optional<double> LambdaSuggestion(LambdaRule rule, const LambdaInputs& inputs);

} // namespace morvex
