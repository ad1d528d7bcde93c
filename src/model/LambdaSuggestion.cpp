/*
 * Picks an IMC λ formula from the controller form and the process lag and deadtime texts.
 * Suggestion parses the texts and chooses the formula, and LambdaSuggestion then drops any result
 * that is not finite. Forms with no formula of their own get the slow 2τ + 2θ.
 */
#include "model/LambdaSuggestion.h"

#include "display/General.h"
#include "display/NumberText.h"

#include <cmath>

namespace morvex {

namespace {

std::optional<double> ProportionalIntegralLambda(double tau, double theta)
{
    // A zero lag would divide θ² by zero, so no suggestion is made.
    if (tau == 0)
        return std::nullopt;
    return SigFig3(0.0575 * theta * theta / tau + 0.83 * tau + 0.09 * theta);
}

double SlowLambda(double tau, double theta)
{
    return SigFig3(2 * tau + 2 * theta);
}

} // namespace

namespace {

std::optional<double> Suggestion(LambdaRule rule, const LambdaInputs& inputs)
{
    if (inputs.tauText.empty() || inputs.thetaText.empty())
        return std::nullopt;
    const double tau = Val(inputs.tauText);
    const double theta = Val(inputs.thetaText);
    const ControllerForm& form = inputs.form;
    const bool onError = form.proportional == ActionBasis::OnError;

    if (rule == LambdaRule::ProportionalIntegral)
        return onError ? ProportionalIntegralLambda(tau, theta) : SlowLambda(tau, theta);

    if (onError && form.actions == ActionsIncluded::PID) {
        if (form.algorithm == AlgorithmType::NonInteractive)
            return SigFig3(0.88 * tau + 0.31 * theta);
        // The a text must equal exactly 0.1; any other a falls through to the slow formula.
        if (form.algorithm == AlgorithmType::Interactive && Val(inputs.aText) == 0.1) {
            const double lambda = SigFig3(0.88 * tau - 0.13 * theta);
            // A long deadtime makes λ negative, which is raised to 0: τ = 1 and θ = 10 give 0.88 −
            // 1.3 = −0.42, so 0.
            return lambda > 0 ? lambda : 0;
        }
    }
    if (onError && form.actions == ActionsIncluded::PI && form.algorithm == AlgorithmType::NonInteractive)
        return ProportionalIntegralLambda(tau, theta);
    return SlowLambda(tau, theta);
}

} // namespace

// Extreme model times give no number to suggest; the request refuses them later.
std::optional<double> LambdaSuggestion(LambdaRule rule, const LambdaInputs& inputs)
{
    const std::optional<double> lambda = Suggestion(rule, inputs);
    if (lambda && !std::isfinite(*lambda))
        return std::nullopt;
    return lambda;
}

} // namespace morvex
