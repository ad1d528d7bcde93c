/*
 * Re-checks the committed loaders without writing anything. VerifyCommitted loads each named
 * loader's committed tables, then runs one task per loader that searches the sampled rows in every
 * column afresh, holding the stated constants. Check decides whether the committed tuning holds
 * against that search, and any failed point clears passed.
 */
#include "dbgen/Verify.h"

#include "dbgen/CaseTables.h"
#include "dbgen/Parallel.h"
#include "dbgen/PointSearch.h"
#include "dbgen/Seeds.h"
#include "database/Loaders.h"
#include "database/given/ShapeCheck.h"
#include "database/given/StatedCells.h"
#include "dbgen/Midpoints.h"
#include "dbgen/Rounding.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace morvex::dbgen {
namespace {

constexpr double kPenaltyExcess = 0.02; // the stored constants may score this much worse
constexpr double kConstantsApart = 0.05; // or lie this close to the re-optimised ones
constexpr double kTdApart = 0.005;       // Td/τ, absolutely

struct Sample {
    int row = 0, column = 0;
    bool passed = false;
    std::string note;
};

// Relative to b; with b = 0 only an exact match passes.
bool Near(double a, double b, double relative) { return std::abs(a - b) <= relative * std::abs(b); }

// Whether the tuning, stored at the point in place of the committed one, breaks a hard shape that
// the committed tables keep: then the committed constants are the best the shapes allow.
bool ShapeBound(const given::StatedLoader& loader, const TuningDatabase& db, int row, int column, const PointResult& r)
{
    // Only this copy changes: the constants the case writes are stored at the point, rounded as
    // the store rounds them.
    TuningDatabase moved = db;
    for (given::Table t : {given::Table::Kc, given::Table::Ti, given::Table::Td})
        if (loader.Writes(t))
            given::TableOf(moved, t).store(row, column, Stored(t, OptimisedValue(t, r)));
    // Compares counts only, so a tuning that mends one hard breach and makes another is not
    // shape-bound.
    return given::CheckShapes(loader, moved, false).size() > given::CheckShapes(loader, db, false).size();
}

Sample Check(const given::StatedLoader& loader, const TuningDatabase& db, const Held& held, int row, int column,
             SimulationState& state)
{
    Sample s;
    s.row = row;
    s.column = column;
    const Tuning stored = StoredTuning(loader, db, row, column);
    PointSearch point(loader, TuningDatabase::ThetaTauGrid[row], TuningDatabase::TsTauGrid[column], state);
    // own scores the committed tuning; again searches afresh from a start the search can move,
    // with the stated constants held.
    const PointResult own = point.Run(stored);
    const PointResult again = point.Search(UsableStart(loader, stored), held);
    // For example, with again at 10.0 own passes up to 10.2.
    const bool scores = own.penalty <= again.penalty * (1 + kPenaltyExcess);
    // Only searched constants are compared; Td/τ absolutely, since a relative test would demand an
    // exact match at 0.
    const bool close = (!SearchesKc(loader) || Near(stored.kc, again.tuning.kc, kConstantsApart)) &&
                       (!SearchesTi(loader) || Near(stored.ti, again.tuning.ti, kConstantsApart)) &&
                       (!SearchesTd(loader) || std::abs(stored.td - again.tuning.td) <= kTdApart);
    // The stored constants may also be the best that keeps the shapes, or the estimates between
    // the point and its neighbours settled.
    s.passed = scores || close || ShapeBound(loader, db, row, column, again) ||
               (SettlesAround(loader, db, row, column, stored) && !SettlesAround(loader, db, row, column, again.tuning));
    std::ostringstream note;
    note << "θ/τ " << TuningDatabase::ThetaTauGrid[row] << ", ts/(60τ) " << TuningDatabase::TsTauGrid[column]
         << ": stored " << stored.kc << ' ' << stored.ti << ' ' << stored.td << " (penalty " << own.penalty
         << "), re-optimised " << again.tuning.kc << ' ' << again.tuning.ti << ' ' << again.tuning.td << " (penalty "
         << again.penalty << ')';
    s.note = note.str();
    return s;
}

} // namespace

VerifyOutcome VerifyCommitted(std::span<const given::StatedLoader> loaders, int threads, std::span<const int> rows)
{
    // Both vectors are sized before any task starts, so the captured references stay valid; task n
    // writes only samples[n].
    std::vector<TuningDatabase> committed(loaders.size());
    std::vector<std::vector<Sample>> samples(loaders.size());
    std::vector<std::function<void()>> tasks;
    for (std::size_t n = 0; n < loaders.size(); ++n) {
        RunLoader(LoaderNamed(loaders[n].name).value(), committed[n]);
        tasks.emplace_back([&, n] {
            // Each task owns its SimulationState, so loaders' searches share no simulation state.
            SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
            const PerPoint<Held> held = StatedConstants(loaders[n]);
            for (int row : rows)
                for (int column = 1; column <= DatabaseColumnCount; ++column)
                    if (!HoldsAll(loaders[n], held[row][column]))
                        samples[n].push_back(Check(loaders[n], committed[n], held[row][column], row, column, state));
        });
    }
    RunAll(tasks, threads);

    VerifyOutcome outcome;
    std::ostringstream out;
    for (std::size_t n = 0; n < loaders.size(); ++n) {
        int passed = 0;
        for (const Sample& s : samples[n])
            passed += s.passed ? 1 : 0;
        // Failed points follow in the order the task visited them: sampled row, then column.
        out << loaders[n].name << ": " << passed << " of " << samples[n].size() << " sampled points hold\n";
        for (const Sample& s : samples[n])
            if (!s.passed) {
                out << "  " << s.note << '\n';
                outcome.passed = false;
            }
    }
    outcome.text = out.str();
    return outcome;
}

} // namespace morvex::dbgen
