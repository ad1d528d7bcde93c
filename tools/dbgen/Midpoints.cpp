/*
 * Checks and repairs the estimates the lookup forms halfway between neighbouring grid points.
 * HalfwaySearch runs at the averaged θ/τ and ts/τ of two points with the Halfway mix of their
 * tunings. A midpoint fails when its run throws, has a non-finite penalty or exceeds
 * kStableMVovershoot. SettlesAround tests one candidate against its stored neighbours,
 * UnstableMidpoints lists the failing pairs, and SettleMidpoints re-searches the second point of
 * each pair.
 */
#include "dbgen/Midpoints.h"

#include "dbgen/PointSearch.h"
#include "dbgen/Rounding.h"

#include <algorithm>
#include <cmath>

namespace morvex::dbgen {
namespace {

using given::Table;

// The midpoint's MV overshoot that the search aims below, and the penalty per percent above it:
// enough to outweigh any grid point's own penalty.
constexpr double kSettledMVovershoot = kStableMVovershoot * 0.9;
constexpr double kPenaltyPerPercent = 1e3;
constexpr double kDiverged = 1e12; // finite, as the search requires

// The runs halfway between the grid points (row0, column0) and (row1, column1).
PointSearch HalfwaySearch(const given::StatedLoader& loader, int row0, int column0, int row1, int column1,
                          SimulationState& state)
{
    return PointSearch(loader, (TuningDatabase::ThetaTauGrid[row0] + TuningDatabase::ThetaTauGrid[row1]) / 2,
                       (TuningDatabase::TsTauGrid[column0] + TuningDatabase::TsTauGrid[column1]) / 2, state);
}

} // namespace

Tuning Halfway(const Tuning& a, const Tuning& b)
{
    // Geometric mean of the gains and arithmetic mean of Ti and Td: Kc 1 and 4 give 2, and Ti 1
    // and 3 give 2.
    return {std::sqrt(a.kc * b.kc), (a.ti + b.ti) / 2, (a.td + b.td) / 2};
}

bool SettlesAround(const given::StatedLoader& loader, const TuningDatabase& db, int row, int column, const Tuning& tuning)
{
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    // Checks up to four neighbours one row or one column away; a point on an edge or corner checks
    // fewer, and the first failure returns false.
    for (const auto& [r, c] : {std::pair(row - 1, column), std::pair(row + 1, column), std::pair(row, column - 1),
                               std::pair(row, column + 1)}) {
        if (r < 1 || r > DatabaseRowCount || c < 1 || c > DatabaseColumnCount)
            continue;
        PointSearch halfway = HalfwaySearch(loader, r, c, row, column, state);
        try {
            // The neighbour's tuning is read from db, so it reflects whatever cells are current at
            // the call.
            const PointResult run = halfway.Run(Halfway(StoredTuning(loader, db, r, c), tuning));
            if (!std::isfinite(run.penalty) || run.mvOvershoot > kStableMVovershoot)
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

std::vector<Midpoint> UnstableMidpoints(const given::StatedLoader& loader, const CaseTables& tables)
{
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    std::vector<Midpoint> unstable;
    // Looking only one row down and one column right visits each neighbouring pair once.
    for (int r = 1; r <= DatabaseRowCount; ++r)
        for (int c = 1; c <= DatabaseColumnCount; ++c)
            for (const auto& [r1, c1] : {std::pair(r + 1, c), std::pair(r, c + 1)}) {
                if (r1 > DatabaseRowCount || c1 > DatabaseColumnCount)
                    continue;
                PointSearch point = HalfwaySearch(loader, r, c, r1, c1, state);
                const Tuning mix = Halfway(StoredTuning(loader, tables, r, c), StoredTuning(loader, tables, r1, c1));
                PointResult run;
                try {
                    run = point.Run(mix);
                } catch (const std::exception&) {
                    // A run that throws is treated as diverged and listed as unstable.
                    run.penalty = HUGE_VAL;
                }
                if (!std::isfinite(run.penalty) || run.mvOvershoot > kStableMVovershoot)
                    unstable.push_back({r, c, r1, c1, run});
            }
    return unstable;
}

int SettleMidpoints(const given::StatedLoader& loader, CaseTables& tables)
{
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    int searched = 0;
    // The list is taken once, before any change; later entries read cells that earlier searches in
    // this loop may already have rewritten.
    for (const Midpoint& m : UnstableMidpoints(loader, tables)) {
        // The neighbour farther down or right: the analog column and the first row hold the
        // stated corners.
        const Held held = KeptAt(loader, tables, m.row1, m.column1);
        if (HoldsAll(loader, held))
            continue;
        const Tuning other = StoredTuning(loader, tables, m.row0, m.column0);
        PointSearch halfway = HalfwaySearch(loader, m.row0, m.column0, m.row1, m.column1, state);
        // Extra penalty for a trial: zero when the midpoint run is finite and at or below 90
        // percent MV overshoot, 1000 per percent above that plus the run's own penalty, and
        // kDiverged otherwise; 95 percent with penalty 3 gives 5003.
        const auto unsettled = [&](const Tuning& t) {
            try {
                const PointResult run = halfway.Run(Halfway(other, t));
                // The run's own penalty leads the search off the plateau of runs on the clamps.
                if (std::isfinite(run.penalty) && run.mvOvershoot > kSettledMVovershoot)
                    return kPenaltyPerPercent * (run.mvOvershoot - kSettledMVovershoot) + run.penalty;
                if (std::isfinite(run.penalty))
                    return 0.0;
            } catch (const std::exception&) {
            }
            return kDiverged;
        };
        PointSearch point(loader, TuningDatabase::ThetaTauGrid[m.row1], TuningDatabase::TsTauGrid[m.column1], state);
        const PointResult found = point.Search(UsableStart(loader, StoredTuning(loader, tables, m.row1, m.column1)), held,
                                               unsettled);
        // A second search restarts from the first result, and whichever has the lower combined
        // penalty is kept.
        const PointResult again = point.Search(UsableStart(loader, found.tuning), held, unsettled);
        const PointResult& best = again.penalty < found.penalty ? again : found;
        for (Table t : {Table::Kc, Table::Ti, Table::Td})
            if (loader.Writes(t) && !tables.IsStated(t, m.row1, m.column1) &&
                !tables.moved[static_cast<int>(t)][m.row1][m.column1])
                given::TableOf(tables.cells, t).store(m.row1, m.column1, Stored(t, OptimisedValue(t, best)));
        // Counts the search even if the midpoint still does not settle; nothing rechecks it here.
        ++searched;
    }
    return searched;
}

} // namespace morvex::dbgen
