/*
 * Checks the two helpers that add to a penalty passed by reference. AddOvershootPenalties charges
 * MV and PV measures that exceed their limits for the given process and disturbance, and
 * AddRangePenalties charges constants outside SearchLimits, testing only those that the included
 * actions use.
 */
#include "model/RunPenalties.h"

#include <gtest/gtest.h>

using namespace morvex;

namespace {

// MV measure 2 and PV measure 3 against the limits 1.5 and 2.5: each excess of 0.5 costs 500000.
TEST(RunPenalties, HoldEachProcessAndDisturbanceToItsOvershootLimits)
{
    struct Case {
        ProcessType process;
        DisturbanceType disturbance;
        double penalty;
    };
    // Only a set-point step on a self-regulating process charges both excesses; each of the other
    // three combinations charges a single 0.5 excess.
    const Case cases[] = {
        {ProcessType::SelfRegulating, DisturbanceType::ChangeSP, 1000000},
        {ProcessType::SelfRegulating, DisturbanceType::ChangeLoad, 500000},
        {ProcessType::Integrating, DisturbanceType::ChangeSP, 500000},
        {ProcessType::Integrating, DisturbanceType::ChangeLoad, 500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.process) * 2 + static_cast<int>(c.disturbance));
        double penalty = 7;
        AddOvershootPenalties(penalty, c.process, c.disturbance, 2, 3, 1.5, 2.5);
        EXPECT_DOUBLE_EQ(penalty, 7 + c.penalty);
        penalty = 0;
        AddOvershootPenalties(penalty, c.process, c.disturbance, 1.5, 2.5, 1.5, 2.5);
        EXPECT_EQ(penalty, 0) << "a measure at its limit is not charged";
    }
}

TEST(RunPenalties, ChargeConstantsOutsideTheSearchRangeByTheActionsIncluded)
{
    struct Case {
        const char* name;
        ActionsIncluded actions;
        double Kc, Ti, Td;
        double penalty;
    };
    SearchLimits limits;
    limits.KcMin = 0.5;
    limits.KcMax = 10;
    limits.TiMin = 1;
    limits.TiMax = 20;
    limits.TdMin = 0.1;
    limits.TdMax = 5;
    // Each unit outside a limit costs one million. In the second row, Kc 0.25 below 0.5 costs
    // 250000, Ti 21 above 20 costs 1e6, Td 20.1 above 5 costs 15.1e6, and Td above 0.95 * 21 =
    // 19.95 costs another 150000.
    const Case cases[] = {
        {"PID on the limits, Td = 0.95 Ti", ActionsIncluded::PID, 0.5, 1, 0.95, 0},
        {"PID: Kc below, Ti above, Td above 0.95 Ti", ActionsIncluded::PID, 0.25, 21, 20.1, 250000 + 1e6 + 15100000 + 150000},
        {"PID: Kc above, Ti below, Td below", ActionsIncluded::PID, 12, 0.5, 0.05, 2e6 + 500000 + 50000},
        {"PI: Td not tested", ActionsIncluded::PI, 11, 0.5, 99, 1e6 + 500000},
        {"P only: Ti and Td not tested", ActionsIncluded::Ponly, 0.25, 0.5, 99, 250000},
        {"I only: Kc and Td not tested", ActionsIncluded::Ionly, 99, 25, 99, 5e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double penalty = 0;
        AddRangePenalties(penalty, c.actions, c.Kc, c.Ti, c.Td, limits);
        EXPECT_NEAR(penalty, c.penalty, 1e-6);
    }
}

} // namespace
