/*
 * Tunes by the Ziegler-Nichols reaction-curve rules. When the checks do not end in a refusal, a
 * zero deadtime gets the unbounded-gain tuning. Any other deadtime scales τ/(Kp·θ) by fixed
 * factors and sets Ti and Td from θ alone.
 */
#include "engine/methods/MethodChecks.h"
#include "engine/methods/ZieglerNichols.h"

namespace morvex {
namespace {

// The reaction-curve rules; an integrating process has no lag to scale the gain with.
TuningResult FromReactionCurve(const MethodInput& input)
{
    const double theta = input.Theta;
    // Example with τ = 5, Kp = 2, θ = 1: gain is 2.5, so PID gives Kc = 3, Ti = 2, Td = 0.5; PI
    // gives Kc = 2.25, Ti ≈ 3.33; P only gives Kc = 2.5. An integrating model puts 1 in place of
    // τ, giving a gain of 1/(Kp·θ).
    const double lag = input.settings.process == ProcessType::SelfRegulating ? input.Tau : 1;
    const double gain = lag / (input.Kp * theta);
    switch (input.settings.controller.actions) {
    case ActionsIncluded::PID:
        return {.TuningKc = 1.2 * gain, .TuningTi = 2 * theta, .TuningTd = 0.5 * theta};
    case ActionsIncluded::PI:
        return {.TuningKc = 0.9 * gain, .TuningTi = theta / 0.3, .TuningTd = 0};
    default: // proportional only; integral only is refused before
        return {.TuningKc = gain, .TuningTi = 0, .TuningTd = 0};
    }
}

} // namespace

MethodOutcome ZieglerNicholsOpenEstimate(const MethodInput& input)
{
    const TuningSettings& settings = input.settings;
    using enum CheckEnd;
    MethodOutcome outcome = Checked({
        {HasNegativeModelTime(input), Refuses, kNegativeTimesRefusal},
        {settings.controller.algorithm == AlgorithmType::NonInteractive, Asks,
            "Since Ziegler-Nichols assumes the 'interactive'\r"
            "controller. It should not be used for the 'ideal'\r"
            "type."},
        {settings.controller.actions == ActionsIncluded::Ionly, Refuses, kZieglerNicholsIntegralOnlyRefusal},
        {settings.disturbance == DisturbanceType::ChangeSP, Asks,
            "Since the Ziegler-Nichols method assumes load\r"
            "changes it should not be used for SP changes."},
    });
    // A zero deadtime would divide by zero in the reaction-curve gain, so it is answered before
    // FromReactionCurve is reached.
    if (!IsRefused(outcome))
        outcome.end = input.Theta == 0 ? kUnboundedGainTuning : FromReactionCurve(input);
    return outcome;
}

} // namespace morvex
