/*
 * Re-optimises the generated constants around the shape repairs of each case. RepairHoldingMoved
 * alternates Repair with batched searches that hold what KeptAt reports, for at most kRounds
 * rounds. ReleaseOverLimit and PolishPoint change one point at a time: ReleaseOverLimit keeps a
 * change only within the MV margin and without new shape breaches, and PolishPoint only with a
 * lower penalty and settled midpoints. StoreOvershoots reruns the constants as they are stored
 * when it is called.
 */
#include "dbgen/HeldRepairs.h"

#include "dbgen/Midpoints.h"
#include "dbgen/Parallel.h"
#include "dbgen/PointSearch.h"
#include "dbgen/Rounding.h"
#include "database/given/ShapeCheck.h"

#include <cmath>
#include <functional>

namespace morvex::dbgen {
namespace {

using given::Table;

// Each round holds at least one more constant at some point, so a few rounds settle a case;
// what the last repair moves stays held without a search.
constexpr int kRounds = 8;

bool IsMoved(const CaseTables& tables, Table t, int row, int column)
{
    return tables.moved[static_cast<int>(t)][row][column];
}

// Upper bound on PolishPoint's passes; a pass that accepts no step ends the climb early.
constexpr int kPolishSteps = 8;
// Margin over kMVovershootLimit before ReleaseOverLimit acts, and within which a freed search must
// land: with the limit at 15, that is 16 percent.
constexpr double kRunApart = 1; // percent

// Hill-climbs the stored tuning one stored figure at a time: each pass steps every free constant
// one quantum down and one quantum up, and keeps a trial that lowers the penalty while its
// midpoints still settle.
void PolishPoint(const given::StatedLoader& loader, CaseTables& tables, int row, int column, SimulationState& state)
{
    PointSearch point(loader, TuningDatabase::ThetaTauGrid[row], TuningDatabase::TsTauGrid[column], state);
    const Held held = KeptAt(loader, tables, row, column);
    Tuning best = StoredTuning(loader, tables, row, column);
    double bestPenalty = point.Run(best).penalty;
    for (int step = 0; step < kPolishSteps; ++step) {
        bool better = false;
        for (Table t : {Table::Kc, Table::Ti, Table::Td}) {
            double Tuning::*field = t == Table::Kc ? &Tuning::kc : t == Table::Ti ? &Tuning::ti : &Tuning::td;
            const bool free = t == Table::Kc ? SearchesKc(loader) && !held.kc
                            : t == Table::Ti ? SearchesTi(loader) && !held.ti
                                             : SearchesTd(loader) && !held.td;
            // Held or unused constants, and any constant at zero or below, are never stepped.
            if (!free || best.*field <= 0)
                continue;
            for (int direction : {-1, +1}) {
                Tuning trial = best;
                // Kc 0.734 has quantum 10^(−1−2) = 0.001, so the trials are 0.733 and 0.735, each
                // rounded again by Stored.
                trial.*field = Stored(t, best.*field + direction * Quantum(t, best.*field));
                if (trial.*field <= 0)
                    continue;
                const double penalty = point.Run(trial).penalty;
                // An accepted step becomes the base for the remaining trials of the same pass.
                if (penalty < bestPenalty && SettlesAround(loader, tables.cells, row, column, trial)) {
                    best = trial;
                    bestPenalty = penalty;
                    better = true;
                }
            }
        }
        if (!better)
            break;
    }
    for (Table t : {Table::Kc, Table::Ti, Table::Td})
        if (loader.Writes(t) && !tables.IsStated(t, row, column))
            given::TableOf(tables.cells, t)
                .store(row, column, t == Table::Kc ? best.kc : t == Table::Ti ? best.ti : best.td);
}

int HeldCount(const Held& held) { return (held.kc ? 1 : 0) + (held.ti ? 1 : 0) + (held.td ? 1 : 0); }

} // namespace

// Counts start from what is held before any repair, so only constants that a repair newly pins
// trigger a search.
int RepairHoldingMoved(std::span<const given::StatedLoader> loaders, std::vector<CaseTables>& tables, int threads)
{
    // How many constants each point held at its last search; a search is due where it grows.
    std::vector<PerPoint<int>> searchedWith(loaders.size());
    for (std::size_t n = 0; n < loaders.size(); ++n)
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = 1; c <= DatabaseColumnCount; ++c)
                searchedWith[n][r][c] = HeldCount(KeptAt(loaders[n], tables[n], r, c));

    int searched = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<HeldSearch> searches;
        for (std::size_t n = 0; n < loaders.size(); ++n) {
            Repair(loaders[n], tables[n]);
            for (int r = 1; r <= DatabaseRowCount; ++r)
                for (int c = 1; c <= DatabaseColumnCount; ++c) {
                    const Held held = KeptAt(loaders[n], tables[n], r, c);
                    // A point is queued once per growth of its held count, and never when every
                    // searched constant is already held.
                    if (HeldCount(held) > searchedWith[n][r][c] && !HoldsAll(loaders[n], held)) {
                        searchedWith[n][r][c] = HeldCount(held);
                        searches.push_back({&loaders[n], r, c, StoredTuning(loaders[n], tables[n], r, c), held, {}});
                    }
                }
        }
        if (searches.empty())
            break;
        SearchAll(searches, threads);
        searched += static_cast<int>(searches.size());
        for (const HeldSearch& s : searches) {
            // Recovers the case index from the loader pointer's position in the loaders span.
            CaseTables& t = tables[static_cast<std::size_t>(s.loader - loaders.data())];
            // Stated and moved cells keep their values; only the free cells take the result.
            for (Table table : {Table::Kc, Table::Ti, Table::Td})
                if (s.loader->Writes(table) && !t.IsStated(table, s.row, s.column) && !IsMoved(t, table, s.row, s.column))
                    given::TableOf(t.cells, table).store(s.row, s.column, Stored(table, OptimisedValue(table, s.result)));
        }
    }
    // A final repair applies to whatever the last round's searches stored.
    for (std::size_t n = 0; n < loaders.size(); ++n)
        Repair(loaders[n], tables[n]);
    return searched;
}

// Frees each moved constant of an over-limit point in turn; the first freed search that lands
// within the margin without raising the breach count is stored, and the point counts once.
int ReleaseOverLimit(const given::StatedLoader& loader, CaseTables& tables)
{
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    int mended = 0;
    // Breach count before any change: a trial may match it but not exceed it.
    const std::size_t breaches = given::CheckShapes(loader, tables.cells, false).size();
    for (int r = 1; r <= DatabaseRowCount; ++r)
        for (int c = 1; c <= DatabaseColumnCount; ++c) {
            PointSearch point(loader, TuningDatabase::ThetaTauGrid[r], TuningDatabase::TsTauGrid[c], state);
            const Tuning stored = StoredTuning(loader, tables, r, c);
            if (point.Run(stored).mvOvershoot <= kMVovershootLimit + kRunApart)
                continue;
            const Held kept = KeptAt(loader, tables, r, c);
            for (Table freed : {Table::Kc, Table::Ti, Table::Td}) {
                if (!loader.Writes(freed) || tables.IsStated(freed, r, c) || !IsMoved(tables, freed, r, c))
                    continue;
                Held held = kept;
                (freed == Table::Kc ? held.kc : freed == Table::Ti ? held.ti : held.td).reset();
                const PointResult found = point.Search(UsableStart(loader, stored), held);
                if (found.mvOvershoot > kMVovershootLimit + kRunApart)
                    continue;
                // The shape check runs on a full copy, so a rejected trial leaves tables
                // untouched.
                CaseTables trial = tables;
                for (Table t : {Table::Kc, Table::Ti, Table::Td})
                    if (loader.Writes(t) && !tables.IsStated(t, r, c))
                        given::TableOf(trial.cells, t).store(r, c, Stored(t, OptimisedValue(t, found)));
                if (given::CheckShapes(loader, trial.cells, false).size() > breaches)
                    continue;
                tables.cells = trial.cells;
                ++mended;
                break;
            }
        }
    return mended;
}

void PolishRounding(std::span<const given::StatedLoader> loaders, std::vector<CaseTables>& tables, int threads)
{
    std::vector<std::function<void()>> tasks;
    // One task per case: a point's polish reads its neighbours' cells.
    for (std::size_t n = 0; n < loaders.size(); ++n)
        tasks.emplace_back([&, n] {
            // Each task has its own SimulationState, because every PointSearch reuses the state it
            // is given.
            SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
            for (int column = 1; column <= DatabaseColumnCount; ++column)
                for (int row = 1; row <= DatabaseRowCount; ++row)
                    PolishPoint(loaders[n], tables[n], row, column, state);
        });
    RunAll(tasks, threads);
}

// Runs every point's stored tuning in one RunStored call, then fills the MV and PV cells that the
// loader writes and no entry states.
PerPoint<PointResult> StoreOvershoots(const given::StatedLoader& loader, CaseTables& tables)
{
    PerPoint<Tuning> tunings{};
    for (int r = 1; r <= DatabaseRowCount; ++r)
        for (int c = 1; c <= DatabaseColumnCount; ++c)
            tunings[r][c] = StoredTuning(loader, tables, r, c);
    const PerPoint<PointResult> runs = RunStored(loader, tunings);
    for (Table t : {Table::MV, Table::PV}) {
        if (!loader.Writes(t))
            continue;
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = 1; c <= DatabaseColumnCount; ++c)
                if (!tables.IsStated(t, r, c))
                    given::TableOf(tables.cells, t).store(r, c, Stored(t, OptimisedValue(t, runs[r][c])));
    }
    tables.runs = runs;
    return runs;
}

} // namespace morvex::dbgen
