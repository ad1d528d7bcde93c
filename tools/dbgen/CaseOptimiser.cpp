/*
 * Finds each case's tunings over the grid and runs given tunings through the model. OptimiseCases
 * queues one ColumnTask per case, column and strategy for RunAll; every task writes one column of
 * its strategy's table in `found`. For each column, BranchChange then picks the row where the
 * stored results switch from the down continuation to the up one, and the Free results replace
 * them at points that state constants. SearchAll runs independent held searches in parallel, while
 * RunStored runs each point once, in turn. A trial that throws scores an infinite penalty instead
 * of stopping the rest.
 */
#include "dbgen/CaseOptimiser.h"

#include "dbgen/Parallel.h"
#include "dbgen/PointSearch.h"
#include "dbgen/Rounding.h"
#include "database/given/StatedCells.h"
#include "database/TuningDatabase.h"

#include <array>
#include <cmath>
#include <limits>

namespace morvex::dbgen {
namespace {

// Down, Up and Free index the per-case array `found`; StrategyCount sizes it and bounds the task
// loop.
enum Strategy { Down, Up, Free, StrategyCount };

constexpr double kConstantGain = 0.15; // the P-only set-point gain, where the MV limit binds at the first scan

bool ConstantGain(const given::StatedLoader& loader)
{
    return loader.actions == ActionsIncluded::Ponly && loader.disturbance == DisturbanceType::ChangeSP;
}

PointResult Failed()
{
    PointResult r;
    r.penalty = std::numeric_limits<double>::infinity();
    return r;
}

// A search and its restart from its own result; the lower penalty, the first on a tie.
PointResult SearchTwice(const given::StatedLoader& loader, PointSearch& point, const Tuning& start, const Held& held)
{
    try {
        // When the held constants cover every searched constant there is nothing left to search,
        // so a single run of those values gives the result.
        if (HoldsAll(loader, held))
            return point.Run(held.Apply({}));
        const PointResult first = point.Search(UsableStart(loader, start), held);
        const PointResult again = point.Search(UsableStart(loader, first.tuning), held);
        // The comparison is strict, so on a tie the first search is kept.
        return again.penalty < first.penalty ? again : first;
    } catch (const std::exception&) {
        return Failed(); // a trial that overflowed; the other starts decide this point
    }
}

// Whether the result, as stored, keeps the bounds stated for its cell: an optimum outside them
// lies in another basin than the stated tables, and the bounds would move it anyway.
// Only the bounds of the generated cells count: a stated cell keeps its literal whatever the
// optimisation gives there.
bool InsideBounds(const given::StatedLoader& loader, int row, int column, const PointResult& result)
{
    // Indexed by the integer value of given::Table, one entry for each of the five tables.
    std::array<bool, 5> stated{};
    for (const given::StatedCell& cell : given::LayOut(loader.cells))
        if (cell.row == row && cell.column == column)
            stated[static_cast<int>(cell.table)] = true;
    for (const given::Shape& shape : loader.shapes) {
        // Only hard range rules on tables this loader writes count, and only where the cell is not
        // stated in that table.
        if (shape.soft || (shape.rule != given::Rule::Within && shape.rule != given::Rule::OpenWithin) ||
            !loader.Writes(shape.table) || stated[static_cast<int>(shape.table)])
            continue;
        const double theta = TuningDatabase::ThetaTauGrid[row];
        const double ts = TuningDatabase::TsTauGrid[column];
        // A shape binds only inside its θ/τ and Ts/τ rectangle.
        if (theta < shape.fromTheta || theta > shape.toTheta || ts < shape.fromTs || ts > shape.toTs)
            continue;
        const double v = Stored(shape.table, OptimisedValue(shape.table, result));
        if (v < shape.low || v > shape.high)
            return false;
    }
    return true;
}

class ColumnTask {
public:
    ColumnTask(const given::StatedLoader& loader, const PerPoint<Tuning>& seeds, const PerPoint<Held>& stated,
               int column, Strategy strategy, PerPoint<PointResult>& out)
        : loader_(loader), seeds_(seeds), stated_(stated), column_(column), strategy_(strategy), out_(out)
    {
    }

    void operator()() const
    {
        // Each task owns one simulation state and reuses it for all its rows in turn, so no two
        // threads share it.
        SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
        const auto at = [&](int row) { return PointSearch(loader_, Theta(row), Ts(), state); };
        if (ConstantGain(loader_)) {
            // Grid rows run from 1 to DatabaseRowCount; row 0 is never used.
            for (int row = 1; row <= DatabaseRowCount; ++row)
                out_[row][column_] = at(row).Run({kConstantGain, 0, 0});
            return;
        }
        if (strategy_ == Free) {
            for (int row = 1; row <= DatabaseRowCount; ++row)
                if (stated_[row][column_].Any()) {
                    PointSearch point = at(row);
                    out_[row][column_] = SearchTwice(loader_, point, seeds_[row][column_], {});
                }
            return;
        }
        const bool down = strategy_ == Down;
        // Down starts from the seed of row 1, Up from the seed of the last row, and each then
        // walks toward the other end.
        Tuning start = seeds_[down ? 1 : DatabaseRowCount][column_];
        for (int k = 0; k < DatabaseRowCount; ++k) {
            const int row = down ? 1 + k : DatabaseRowCount - k;
            PointSearch point = at(row);
            const PointResult result = SearchTwice(loader_, point, start, stated_[row][column_]);
            out_[row][column_] = result;
            // A failed point leaves the start unchanged, so the continuation carries the last
            // finite result past it.
            if (std::isfinite(result.penalty))
                start = result.tuning;
        }
    }

private:
    static double Theta(int row) { return TuningDatabase::ThetaTauGrid[row]; }
    double Ts() const { return TuningDatabase::TsTauGrid[column_]; }

    const given::StatedLoader& loader_;
    const PerPoint<Tuning>& seeds_;
    const PerPoint<Held>& stated_;
    int column_;
    Strategy strategy_;
    PerPoint<PointResult>& out_;
};

// The row at which the column leaves the continuation down for the one up: fewest results
// outside the bounds first, then the lowest total penalty, then the latest change.
int BranchChange(const given::StatedLoader& loader, int column, const PerPoint<PointResult>& down,
                 const PerPoint<PointResult>& up)
{
    std::array<bool, DatabaseRowCount + 1> downInside{}, upInside{};
    for (int row = 1; row <= DatabaseRowCount; ++row) {
        downInside[row] = InsideBounds(loader, row, column, down[row][column]);
        upInside[row] = InsideBounds(loader, row, column, up[row][column]);
    }
    // A change of DatabaseRowCount + 1 takes every row from the down run; a change of 1 takes
    // every row from the up run.
    int bestRow = DatabaseRowCount + 1;
    int bestOutside = std::numeric_limits<int>::max();
    double bestPenalty = HUGE_VAL;
    // Scanning from the highest change down and replacing only on a strict gain means a tie keeps
    // the higher row. For example, if changes 48 and 30 tie, 48 is kept.
    for (int change = DatabaseRowCount + 1; change >= 1; --change) {
        int outside = 0;
        double penalty = 0;
        for (int row = 1; row <= DatabaseRowCount; ++row) {
            const PointResult& r = row < change ? down[row][column] : up[row][column];
            outside += (row < change ? downInside[row] : upInside[row]) ? 0 : 1;
            // 1e300 instead of infinity keeps the sums comparable: two failures total 2e300, one
            // failure 1e300, whereas infinite sums would all compare equal.
            penalty += std::isfinite(r.penalty) ? r.penalty : 1e300;
        }
        if (outside < bestOutside || (outside == bestOutside && penalty < bestPenalty)) {
            bestRow = change;
            bestOutside = outside;
            bestPenalty = penalty;
        }
    }
    return bestRow;
}

} // namespace

std::vector<CaseOptimum> OptimiseCases(std::span<const given::StatedLoader> loaders, int threads)
{
    std::vector<PerPoint<Tuning>> seeds;
    std::vector<PerPoint<Held>> stated;
    for (const given::StatedLoader& loader : loaders) {
        seeds.push_back(SeedsOf(loader));
        stated.push_back(StatedConstants(loader));
    }
    std::vector<std::array<PerPoint<PointResult>, StrategyCount>> found(loaders.size());

    std::vector<std::function<void()>> tasks;
    for (std::size_t n = 0; n < loaders.size(); ++n)
        for (int column = 1; column <= DatabaseColumnCount; ++column)
            for (int s = 0; s < (ConstantGain(loaders[n]) ? 1 : StrategyCount); ++s)
                tasks.emplace_back(ColumnTask(loaders[n], seeds[n], stated[n], column, static_cast<Strategy>(s), found[n][s]));
    RunAll(tasks, threads);

    std::vector<CaseOptimum> best(loaders.size());
    for (std::size_t n = 0; n < loaders.size(); ++n)
        for (int column = 1; column <= DatabaseColumnCount; ++column) {
            const int change =
                ConstantGain(loaders[n]) ? DatabaseRowCount + 1 : BranchChange(loaders[n], column, found[n][Down], found[n][Up]);
            for (int row = 1; row <= DatabaseRowCount; ++row) {
                const PointResult& pick = (row < change ? found[n][Down] : found[n][Up])[row][column];
                best[n].stored[row][column] = pick;
                // Where the point states constants, free keeps the unheld Free search for
                // comparison; elsewhere it equals the stored pick.
                best[n].free[row][column] = stated[n][row][column].Any() && !ConstantGain(loaders[n])
                                                ? found[n][Free][row][column]
                                                : pick;
            }
        }
    return best;
}

void SearchAll(std::span<HeldSearch> searches, int threads)
{
    std::vector<std::function<void()>> tasks;
    for (HeldSearch& s : searches)
        tasks.emplace_back([&s] {
            SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
            PointSearch point(*s.loader, TuningDatabase::ThetaTauGrid[s.row], TuningDatabase::TsTauGrid[s.column], state);
            s.result = SearchTwice(*s.loader, point, s.start, s.held);
        });
    RunAll(tasks, threads);
}

PerPoint<PointResult> RunStored(const given::StatedLoader& loader, const PerPoint<Tuning>& tunings)
{
    // RunStored is sequential, so one state serves every point.
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    PerPoint<PointResult> results{};
    for (int row = 1; row <= DatabaseRowCount; ++row)
        for (int column = 1; column <= DatabaseColumnCount; ++column) {
            PointSearch point(loader, TuningDatabase::ThetaTauGrid[row], TuningDatabase::TsTauGrid[column], state);
            try {
                results[row][column] = point.Run(tunings[row][column]);
            } catch (const std::exception&) {
                results[row][column] = Failed();
            }
        }
    return results;
}

} // namespace morvex::dbgen
