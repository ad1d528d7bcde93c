/*
 * Tunes by the Ziegler-Nichols closed-loop rules. The method's checks run first, and unless they
 * end in a refusal, the ultimate gain and period of the model are found and scaled by fixed
 * fractions for PID, PI or proportional only. A self-regulating model gets its ultimate point from
 * the frequency search on θ and τ. An integrating model gets it from a closed form. Only the end
 * result is written into the outcome, so the checks' messages stay with it.
 */
#include "engine/methods/MethodChecks.h"
#include "engine/methods/UltimateFrequencySearch.h"
#include "engine/methods/ZieglerNichols.h"

namespace morvex {
namespace {

constexpr double kPi = 3.141592654;
constexpr double kTwoPi = 6.283185308;

struct UltimatePoint {
    double Ku = 0; // gain units
    double Pu = 0; // minutes
};

// An integrating model lags 90° from the integrator plus θω from the deadtime, so the crossover is
// at ω = π/(2θ) and Pu = 2π/ω = 4θ. The amplitude ratio there is Kp/ω, giving Ku = π/(2θKp). For
// example, θ = 2 and Kp = 0.5 give Pu = 8 and Ku ≈ 1.571.
UltimatePoint UltimatePointOf(const MethodInput& input)
{
    if (input.settings.process == ProcessType::Integrating) // the integrator adds 90° of lag
        return {(kPi / 2) / (input.Theta * input.Kp), 4 * input.Theta};
    // The search returns Ku·Kp, so dividing by Kp yields Ku. Its ω is in radians per minute, so
    // 2π/ω is the period in minutes.
    const UltimateFrequency ultimate = UltimateFrequencySearch(input.Theta, input.Tau);
    return {ultimate.gainTimesKp / input.Kp, kTwoPi / ultimate.omega};
}

// Example with Ku = 4 and Pu = 10: PID gives Kc = 2.4, Ti = 5, Td = 1.25; PI gives Kc = 1.8, Ti =
// 8.33; P only gives Kc = 2.
TuningResult FromUltimatePoint(ActionsIncluded actions, UltimatePoint point)
{
    switch (actions) {
    case ActionsIncluded::PID:
        return {.TuningKc = 0.6 * point.Ku, .TuningTi = 0.5 * point.Pu, .TuningTd = 0.125 * point.Pu};
    case ActionsIncluded::PI:
        return {.TuningKc = 0.45 * point.Ku, .TuningTi = 0.833 * point.Pu, .TuningTd = 0};
    default: // proportional only; integral only is refused before
        return {.TuningKc = 0.5 * point.Ku, .TuningTi = 0, .TuningTd = 0};
    }
}

} // namespace

MethodOutcome ZieglerNicholsClosedEstimate(const MethodInput& input)
{
    const TuningSettings& settings = input.settings;
    using enum CheckEnd;
    // The zero-deadtime refusal also keeps UltimatePointOf from dividing by θ, both in the
    // integrating closed form and in the search's π/(2θ).
    MethodOutcome outcome = Checked({
        {HasNegativeModelTime(input), Refuses, kNegativeTimesRefusal},
        {input.Theta == 0, Refuses,
            "Ziegler-Nichols closed loop cannot be used\r"
            "if the deadtime is zero, since a sustained\r"
            "oscillation would require infinite controller\r"
            "gain."},
        {settings.controller.algorithm == AlgorithmType::NonInteractive, Asks,
            "Since Ziegler-Nichols assumes the 'interactive'\r"
            "controller. It should not be used for the\r"
            "'ideal' type."},
        {settings.controller.actions == ActionsIncluded::Ionly, Refuses, kZieglerNicholsIntegralOnlyRefusal},
        {settings.disturbance == DisturbanceType::ChangeSP, Asks,
            "Since the Ziegler-Nichols method assumes load changes\r"
            "it should not be used for SP changes."},
        // Seconds against minutes: the scan interval above a hundredth of the deadtime.
        {input.Ts > 0.6 * input.Theta, Asks,
            "The formulae for the derivation of Ziegler-Nichols\r"
            "tuning assumes analog control. The result\r"
            "will be unreliable unless the scan interval\r"
            "is much less than the process time constants."},
    });
    if (!IsRefused(outcome))
        outcome.end = FromUltimatePoint(settings.controller.actions, UltimatePointOf(input));
    return outcome;
}

} // namespace morvex
