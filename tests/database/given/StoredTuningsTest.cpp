// Every stored tuning of the self-regulating loaders run on the basis its tables were optimised
// on: a stable loop whose overshoots are the ones the tables store beside it.
#include "database/DatabaseEstimate.h"
#include "database/Loaders.h"
#include "database/given/StatedLoaders.h"
#include "dbgen/CaseTables.h"
#include "dbgen/Midpoints.h"
#include "dbgen/PointSearch.h"
#include "dbgen/Seeds.h"
#include "dbgen/Verify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace morvex::dbgen {
namespace {

// Largest gap, in percentage points, allowed between a run's overshoot and the one stored beside
// its tuning.
constexpr double kOvershootApart = 1; // percent

// Why a stated overshoot lies more than a point from the run of its point's stored tuning.
constexpr std::string_view kStatedTuning = "the point states its constants too, and they give this run";
constexpr std::string_view kBesideStated = "the constants the point does not state are the optimum beside those it does";
constexpr std::string_view kOptimumElsewhere = "the point states no constant, and its optimum has another overshoot";

// Names a cell by loader and by grid values rather than by indices, with one of the three reasons
// above.
struct StatedApart {
    std::string_view loader;
    double thetaTau, tsTau;
    given::Table table;
    std::string_view reason;
};

// Each loader, grid point and overshoot table whose stored overshoot may lie more than
// kOvershootApart from the rerun; every cell not listed must agree.
const StatedApart kStatedApart[] = {
    {"PID_non_SP_PonPV_DonPV", 0.4, 0, given::Table::MV, kStatedTuning},
    {"PID_non_SP_PonPV_DonPV", 10, 1, given::Table::MV, kStatedTuning},
    {"PID_non_SP_PonPV_DonPV", 10, 1, given::Table::PV, kStatedTuning},
    {"PID_non_SP_PonE_DonPV", 1.9, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_SP_PonE_DonPV", 2.2, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_SP_PonE_DonPV", 0.3, 1, given::Table::MV, kOptimumElsewhere},
    {"PID_non_SP_PonE_DonPV", 10, 1, given::Table::MV, kStatedTuning},
    {"PID_non_SP_PonE_DonPV", 10, 1, given::Table::PV, kStatedTuning},
    {"PID_non_SP_PonE_DonE", 0.45, 0, given::Table::PV, kOptimumElsewhere},
    {"PID_non_SP_PonE_DonE", 0.8, 0.75, given::Table::MV, kBesideStated},
    {"PID_non_SP_PonE_DonE", 2.1, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_SP_PonE_DonE", 3.5, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_SP_PonE_DonE", 1.8, 1, given::Table::MV, kOptimumElsewhere},
    {"PID_non_SP_PonE_DonE", 2.4, 1, given::Table::MV, kOptimumElsewhere},
    {"PID_non_load", 1.9, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_load", 2, 0.75, given::Table::MV, kStatedTuning},
    {"PID_non_load", 2.6, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_load", 2.7, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_load", 2.8, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_load", 2.9, 0.75, given::Table::MV, kOptimumElsewhere},
    {"PID_non_load", 3.9, 1, given::Table::MV, kBesideStated},
    {"Pi_SP_PonE", 0.8, 0.25, given::Table::MV, kBesideStated},
    {"Pi_SP_PonE", 1.3, 0.25, given::Table::MV, kOptimumElsewhere},
    {"Pi_SP_PonE", 1.4, 1, given::Table::MV, kOptimumElsewhere},
    {"Pi_SP_PonE", 3.9, 1, given::Table::MV, kOptimumElsewhere},
    {"Pi_load", 0, 0, given::Table::MV, kStatedTuning},
    {"I_SP", 3.9, 1, given::Table::MV, kOptimumElsewhere},
    {"I_SP", 3.9, 1, given::Table::PV, kOptimumElsewhere},
    {"I_load", 3.6, 1, given::Table::MV, kOptimumElsewhere},
};

// Grid values are matched with exact equality, so an entry must be written as the same double the
// grid holds, such as 0.45, and not as a value computed to it.
bool Excused(std::string_view loader, int row, int column, given::Table table)
{
    for (const StatedApart& s : kStatedApart)
        if (s.loader == loader && s.table == table && s.thetaTau == TuningDatabase::ThetaTauGrid[row] &&
            s.tsTau == TuningDatabase::TsTauGrid[column])
            return true;
    return false;
}

// Runs the named loader into an empty database and returns what it stored.
TuningDatabase Loaded(std::string_view name)
{
    TuningDatabase db;
    RunLoader(LoaderNamed(name).value(), db);
    return db;
}

TEST(StoredTunings, GiveAStableLoopWithTheOvershootsStoredBesideThem)
{
    // One SimulationState, sized by the default setup's deadtime buffer, serves every run in turn.
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    for (const given::StatedLoader& loader : given::kStatedLoaders) {
        SCOPED_TRACE(std::string(loader.name));
        const TuningDatabase db = Loaded(loader.name);
        // Only set-point loaders have a PV overshoot to compare.
        const bool setPoint = loader.disturbance == DisturbanceType::ChangeSP;
        // The grid arrays are indexed from 1 here, rows up to DatabaseRowCount and columns up to
        // DatabaseColumnCount.
        for (int row = 1; row <= DatabaseRowCount; ++row)
            for (int column = 1; column <= DatabaseColumnCount; ++column) {
                const Tuning stored = StoredTuning(loader, db, row, column);
                PointSearch point(loader, TuningDatabase::ThetaTauGrid[row], TuningDatabase::TsTauGrid[column], state);
                // The stored Kc, Ti and Td run once at the point's θ/τ and ts/(60τ) on the
                // loader's basis.
                const PointResult run = point.Run(stored);
                const std::string where = "θ/τ " + std::to_string(TuningDatabase::ThetaTauGrid[row]) + ", ts/(60τ) " +
                                          std::to_string(TuningDatabase::TsTauGrid[column]);
                // A diverging run would leave a penalty that is not finite.
                EXPECT_TRUE(std::isfinite(run.penalty)) << where;
                // A run without overshoot has a negative one, which the tables store as 0.
                if (!Excused(loader.name, row, column, given::Table::MV)) {
                    EXPECT_NEAR(std::max(0.0, run.mvOvershoot), db.MVovershootTable(row, column), kOvershootApart)
                        << where;
                }
                if (setPoint && !Excused(loader.name, row, column, given::Table::PV)) {
                    EXPECT_NEAR(std::max(0.0, run.pvOvershoot), db.PVovershootTable(row, column), kOvershootApart)
                        << where;
                }
            }
    }
}

// The run of an estimate that the lookup makes for a process with τ = 1 minute and Kp = 1.
PointResult EstimateRun(std::string_view name, double thetaTau, double tsTau)
{
    // Keeps the last loader in kStatedLoaders with this name; the name must be one of theirs.
    const given::StatedLoader* loader = nullptr;
    for (const given::StatedLoader& l : given::kStatedLoaders)
        if (l.name == name)
            loader = &l;
    // With τ of 1 minute, θ in minutes equals θ/τ, and ts in seconds is ts/(60τ) times 60: 0.125
    // gives the 7.5 s of the test below.
    const auto estimate = DatabaseEstimate(Loaded(name), loader->actions, loader->disturbance,
                                           {1, thetaTau, 1, tsTau * 60}, SearchLimits{});
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    PointSearch point(*loader, thetaTau, tsTau, state);
    return point.Run({estimate->tuning.TuningKc, estimate->tuning.TuningTi, estimate->tuning.TuningTd});
}

TEST(StoredTunings, GiveAStableLoopBetweenTheAnalogAndTheFirstScanColumnAtNoDeadtime)
{
    // Series load change, θ 0, ts 7.5 s, τ 1 minute: halfway between two stated gains.
    const PointResult run = EstimateRun("PID_int_load", 0, 0.125);
    EXPECT_TRUE(std::isfinite(run.penalty));
    EXPECT_LT(run.mvOvershoot, kStableMVovershoot) << "the output settles off its clamps";
}

TEST(StoredTunings, OfTheDefaultCaseKeepTheMVLimitAtEveryGridPoint)
{
    // As shown to two decimals; where a point states constants, the tuning is theirs, or the
    // optimum beside them, which the penalty holds only close to the limit.
    constexpr double shownAsLimit = 0.005;
    constexpr double besideStated = 0.5;
    const given::StatedLoader& loader = given::kStatedLoaders[0];
    // The bounds below belong to the default case, so the order of kStatedLoaders is checked
    // first.
    ASSERT_EQ(loader.name, "PID_non_SP_PonPV_DonPV");
    // Per grid point, the constants the loader states; Any() selects the looser bound of
    // kMVovershootLimit plus 0.5.
    const PerPoint<Held> stated = StatedConstants(loader);
    for (int row = 1; row <= DatabaseRowCount; ++row)
        for (int column = 1; column <= DatabaseColumnCount; ++column) {
            const PointResult run = EstimateRun(loader.name, TuningDatabase::ThetaTauGrid[row], TuningDatabase::TsTauGrid[column]);
            EXPECT_LE(run.mvOvershoot, kMVovershootLimit + (stated[row][column].Any() ? besideStated : shownAsLimit))
                << "row " << row << " column " << column;
        }
}

TEST(StoredTunings, AreTheBestTheirPointsAllowWhenSearchedAgain)
{
    // A sample of the rows; the generator's --verify re-searches eight of them.
    constexpr int rows[] = {9, 27};
    // Re-searches only rows 9 and 27 and prints the generator's report text on failure.
    const VerifyOutcome outcome = VerifyCommitted(given::kStatedLoaders, 1, rows);
    EXPECT_TRUE(outcome.passed) << outcome.text;
}

} // namespace
} // namespace morvex::dbgen
