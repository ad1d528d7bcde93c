/*
 * Checks OwnMethodEstimate for integrating processes against fixed results for each controller
 * form and disturbance, with an empty database and default search limits. Load changes must give
 * an MV overshoot of 15 and no PV estimate, and set-point changes the reverse. A second test
 * covers zero effective deadtime, where Kc and Ti come from the limits of the search.
 */
#include "database/OwnMethodEstimate.h"

#include <gtest/gtest.h>

#include <optional>

using namespace morvex;

namespace {

constexpr auto E = ActionBasis::OnError;
constexpr auto PV = ActionBasis::OnPV;
// Marks an overshoot that the case's disturbance must not produce.
constexpr std::optional<double> none;

struct Case {
    const char* name;
    ControllerForm controller;
    DisturbanceType disturbance;
    EstimateInput input; // Kp, θ, τ (unused), ts
    double kc, ti, td;
    std::optional<double> mv, pv;
};

const ControllerForm idealPIDonPV{AlgorithmType::NonInteractive, PV, PV, ActionsIncluded::PID};

const Case cases[] = {
    {"ideal PID, P and D on PV", idealPIDonPV, DisturbanceType::ChangeSP, {0.1, 1, 0, 6},
     11.1489, 2.48927, 0.398755, none, 3.35486},
    {"zero deadtime", idealPIDonPV, DisturbanceType::ChangeSP, {0.1, 0, 0, 0.6},
     814.09125, 0.0181174, 0.00122548, none, 3.3458},
    {"unit gain, analog", idealPIDonPV, DisturbanceType::ChangeSP, {1, 1, 0, 0},
     1.2918, 2.3081, 0.3865, none, 3.3458},
    {"unit gain, zero deadtime", idealPIDonPV, DisturbanceType::ChangeSP, {1, 0, 0, 6},
     8.14091, 0.181174, 0.0122548, none, 3.3458},
    {"halved gain doubles Kc only", idealPIDonPV, DisturbanceType::ChangeSP, {0.5, 0, 0, 6},
     16.28182, 0.181174, 0.0122548, none, 3.3458},
    {"parallel as ideal", {AlgorithmType::Parallel, PV, PV, ActionsIncluded::PID},
     DisturbanceType::ChangeSP, {1, 1, 0, 0}, 1.2918, 2.3081, 0.3865, none, 3.3458},
    {"P and D on error, overshoot below zero unclamped",
     {AlgorithmType::NonInteractive, E, E, ActionsIncluded::PID}, DisturbanceType::ChangeSP,
     {1, 0.1, 0, 60}, 60 * 0.019031 / (0.1 + 1.496), 2.513 * (0.1 + 0.83226),
     0.37389 * (0.1 + 0.27386), none, -11.484},
    {"series PID load", {AlgorithmType::Interactive, E, PV, ActionsIncluded::PID},
     DisturbanceType::ChangeLoad, {1, 1, 0, 0}, 0.592998, 6.5639275, 0.7960594, 15, none},
    {"PI load", {AlgorithmType::Interactive, PV, PV, ActionsIncluded::PI},
     DisturbanceType::ChangeLoad, {1, 1, 0, 0}, 0.461022, 15.465135, 0, 15, none},
    {"PI set point, either D basis", {AlgorithmType::NonInteractive, PV, E, ActionsIncluded::PI},
     DisturbanceType::ChangeSP, {1, 2, 0, 0}, 0.72492 / 2, 6.768, 0, none, 2.7808},
    {"P only load", {AlgorithmType::NonInteractive, PV, PV, ActionsIncluded::Ponly},
     DisturbanceType::ChangeLoad, {0.05, 2, 0, 30}, 5.58055, 0, 0, 15, none},
    {"P only set point", {AlgorithmType::Parallel, E, PV, ActionsIncluded::Ponly},
     DisturbanceType::ChangeSP, {1, 1, 0, 0}, 0.523842, 0, 0, none, 5.7399},
};

// The tolerance is relative, 5e-6 of the expected value, so an expected 0 (Ti or Td of P only, or
// Td of PI) must come out as exactly 0.
void ExpectClose(double actual, double expected, const char* what, const char* name)
{
    EXPECT_NEAR(actual, expected, 5e-6 * std::abs(expected)) << what << " of " << name;
}

} // namespace

TEST(IntegratingEstimate, AppliesTheCorrelationsOfItsCase)
{
    for (const Case& c : cases) {
        TuningSettings settings;
        settings.process = ProcessType::Integrating;
        settings.controller = c.controller;
        settings.disturbance = c.disturbance;
        // The test expects an estimate even from an empty database.
        TuningDatabase database;
        const EstimateOutcome outcome = OwnMethodEstimate(database, settings, c.input, {});
        ASSERT_TRUE(outcome.estimate) << c.name;
        const TuningEstimate& estimate = *outcome.estimate;
        ExpectClose(estimate.tuning.TuningKc, c.kc, "Kc", c.name);
        ExpectClose(estimate.tuning.TuningTi, c.ti, "Ti", c.name);
        ExpectClose(estimate.tuning.TuningTd, c.td, "Td", c.name);
        // Comparing the optionals checks both presence and the exact MV value of 15.
        EXPECT_EQ(estimate.overshoots.MV, c.mv) << c.name;
        // Presence is asserted first, so the dereference below runs only when there is a value.
        ASSERT_EQ(estimate.overshoots.PV.has_value(), c.pv.has_value()) << c.name;
        if (c.pv) {
            ExpectClose(*estimate.overshoots.PV, *c.pv, "PV overshoot", c.name);
        }
    }
}

TEST(IntegratingEstimate, ZeroEffectiveDeadtimeTakesTheLimitsOfTheSearch)
{
    TuningSettings settings;
    settings.process = ProcessType::Integrating;
    settings.controller = idealPIDonPV;
    SearchLimits limits;
    limits.KcMax = 500;
    limits.TiMin = 0.002;
    TuningDatabase database;
    // With θ = 0 and ts = 0, Kc takes KcMax 500 and Ti takes TiMin 0.002 exactly. A ts of 0.6
    // alone, as in the zero-deadtime case above, still gives a finite Kc.
    const EstimateOutcome outcome = OwnMethodEstimate(database, settings, {1, 0, 0, 0}, limits);
    ASSERT_TRUE(outcome.estimate);
    EXPECT_EQ(outcome.estimate->tuning.TuningKc, 500);
    EXPECT_EQ(outcome.estimate->tuning.TuningTi, 0.002);
    EXPECT_EQ(outcome.estimate->tuning.TuningTd, 0);
    EXPECT_EQ(outcome.estimate->overshoots.PV, 3.3458);
}
