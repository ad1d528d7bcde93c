/*
 * Computes IMC tuning from the model and λ for a self-regulating or an integrating process.
 * IMCEstimate runs its checks through Checked, and an outcome that is not refused takes one of two
 * tuning functions according to the process type. Each function chooses PI, series PID
 * (interactive) or ideal PID from the controller form, so every PID form other than interactive
 * gets the ideal formulas.
 */
#include "engine/methods/IMC.h"

#include "engine/methods/MethodChecks.h"

namespace morvex {
namespace {

TuningResult SelfRegulatingTuning(const MethodInput& input, double lambda)
{
    const double theta = input.Theta;
    const double tau = input.Tau;
    const double inverseKp = 1 / input.Kp;
    const ControllerForm& controller = input.settings.controller;
    // PI uses the lag as Ti; Kp = 2, τ = 4, θ = 1 and λ = 3 give Kc = 0.5 × 4 / 4 = 0.5 and Ti =
    // 4.
    if (controller.actions == ActionsIncluded::PI)
        return {.TuningKc = inverseKp * tau / (theta + lambda), .TuningTi = tau, .TuningTd = 0};
    if (controller.algorithm == AlgorithmType::Interactive)
        return {.TuningKc = inverseKp * tau / (theta + lambda), .TuningTi = tau, .TuningTd = theta / 2};
    // Ideal PID with Kp = 1, τ = 4, θ = 2 and λ = 2 gives Kc = (1 + 4) / 4 = 1.25, Ti = 5 and Td =
    // 8 / 10 = 0.8.
    return {.TuningKc = inverseKp * (theta / 2 + tau) / (theta + lambda),
        .TuningTi = tau + theta / 2,
        .TuningTd = tau * theta / (2 * tau + theta)};
}

TuningResult IntegratingTuning(const MethodInput& input, double lambda)
{
    const double theta = input.Theta;
    const double inverseKp = 1 / input.Kp;
    const ControllerForm& controller = input.settings.controller;
    const auto square = [](double value) { return value * value; };
    // With Kp = 0.5 per minute, θ = 1 and λ = 2, PI gives Kc = 5 × 2 / 9 ≈ 1.11 and Ti = 5.
    if (controller.actions == ActionsIncluded::PI)
        return {.TuningKc = (2 * lambda + theta) * inverseKp / square(theta + lambda),
            .TuningTi = 2 * lambda + theta,
            .TuningTd = 0};
    if (controller.algorithm == AlgorithmType::Interactive)
        return {.TuningKc = (theta / 2 + 2 * lambda) * inverseKp / square(theta / 2 + lambda),
            .TuningTi = 2 * lambda + theta / 2,
            .TuningTd = theta / 2};
    return {.TuningKc = (2 * lambda + theta) * inverseKp / square(theta / 2 + lambda),
        .TuningTi = 2 * lambda + theta,
        .TuningTd = (lambda * theta + theta * theta / 4) / (2 * lambda + theta)};
}

} // namespace

MethodOutcome IMCEstimate(const MethodInput& input)
{
    const ControllerForm& controller = input.settings.controller;
    // An empty box becomes 0 only so that the checks can read it; the "Lambda not defined" refusal
    // stops it before any formula uses it.
    const double lambda = input.Lambda.value_or(0);
    using enum CheckEnd;
    // The proportional-only and integral-only refusals come before the PonPV question, so those
    // controllers are refused without being asked. The zero theta and zero λ refusal guards the
    // divisors theta + λ and theta/2 + λ, which are zero only when both values are zero.
    MethodOutcome outcome = Checked({
        {controller.actions == ActionsIncluded::Ponly, Refuses,
            "Cannot tune a 'proportional only'\r"
            "controller using IMC method."},
        {controller.actions == ActionsIncluded::Ionly, Refuses,
            "Cannot tune an 'integral only'\r"
            "controller using IMC method."},
        {controller.proportional == ActionBasis::OnPV, Asks,
            "IMC method is not designed to tune the\r"
            "'proportional on PV' type of controller."},
        {!input.Lambda, Refuses, "Lambda not defined."},
        {input.Theta == 0 && lambda == 0, Refuses,
            "Cannot have both theta and lambda\r"
            "equal to zero in IMC tuning method."},
        // A negative value could make a denominator zero or turn the gain's sign.
        {HasNegativeModelTime(input) || lambda < 0, Refuses, "Deadtime, lag and lambda cannot be negative."},
    });
    if (!IsRefused(outcome))
        outcome.end = input.settings.process == ProcessType::SelfRegulating
            ? SelfRegulatingTuning(input, lambda)
            : IntegratingTuning(input, lambda);
    return outcome;
}

} // namespace morvex
