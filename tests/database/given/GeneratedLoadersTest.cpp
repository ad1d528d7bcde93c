// The committed loaders of the self-regulating cases against what is known of their tables.
#include "database/DatabaseEstimate.h"
#include "database/Loaders.h"
#include "database/given/ShapeCheck.h"
#include "database/given/StatedCells.h"
#include "database/given/StatedLoaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvex::given {
namespace {

// value() throws if the stated name names no loader, which fails the test.
TuningDatabase Loaded(const StatedLoader& loader)
{
    TuningDatabase db;
    RunLoader(LoaderNamed(loader.name).value(), db);
    return db;
}

// Throws for an unknown name, so a misspelt name in a relation or edge case fails loudly.
const StatedLoader& StatedNamed(std::string_view name)
{
    for (const StatedLoader& loader : kStatedLoaders)
        if (loader.name == name)
            return loader;
    throw std::invalid_argument("no stated loader " + std::string(name));
}

// The five tables, in the order used for messages and the emptiness check.
constexpr Table kTables[] = {Table::Kc, Table::Ti, Table::Td, Table::MV, Table::PV};

// First, each stated cell placed by LayOut must equal the loaded cell exactly. Then each cell of
// each table must be empty exactly when the stated loader does not write that table, so written
// tables have no empty cells and unwritten ones have no stored cells.
TEST(GeneratedLoaders, HoldEveryStatedCellAsItStandsAndFillTheirTablesWhole)
{
    for (const StatedLoader& loader : kStatedLoaders) {
        SCOPED_TRACE(std::string(loader.name));
        const TuningDatabase db = Loaded(loader);
        for (const StatedCell& cell : LayOut(loader.cells))
            EXPECT_EQ(TableOf(db, cell.table)(cell.row, cell.column), cell.value)
                << "table " << static_cast<int>(cell.table) << " row " << cell.row << " column " << cell.column;
        for (Table t : kTables)
            for (int r = 1; r <= DatabaseRowCount; ++r)
                for (int c = 1; c <= DatabaseColumnCount; ++c)
                    EXPECT_EQ(TableOf(db, t).isEmpty(r, c), !loader.Writes(t))
                        << "table " << static_cast<int>(t) << " row " << r << " column " << c;
    }
}

// Every breach returned by CheckShapes for the loaded database fails the test, with its own
// description.
TEST(GeneratedLoaders, KeepEveryHardShapeOfTheirTables)
{
    for (const StatedLoader& loader : kStatedLoaders) {
        SCOPED_TRACE(std::string(loader.name));
        for (const Breach& breach : CheckShapes(loader, Loaded(loader), false))
            ADD_FAILURE() << Describe(breach);
    }
}

// Table a of one case against table b of another (or the same) cell by cell, in the columns
// first..last: the ratio a/b lies in [low, high] in every cell but `exceptions` of them.
struct Relation {
    std::string_view loaderA;
    Table a;
    std::string_view loaderB;
    Table b;
    double low, high;
    int exceptions;
    // The column range defaults to every column; a relation can narrow it, as the last two
    // relations narrow it to column 1.
    int first = 1, last = DatabaseColumnCount;
};

// For each relation, both databases are loaded, and cells whose ratio falls outside [low, high]
// are counted. The count must equal exceptions exactly: Pi_load over Pi_SP_PonE for Kc must exceed
// 1.00001 in all but precisely 3 cells.
TEST(GeneratedLoaders, KeepTheRelationsBetweenCasesThatHoldInEveryCell)
{
    constexpr double below = 0.99999; // strictly below, as three-figure cells differ at least so much
    const Relation relations[] = {
        {"PID_non_SP_PonE_DonPV", Table::Kc, "PID_non_SP_PonPV_DonPV", Table::Kc, 0, 0.885, 0},
        {"PID_non_SP_PonE_DonPV", Table::Kc, "PID_non_SP_PonE_DonE", Table::Kc, 0.9, 1.3, 0},
        {"PID_non_SP_PonE_DonE", Table::Kc, "PID_non_SP_PonPV_DonPV", Table::Kc, 0, below, 0},
        {"PID_non_SP_PonE_DonE", Table::Kc, "PID_non_SP_PonPV_DonE", Table::Kc, 0, below, 1},
        {"Pi_load", Table::Kc, "Pi_SP_PonE", Table::Kc, 1.00001, 1e9, 3},
        {"I_SP", Table::PV, "I_SP", Table::MV, 0, below, 0},
        // The analog column of the ideal form nearly coincides with the series form's: ratios
        // of 0.96 to 1.02 and 0.93 to 1.02, as two decimals.
        {"PID_non_SP_PonE_DonE", Table::Kc, "PID_int_SP_PonE_DonE", Table::Kc, 0.955, 1.025, 0, 1, 1},
        {"PID_non_SP_PonE_DonE", Table::Ti, "PID_int_SP_PonE_DonE", Table::Ti, 0.925, 1.025, 0, 1, 1},
    };
    for (const Relation& relation : relations) {
        SCOPED_TRACE(std::string(relation.loaderA) + " against " + std::string(relation.loaderB));
        const TuningDatabase a = Loaded(StatedNamed(relation.loaderA));
        const TuningDatabase b = Loaded(StatedNamed(relation.loaderB));
        int outside = 0;
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = relation.first; c <= relation.last; ++c) {
                // A zero in table b gives an infinite ratio, which counts as outside, or NaN when
                // a is also zero. Every comparison with NaN is false, so such a cell counts as
                // inside.
                const double ratio = TableOf(a, relation.a)(r, c) / TableOf(b, relation.b)(r, c);
                outside += ratio < relation.low || ratio > relation.high ? 1 : 0;
            }
        EXPECT_EQ(outside, relation.exceptions);
    }
}

// Marks a quantity that an edge case does not check.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// An estimate at θ/τ and ts/(60τ) with τ = 1 minute and Kp = 1: Kc·Kp within a relative
// tolerance, the others within the same tolerance absolutely; NaN where the case has none.
struct EdgeCase {
    std::string_view loader;
    double thetaTau, tsTau;
    double kc, ti, td, mv, pv;
    double tolerance;
};

// Fields per row: loader, θ/τ, ts/(60τ), Kc·Kp, Ti/τ, Td/τ, MV overshoot, PV overshoot, tolerance.
// Rows with tolerance 1e-9 expect exact grid or stated values.
const EdgeCase kEdgeCases[] = {
    // P and D on PV: grid points, logarithmic means, the square's means, extrapolations.
    {"PID_non_SP_PonPV_DonPV", 0, 0, 6.11, 0.843, 0.148, 15, 0, 1e-9},
    {"PID_non_SP_PonPV_DonPV", 1, 0.5, 0.692, 1.07, 0.337, 15, 0.9, 1e-9},
    {"PID_non_SP_PonPV_DonPV", 0.025, 0, 5.527, 0.8425, 0.1405, 15, kNone, 0.0001},
    {"PID_non_SP_PonPV_DonPV", 1.05, 0.125, 0.9659, 1.225, 0.303, kNone, kNone, 0.0001},
    {"PID_non_SP_PonPV_DonPV", 0.4, 0, 2, 0.994, 0.157, kNone, kNone, 1e-9},
    {"PID_non_SP_PonPV_DonPV", 0.375, 0, 2.159, kNone, kNone, kNone, kNone, 0.0005},
    {"PID_non_SP_PonPV_DonPV", 16, 0, 0.4187, 8.37, 2.901, 2.14, 3.84, 0.0001},
    {"PID_non_SP_PonPV_DonPV", 0, 1.25, 0.3455, 0.397, -0.002, 15, 0.23, 0.0001},
    // P on error, D on PV.
    {"PID_non_SP_PonE_DonPV", 0, 0, 1.13, 0.823, 0.008, 15, 0.77, 1e-9},
    {"PID_non_SP_PonE_DonPV", 1, 0, 0.629, 1.22, 0.113, 15, 0.91, 1e-9},
    {"PID_non_SP_PonE_DonPV", 10, 1, 0.325, 4.85, 1.42, 9.99, 5.94, 1e-9},
    {"PID_non_SP_PonE_DonPV", 0, 0.125, 0.978, 0.769, kNone, kNone, kNone, 0.0005},
    {"PID_non_SP_PonE_DonPV", 16, 0, 0.328, 7.76, 2.251, 10.88, 8.54, 0.0005},
    {"PID_non_SP_PonE_DonPV", 0, 1.25, 0.302, 0.443, 0, 15, 0.62, 0.002},
    {"PID_non_SP_PonE_DonPV", 1.5, 1, kNone, kNone, kNone, kNone, 5.08, 1e-9},
    // P and D on error.
    {"PID_non_SP_PonE_DonE", 0, 0, 1.11, 0.797, 0.00022, 15, 0.93, 1e-9},
    {"PID_non_SP_PonE_DonE", 1, 0, 0.595, 1.17, 0.00926, 15, 1.93, 1e-9},
    {"PID_non_SP_PonE_DonE", 2, 0.5, 0.418, 1.44, 0.455, 14.29, 0.41, 1e-9},
    {"PID_non_SP_PonE_DonE", 0, 0.75, kNone, kNone, 0, kNone, kNone, 1e-12},
    {"PID_non_SP_PonE_DonE", 0, 0.125, 0.9719, 0.7585, 0.000563, 15, 0.8905, 0.0001},
    {"PID_non_SP_PonE_DonE", 16, 0, 0.2827, 6.92, 0.0303, 15, 3.89, 0.0001},
    {"PID_non_SP_PonE_DonE", 0, 1.5, 0.2346, 0.375, 0.0000423, 15, 0.63, 0.0001},
    {"PID_non_SP_PonE_DonE", 3.7, 1, kNone, kNone, kNone, 7.73, kNone, 1e-9},
    // Load change.
    {"PID_non_load", 0, 0, 44, 0.054, 0.008, 15, kNone, 1e-9},
    {"PID_non_load", 0.025, 0, 22.786, 0.1635, 0.021, 15, kNone, 0.00005},
    {"PID_non_load", 1, 0, 1.1, 1.23, 0.28, kNone, kNone, 1e-9},
    {"PID_non_load", 16, 0, 0.32495, 7.75, 1.977, 12.78, kNone, 0.00005},
    {"PID_non_load", 0, 1.25, 0.35553, 0.4, 0, 15, kNone, 0.00005},
    {"PID_non_load", 4.5, 0, kNone, kNone, kNone, 14.9075, kNone, 1e-9},
    // PI, P on PV.
    {"Pi_SP_PonPV", 0, 0, 2.7, 0.72, kNone, 15, 0, 1e-9},
    {"Pi_SP_PonPV", 0, 0.25, 2.71, 0.699, kNone, kNone, kNone, 1e-9},
    {"Pi_SP_PonPV", 1, 0.5, 0.531, 1, kNone, 10.84, 1.97, 1e-9},
    {"Pi_SP_PonPV", 0.025, 0, 2.535, 0.7265, kNone, kNone, kNone, 0.0001},
    {"Pi_SP_PonPV", 0.75, 0.125, 0.7906, 0.97825, kNone, 15, 0.8425, 0.0001},
    {"Pi_SP_PonPV", 16, 0, 0.30384, 6.91, kNone, 2.68, 3.21, 0.00005},
    {"Pi_SP_PonPV", 0, 1.25, 0.34503, 0.396, kNone, 15, 0.26, 0.00005},
    {"Pi_SP_PonPV", 0.7, 1.25, kNone, kNone, kNone, 17.2, kNone, 1e-9},
    // PI, P on error.
    {"Pi_SP_PonE", 0, 0, 1.12, 0.811, kNone, 15, 0.8, 1e-9},
    {"Pi_SP_PonE", 1, 0.5, 0.459, 1.05, kNone, 15, 3.54, 1e-9},
    {"Pi_SP_PonE", 0.75, 0.1, 0.6021, 1.026, kNone, 15, 0.75, 0.0001},
    {"Pi_SP_PonE", 12, 0, 0.3031, 5.347, kNone, 3.54, 3.64, 0.0005},
    {"Pi_SP_PonE", 0, 1.5, 0.2346, 0.375, kNone, 15, 0.6, 0.0001},
    {"Pi_SP_PonE", 1.3, 1.1, kNone, kNone, kNone, 15.478, kNone, 1e-9},
    // PI, load change.
    {"Pi_load", 0, 0, 44, 0.0539, kNone, 15, kNone, 1e-9},
    {"Pi_load", 0, 0.125, 11.995, 0.23845, kNone, kNone, kNone, 0.0001},
    {"Pi_load", 0.025, 0, 18.51, 0.22945, kNone, kNone, kNone, 0.0005},
    {"Pi_load", 1, 0, 0.797, 1.24, kNone, 15, kNone, 1e-9},
    {"Pi_load", 0.75, 0.75, 0.5336, 0.9565, kNone, 13.095, kNone, 0.0001},
    {"Pi_load", 20, 0, 0.2493, 8.487, kNone, 2.13, kNone, 0.0005},
    {"Pi_load", 0, 2, 0.08302, 0.202, kNone, 15, kNone, 0.0001},
    {"Pi_load", 2, 0, kNone, kNone, kNone, 8.1, kNone, 1e-9},
    // P only.
    {"P_SP", 0, 0, 0.15, kNone, kNone, 15, 0, 1e-9},
    {"P_SP", 1, 0.5, 0.15, kNone, kNone, 15, 0.44, 1e-9},
    {"P_SP", 3, 0.6, 0.15, kNone, kNone, 15, 11.838, 1e-9},
    {"P_SP", 12, 0, 0.15, kNone, kNone, 15, 15.643, 0.0005},
    {"P_SP", 40, 3, 0.15, kNone, kNone, 15, kNone, 1e-9},
    {"P_load", 0, 0, 115, kNone, kNone, 15, kNone, 1e-9},
    {"P_load", 0, 0.125, 21.98, kNone, kNone, 15, kNone, 0.0005},
    {"P_load", 0.025, 0, 36.37, kNone, kNone, kNone, kNone, 0.0005},
    {"P_load", 1, 0, 0.578, kNone, kNone, kNone, kNone, 1e-9},
    {"P_load", 0.3, 1, 0.819, kNone, kNone, kNone, kNone, 1e-9},
    {"P_load", 2.6, 0.5, 0.21, kNone, kNone, kNone, kNone, 1e-9},
    {"P_load", 10, 0.6, 0.15, kNone, kNone, 15, kNone, 1e-9},
    {"P_load", 20, 0, 0.1218, kNone, kNone, kNone, kNone, 0.0005},
    {"P_load", 30, 0, 0.09883, kNone, kNone, kNone, kNone, 0.0005},
    {"P_load", 0, 2, 0.1901, kNone, kNone, 15, kNone, 0.0005},
    // I only.
    {"I_SP", 0, 0, kNone, 1.48, kNone, 15, 9.03, 1e-9},
    {"I_load", 0, 0, kNone, 1.07, kNone, 15, kNone, 1e-9},
    {"I_SP", 0.5, 0.25, kNone, 2.28, kNone, 14.87, 11.15, 1e-9},
    {"I_load", 0.5, 0.25, kNone, 2.01, kNone, 15, kNone, 1e-9},
    {"I_SP", 7, 0.125, kNone, 14.465, kNone, 7.525, 7.41, 1e-9},
    {"I_load", 7, 0.125, kNone, 14.2725, kNone, 8, kNone, 1e-9},
    {"I_SP", 16, 0, kNone, 29.59, kNone, 11.04, 11.12, 1e-9},
    {"I_load", 16, 0, kNone, 29.35, kNone, 11.39, kNone, 1e-9},
    {"I_SP", 0.5, 1.25, kNone, 2, kNone, 17.45, 13.32, 1e-9},
    {"I_load", 0.5, 1.25, kNone, 1.98, kNone, 15, kNone, 1e-9},
};

// Skips NaN expectations. The extra 1e-9 lets a tolerance of 1e-9 still accept rounding in the
// computation.
void ExpectNear(double got, double expected, double tolerance, const char* what)
{
    if (!std::isnan(expected)) {
        EXPECT_NEAR(got, expected, tolerance + 1e-9) << what;
    }
}

// Each case loads its own database and estimates with τ = 1 and Kp = 1, so Kc·Kp, Ti/τ and Td/τ
// read directly from the tuning.
TEST(GeneratedLoaders, GiveTheEstimatesOfTheirEdgeCases)
{
    for (const EdgeCase& e : kEdgeCases) {
        SCOPED_TRACE(std::string(e.loader) + " at θ/τ " + std::to_string(e.thetaTau) + ", ts/(60τ) " +
                     std::to_string(e.tsTau));
        const StatedLoader& loader = StatedNamed(e.loader);
        const TuningDatabase db = Loaded(loader);
        // Uses only the actions and the disturbance of the stated form, not its algorithm or P and
        // D bases.
        const auto estimate = DatabaseEstimate(db, loader.actions, loader.disturbance,
                                               {1, e.thetaTau, 1, 60 * e.tsTau}, SearchLimits{});
        // ASSERT_TRUE returns from the test on a missing estimate, so later edge cases are not
        // run.
        ASSERT_TRUE(estimate);
        if (!std::isnan(e.kc)) {
            // Compared as a ratio, so the tolerance is relative: for expected 44 and tolerance
            // 1e-9, the ratio may stray by 2e-9, about 8.8e-8 in Kc.
            EXPECT_NEAR(estimate->tuning.TuningKc / e.kc, 1, e.tolerance + 1e-9) << "Kc·Kp " << estimate->tuning.TuningKc;
        }
        ExpectNear(estimate->tuning.TuningTi, e.ti, e.tolerance, "Ti/τ");
        ExpectNear(estimate->tuning.TuningTd, e.td, e.tolerance, "Td/τ");
        // A missing overshoot becomes NaN, which fails EXPECT_NEAR whenever the case expects a
        // number.
        ExpectNear(estimate->overshoots.MV.value_or(kNone), e.mv, e.tolerance, "MV overshoot");
        ExpectNear(estimate->overshoots.PV.value_or(kNone), e.pv, e.tolerance, "PV overshoot");
    }
}

} // namespace
} // namespace morvex::given
