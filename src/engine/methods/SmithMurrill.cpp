/*
 * Computes Lopez, Miller, Smith and Murrill tuning from the coefficient row that matches the
 * criterion, the actions and the disturbance. SmithMurrillEstimate runs its checks first and
 * returns at once on a refusal. It then refuses a combination that has no row, gives the
 * unbounded-gain tuning for a zero deadtime, and otherwise lets FromRow apply the row's power
 * laws. FromRow refuses when the set-point formula for Ti has no positive divisor.
 */
#include "engine/methods/SmithMurrill.h"

#include "engine/methods/MethodChecks.h"
#include "engine/methods/SmithMurrillCoefficients.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace morvex {
namespace {

const SmithMurrillRow* RowFor(const TuningSettings& settings)
{
    const auto rows = SmithMurrillCoefficients();
    // The first matching row wins, and a row without a disturbance matches both disturbance types.
    const auto found = std::ranges::find_if(rows, [&settings](const SmithMurrillRow& row) {
        return row.criterion == settings.criterion && row.actions == settings.controller.actions
            && (!row.disturbance || *row.disturbance == settings.disturbance);
    });
    return found == rows.end() ? nullptr : &*found;
}

std::string NoCoefficientsRefusal(std::optional<TuningCriterion> criterion)
{
    // An empty criterion is read as ITSE, which falls to the default and throws. Only the four
    // criteria named here have a refusal text.
    switch (criterion.value_or(TuningCriterion::ITSE)) {
    case TuningCriterion::QuarterDecay:
        return "Because there is not a unique combination of tuning\r"
               "constants that give quarter decay the Lopez, Miller,\r"
               "Smith and Murrill method can only be applied to\r"
               "'proportional only' controllers using this crterion.";
    case TuningCriterion::ISE:
        return "Lopez, Miller, Smith and Murrill coefficients for ISE\r"
               "criterion not available for a SP change.";
    case TuningCriterion::IAE:
        return "Lopez, Miller, Smith and Murrill coefficients for IAE\r"
               "criterion not available for a SP change using\r"
               "proportional only controller.";
    case TuningCriterion::ITAE:
        return "Lopez, Miller, Smith and Murrill coefficients for ITAE\r"
               "criterion not available for a SP change using\r"
               "proportional only controller.";
    default:
        throw std::invalid_argument("Smith-Murrill is offered only with IAE, ISE, ITAE or quarter decay");
    }
}

std::string NegativeTiRefusal(const SmithMurrillRow& row)
{
    return std::string("Lopez, Miller, Smith and Murrill method\r"
                       "gives a negative value for Ti if the\r"
                       "deadtime-to-lag ratio is greater than ")
        + row.quotedBound;
}

MethodOutcome FromRow(MethodOutcome outcome, const SmithMurrillRow& row, const MethodInput& input)
{
    const double tau = input.Tau;
    const double x = input.Theta / tau;
    // Kc = A·x^(−B)/Kp; with A = B = 1, x = 0.5 and Kp = 2, Kc = 1 × 2 / 2 = 1. A
    // proportional-only row stops after this, with Ti and Td left at 0.
    TuningResult tuning {.TuningKc = row.A * std::pow(x, -row.B) / input.Kp};
    if (row.actions != ActionsIncluded::Ponly) {
        if (row.disturbance == DisturbanceType::ChangeSP) {
            const double denominator = row.C - row.D * x; // at or below 0 beyond the quoted bound
            // Zero is refused along with negative values because τ/0 would be infinite. With C = 1
            // and D = 0.5, x = 2 gives a divisor of 0 and is refused, while x = 1 gives Ti = 2τ.
            if (denominator <= 0)
                return Refused(std::move(outcome), NegativeTiRefusal(row));
            tuning.TuningTi = tau / denominator;
        } else {
            // For a load change Ti = (τ/C)·x^D, which is positive for any positive x and positive
            // C, so this branch has no refusal.
            tuning.TuningTi = (tau / row.C) * std::pow(x, row.D);
        }
    }
    // Only PID rows set Td; PI rows keep the 0 it was initialised with.
    if (row.actions == ActionsIncluded::PID)
        tuning.TuningTd = row.E * tau * std::pow(x, row.F);
    outcome.end = tuning;
    return outcome;
}

} // namespace

MethodOutcome SmithMurrillEstimate(const MethodInput& input)
{
    const TuningSettings& settings = input.settings;
    const bool ratioAboveOne = input.Tau < input.Theta;
    using enum CheckEnd;
    MethodOutcome outcome = Checked({
        {HasNegativeModelTime(input), Refuses, kNegativeTimesRefusal},
        {settings.process == ProcessType::Integrating, Refuses,
            "Lopez, Miller, Smith and Murrill cannot tune a\r"
            "controller on an integrating process."},
        {settings.controller.algorithm == AlgorithmType::Interactive, Asks,
            "Smith, Murrill et al. assumes an 'ideal'\r"
            "controller. It should not be used for the\r"
            "'interactive' type."},
        {settings.controller.actions == ActionsIncluded::Ionly, Refuses,
            "Lopez, Miller, Smith and Murrill cannot tune\r"
            "an 'integral only' controller."},
        {ratioAboveOne, Asks,
            ratioAboveOne ? DeadtimeToLagRatioLines(
                input.Theta / input.Tau, "the maximum of 1 for Smith, Murrill et al.")
                          : ""},
    });
    if (IsRefused(outcome))
        return outcome;
    const SmithMurrillRow* row = RowFor(settings);
    // The questions gathered before this refusal are kept, so they are still asked before it is
    // shown.
    if (row == nullptr)
        return Refused(std::move(outcome), NoCoefficientsRefusal(settings.criterion));
    // This test comes after the row lookup, so a missing combination is refused even with zero
    // deadtime. With x = 0, pow(0, −B) would make Kc infinite.
    if (input.Theta == 0) {
        outcome.end = kUnboundedGainTuning;
        return outcome;
    }
    return FromRow(std::move(outcome), *row, input);
}

} // namespace morvex
