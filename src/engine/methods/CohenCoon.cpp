/*
 * Computes Cohen-Coon tuning from the deadtime-to-lag ratio once a table of checks has either
 * refused the request or collected its questions. CohenCoonEstimate runs the checks in order
 * through Checked, and only an outcome that is not refused gets a tuning. A zero deadtime gets the
 * unbounded-gain result; any other deadtime gets FromRatio's formulas for the chosen actions.
 */
#include "engine/methods/CohenCoon.h"

#include "engine/methods/MethodChecks.h"

namespace morvex {
namespace {

// With r = θ/τ: the divisors 0.54 + 0.33r, 0.27 + 0.6r and 1.35 + 0.25r are at least 0.27. A zero
// deadtime, whose gain is unbounded, does not come here.
TuningResult FromRatio(const MethodInput& input)
{
    const double theta = input.Theta;
    // Theta is nonzero here, so inverseR is finite; θ = 2 and τ = 4 give r = 0.5 and inverseR = 2.
    const double r = theta / input.Tau;
    const double inverseR = input.Tau / theta;
    const double inverseKp = 1 / input.Kp;
    switch (input.settings.controller.actions) {
    case ActionsIncluded::PID:
        // With Kp = 1, θ = 2 and τ = 4, the shared factor 1.35 + 0.125 = 1.475 gives Kc = 2 ×
        // 1.475 = 2.95, Ti = 2 × 1.475 / 0.705 ≈ 4.18 and Td = 1 / 1.475 ≈ 0.678.
        return {.TuningKc = inverseKp * inverseR * (1.35 + 0.25 * r),
            .TuningTi = theta * (1.35 + 0.25 * r) / (0.54 + 0.33 * r),
            .TuningTd = 0.5 * theta / (1.35 + 0.25 * r)};
    case ActionsIncluded::PI:
        return {.TuningKc = inverseKp * inverseR * (0.9 + 0.083 * r),
            .TuningTi = theta * (0.9 + 0.083 * r) / (0.27 + 0.6 * r),
            .TuningTd = 0};
    default: // proportional only; integral only is refused before
        return {.TuningKc = inverseKp * inverseR * (1.03 + 0.35 * r), .TuningTi = 0, .TuningTd = 0};
    }
}

} // namespace

MethodOutcome CohenCoonEstimate(const MethodInput& input)
{
    const TuningSettings& settings = input.settings;
    // The ratio message is built only when this check holds, so a ratio at or below 1 never
    // formats text that would not be shown.
    const bool ratioAboveOne = input.Theta > input.Tau;
    using enum CheckEnd;
    // The first refusal that holds ends the table but keeps the questions gathered before it. An
    // integral-only request with a ratio above 1 is therefore asked about the ratio and then
    // refused.
    MethodOutcome outcome = Checked({
        {HasNegativeModelTime(input), Refuses, kNegativeTimesRefusal},
        {settings.process == ProcessType::Integrating, Refuses,
            "Cohen-Coon cannot tune a controller\r"
            "on an integrating process."},
        {ratioAboveOne, Asks,
            ratioAboveOne
                ? DeadtimeToLagRatioLines(input.Theta / input.Tau, "the maximum of 1 for Cohen-Coon.")
                : ""},
        {settings.controller.algorithm == AlgorithmType::Interactive, Asks,
            "Since Cohen-Coon assumes the 'ideal'\r"
            "controller. It should not be used for the\r"
            "'interactive' type."},
        {settings.controller.proportional == ActionBasis::OnPV, Asks,
            "Cohen-Coon assumes a 'proportional on error'\r"
            "controller. It should not be used for the\r"
            "'proportional on PV' type."},
        {settings.controller.actions == ActionsIncluded::Ionly, Refuses,
            "Cohen-Coon cannot tune an\r"
            "'integral only' controller."},
        {settings.disturbance == DisturbanceType::ChangeLoad, Asks,
            "Since the Cohen-Coon method assumes SP changes\r"
            "it should not be used for load changes."},
    });
    if (!IsRefused(outcome))
        outcome.end = input.Theta == 0 ? kUnboundedGainTuning : FromRatio(input);
    return outcome;
}

} // namespace morvex
