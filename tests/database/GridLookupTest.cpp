/*
 * Checks LocateOnGrid, which turns a θ/τ ratio and a ts/τ ratio into cell indices and weights. It
 * also checks the two interpolations over a table: plain linear, and linear in the logarithm for
 * the gain. Planes sampled at every breakpoint must come back exactly, both inside the grid and
 * beyond it.
 */
#include "database/GridLookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace morvex;

namespace {

// The breakpoints as a user types them, so that each parses to the double a box would give.
const char* const thetaTauBreakpoints[] = {
    "0",   "0.05", "0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.6",
    "0.7", "0.8",  "0.9", "1",    "1.1", "1.2",  "1.3", "1.4",  "1.5", "1.6",  "1.7", "1.8",
    "1.9", "2",    "2.1", "2.2",  "2.3", "2.4",  "2.5", "2.6",  "2.7", "2.8",  "2.9", "3",
    "3.1", "3.2",  "3.3", "3.4",  "3.5", "3.6",  "3.7", "3.8",  "3.9", "4",    "10"};

// A plane over the grid; interpolating its samples must give the plane back everywhere,
// extrapolation included.
double Plane(double x, double y)
{
    return 2 + 3 * x - 4 * y;
}

// Each cell takes cell evaluated at its row's θ/τ breakpoint and its column's ts/τ breakpoint;
// both grids are indexed from 1.
template <typename Cell> DatabaseTable Sampled(Cell cell)
{
    DatabaseTable table;
    for (int row = 1; row <= DatabaseRowCount; ++row)
        for (int column = 1; column <= DatabaseColumnCount; ++column)
            table.store(row, column,
                        cell(TuningDatabase::ThetaTauGrid[row], TuningDatabase::TsTauGrid[column]));
    return table;
}

} // namespace

TEST(GridLookup, ARatioOnABreakpointSelectsItsOwnRowWithFullWeight)
{
    // String r − 1 holds row r's breakpoint. Row 1 is skipped because x = 0 lands in row 2 with
    // weight 0, as the next test shows.
    for (int row = 2; row <= DatabaseRowCount; ++row) {
        const double x = std::stod(thetaTauBreakpoints[row - 1]);
        const GridPoint point = LocateOnGrid(x, 0);
        EXPECT_EQ(point.i, row) << "x = " << x;
        EXPECT_EQ(point.wx, 1) << "x = " << x;
    }
}

TEST(GridLookup, LocatesRatiosInsideAndBeyondTheGrid)
{
    // wx weights row i, the upper end of its interval, and wy weights column j − 1, the lower end.
    // For example, x = 12 gives (12 − 4)/(10 − 4) = 4/3, and y = 0 puts weight 1 on column 1.
    struct Case {
        double x, y;
        int i, j;
        double wx, wy;
    } const cases[] = {
        {0, 0, 2, 2, 0, 1},             // zero deadtime, analog control: row 1, column 1
        {0.375, 0.125, 9, 2, 0.5, 0.5}, // halfway in both directions
        {0.3, 0.25, 7, 2, 1, 0},        // on breakpoints: the interval that ends there
        {12, 1.5, 47, 5, 4.0 / 3, -2},  // beyond both ends: the last intervals continue
        {10, 1, 47, 5, 1, 0},
    };
    for (const Case& c : cases) {
        const GridPoint point = LocateOnGrid(c.x, c.y);
        EXPECT_EQ(point.i, c.i) << "x = " << c.x;
        EXPECT_EQ(point.j, c.j) << "y = " << c.y;
        EXPECT_NEAR(point.wx, c.wx, 1e-12) << "x = " << c.x;
        EXPECT_NEAR(point.wy, c.wy, 1e-12) << "y = " << c.y;
    }
}

TEST(GridLookup, InterpolatesLinearlyAndTheGainGeometrically)
{
    const DatabaseTable plane = Sampled(Plane);
    // InterpolateLogarithm gives the interpolated logarithm, so on samples of exp(Plane) it must
    // return Plane itself.
    const DatabaseTable exponential = Sampled([](double x, double y) {
        return std::exp(Plane(x, y));
    });
    const struct {
        double x, y;
    } points[] = {{0, 0}, {0.3, 0.25}, {0.375, 0.125}, {2.43, 0.61}, {12, 0}, {0.2, 1.5}, {15, 2}};
    for (const auto& p : points) {
        const GridPoint point = LocateOnGrid(p.x, p.y);
        EXPECT_NEAR(Interpolate(plane, point).value(), Plane(p.x, p.y), 1e-12)
            << p.x << ", " << p.y;
        EXPECT_NEAR(InterpolateLogarithm(exponential, point).value(), Plane(p.x, p.y), 1e-12)
            << p.x << ", " << p.y;
    }
}

TEST(GridLookup, AnEmptyCellAmongTheFourGivesNoValue)
{
    DatabaseTable table;
    table.store(8, 1, 1.71);
    table.store(8, 2, 1.70);
    table.store(9, 1, 1.47);
    // At y = 0 column 2 carries weight 0, yet the empty cell (9, 2) still leaves both
    // interpolations without a value.
    const GridPoint point = LocateOnGrid(0.375, 0);
    EXPECT_FALSE(Interpolate(table, point));
    EXPECT_FALSE(InterpolateLogarithm(table, point));
    table.store(9, 2, 1.46);
    EXPECT_TRUE(Interpolate(table, point));
}
