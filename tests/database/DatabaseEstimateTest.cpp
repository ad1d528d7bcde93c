#include "database/DatabaseEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace morvex;

namespace {

// The cells of the series load-change case that its worked examples read; every other cell
// holds 1 so that no lookup meets an empty cell.
TuningDatabase SeriesLoadFixture()
{
    TuningDatabase database;
    for (DatabaseTable* table : {&database.KcTable, &database.TiTable, &database.TdTable,
                                 &database.MVovershootTable, &database.PVovershootTable})
        for (int row = 1; row <= DatabaseRowCount; ++row)
            for (int column = 1; column <= DatabaseColumnCount; ++column)
                table->store(row, column, 1);
    const struct {
        DatabaseTable& table;
        int row, column;
        double value;
    } cells[] = {
        {database.KcTable, 1, 1, 49},          {database.KcTable, 1, 2, 2.68},
        {database.KcTable, 8, 1, 1.71},        {database.KcTable, 9, 1, 1.47},
        {database.KcTable, 46, 1, 0.28},       {database.KcTable, 47, 1, 0.225},
        {database.TiTable, 8, 1, 0.549},       {database.TiTable, 9, 1, 0.556},
        {database.TdTable, 8, 1, 0.231},       {database.TdTable, 9, 1, 0.268},
        {database.MVovershootTable, 8, 1, 15}, {database.MVovershootTable, 9, 1, 15},
    };
    for (const auto& cell : cells)
        cell.table.store(cell.row, cell.column, cell.value);
    return database;
}

} // namespace

TEST(DatabaseEstimate, InterpolatesTheCellsAroundTheProcessRatios)
{
    const TuningDatabase database = SeriesLoadFixture();
    struct Case {
        double Kp, theta, tau, ts;
        double kc, ti, td, mv;
    } const cases[] = {
        // Halfway between the rows of θ/τ = 0.35 and 0.4: the gain is their geometric mean.
        {1, 0.375, 1, 0, std::sqrt(1.71 * 1.47), 0.5525, 0.2495, 15},
        {2, 0.75, 2, 0, std::sqrt(1.71 * 1.47) / 2, 2 * 0.5525, 2 * 0.2495, 15},
        // Beyond θ/τ = 10 the last interval continues.
        {1, 12, 1, 0, 0.225 * std::cbrt(0.225 / 0.28), 1, 1, 1},
        // A scan interval of an eighth of the lag on the row of zero deadtime.
        {1, 0, 1, 7.5, std::sqrt(49 * 2.68), 1, 1, 1},
    };
    for (const Case& c : cases) {
        const auto estimate = DatabaseEstimate(database, ActionsIncluded::PID,
                                                  DisturbanceType::ChangeLoad,
                                                  {c.Kp, c.theta, c.tau, c.ts}, SearchLimits{});
        ASSERT_TRUE(estimate) << "θ = " << c.theta;
        EXPECT_NEAR(estimate->tuning.TuningKc, c.kc, 1e-9 * c.kc) << "θ = " << c.theta;
        EXPECT_NEAR(estimate->tuning.TuningTi, c.ti, 1e-12) << "θ = " << c.theta;
        EXPECT_NEAR(estimate->tuning.TuningTd, c.td, 1e-12) << "θ = " << c.theta;
        EXPECT_NEAR(estimate->overshoots.MV.value(), c.mv, 1e-12) << "θ = " << c.theta;
        EXPECT_FALSE(estimate->overshoots.PV) << "no PV overshoot after a load change";
    }
}

TEST(DatabaseEstimate, EstimatesOnlyWhatTheActionsUse)
{
    const TuningDatabase database = SeriesLoadFixture();
    const EstimateInput input{1, 0.375, 1, 0};
    struct Case {
        ActionsIncluded actions;
        bool kc, ti, td;
    } const cases[] = {
        {ActionsIncluded::PID, true, true, true},
        {ActionsIncluded::PI, true, true, false},
        {ActionsIncluded::Ponly, true, false, false},
        {ActionsIncluded::Ionly, false, true, false},
    };
    for (const Case& c : cases) {
        const auto estimate = DatabaseEstimate(database, c.actions, DisturbanceType::ChangeSP,
                                                  input, SearchLimits{});
        ASSERT_TRUE(estimate);
        EXPECT_EQ(estimate->tuning.TuningKc != 0, c.kc);
        EXPECT_EQ(estimate->tuning.TuningTi != 0, c.ti);
        EXPECT_EQ(estimate->tuning.TuningTd != 0, c.td);
        EXPECT_TRUE(estimate->overshoots.MV);
        EXPECT_EQ(estimate->overshoots.PV, 1) << "a set-point change estimates PV";
    }
}

TEST(DatabaseEstimate, AGainBeyondTheRangeOfADoubleTakesTheLimitOfTheSearchOnItsSide)
{
    // In the fixture the gain falls from 0.28 to 0.225 between θ/τ = 4 and 10, so its
    // extrapolation to θ/τ = 30,000 is e^-1094, below the smallest double. The steep variant
    // rises from 1 to 1e300, so far beyond the grid its extrapolation exceeds the largest.
    TuningDatabase steep = SeriesLoadFixture();
    steep.KcTable.store(46, 1, 1);
    steep.KcTable.store(47, 1, 1e300);
    SearchLimits limits;
    limits.KcMax = 777;
    limits.KcMin = 0.0007;
    struct Case {
        bool steep;
        double Kp, theta;
        double kc;
    } const cases[] = {
        {true, 1, 10, 1e300},      // on the grid: the cell itself
        {true, 1, 20, 777},        // exp overflows
        {true, 1e-10, 10.1, 777},  // exp stays finite, the division by Kp overflows
        {true, -1, 20, 777},       // the copy of the limit whatever the sign of Kp
        {false, 1, 30000, 0.0007}, // exp underflows to 0
        {false, 1e300, 10, 0.225e-300}, // small but not 0: the gain itself
        {false, 1e300, 4000, 0.0007},   // the division by Kp underflows
    };
    for (const Case& c : cases) {
        const auto estimate = DatabaseEstimate(c.steep ? steep : SeriesLoadFixture(), ActionsIncluded::PID,
                                               DisturbanceType::ChangeLoad, {c.Kp, c.theta, 1, 0}, limits);
        ASSERT_TRUE(estimate);
        EXPECT_NEAR(estimate->tuning.TuningKc, c.kc, 1e-9 * c.kc) << "θ = " << c.theta;
    }
}
