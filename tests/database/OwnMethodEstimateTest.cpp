/*
 * Tests OwnMethodEstimate against one TuningDatabase that both requests in the first test share.
 * An integrating request runs first and leaves its coefficients in row 1. A self-regulating
 * request on the same database must then base its estimate only on the tables its own loader
 * writes. A second test checks that a form with no loader gives no estimate and a fixed refusal
 * text.
 */
#include "database/OwnMethodEstimate.h"

#include <gtest/gtest.h>

using namespace morvex;

namespace {

// Sets only the process, controller and disturbance; every other field of TuningSettings keeps its
// default.
TuningSettings Settings(ProcessType process, ControllerForm controller, DisturbanceType disturbance)
{
    TuningSettings settings;
    settings.process = process;
    settings.controller = controller;
    settings.disturbance = disturbance;
    return settings;
}

const ControllerForm seriesPID{AlgorithmType::Interactive, ActionBasis::OnPV, ActionBasis::OnPV,
                               ActionsIncluded::PID};

} // namespace

// The expected Kc, Ti and Td come from the self-regulating load-change tables. The earlier
// integrating call on the same database must not change them.
TEST(OwnMethodEstimate, ReadsOnlyTheTablesItsOwnLoaderHasJustWritten)
{
    TuningDatabase database;
    // An integrating request leaves its coefficients in row 1; they must not pass for tables.
    const EstimateOutcome integrating = OwnMethodEstimate(
        database, Settings(ProcessType::Integrating, seriesPID, DisturbanceType::ChangeLoad),
        {1, 1, 0, 0}, SearchLimits{});
    ASSERT_TRUE(integrating.estimate);

    const EstimateOutcome outcome = OwnMethodEstimate(
        database, Settings(ProcessType::SelfRegulating, seriesPID, DisturbanceType::ChangeLoad),
        {1, 0, 1, 0}, SearchLimits{});
    ASSERT_TRUE(outcome.estimate);
    EXPECT_DOUBLE_EQ(outcome.estimate->tuning.TuningKc, 49);
    EXPECT_NEAR(outcome.estimate->tuning.TuningTi, 0.0376, 1e-12);
    EXPECT_NEAR(outcome.estimate->tuning.TuningTd, 0.00856, 1e-12);
}

// Ionly has no integrating loader in the choice table, so no estimate is produced and the refusal
// explains why.
TEST(OwnMethodEstimate, RefusesACaseThatNoLoaderServes)
{
    const ControllerForm integralOnly{AlgorithmType::NonInteractive, ActionBasis::OnPV,
                                      ActionBasis::OnPV, ActionsIncluded::Ionly};
    TuningDatabase database;
    const EstimateOutcome outcome = OwnMethodEstimate(
        database, Settings(ProcessType::Integrating, integralOnly, DisturbanceType::ChangeSP),
        {1, 1, 0, 0}, SearchLimits{});
    EXPECT_FALSE(outcome.estimate);
    EXPECT_EQ(outcome.refusal, "The tuning database has no tables for this controller.");
}
