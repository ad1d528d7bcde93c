#include "database/OwnMethodEstimate.h"

#include <gtest/gtest.h>

using namespace morvex;

namespace {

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

TEST(OwnMethodEstimate, RefusesWhileTheTablesOfItsCaseAreNotGenerated)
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
    EXPECT_FALSE(outcome.estimate);
    EXPECT_EQ(outcome.refusal, "The tuning database tables for this controller (PID_int_load) "
                               "are not available yet.");

    // The proportional-only set-point case has its gain and MV tables but not its PV table yet.
    const ControllerForm proportional{AlgorithmType::Parallel, ActionBasis::OnError,
                                      ActionBasis::OnPV, ActionsIncluded::Ponly};
    const EstimateOutcome refused = OwnMethodEstimate(
        database, Settings(ProcessType::SelfRegulating, proportional, DisturbanceType::ChangeSP),
        {1, 0.375, 1, 0}, SearchLimits{});
    EXPECT_FALSE(refused.estimate);
    EXPECT_NE(refused.refusal.find("(P_SP)"), std::string::npos);
}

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
