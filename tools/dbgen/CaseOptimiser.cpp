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

enum Strategy { Down, Up, Seeded, StrategyCount };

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
PointResult SearchTwice(const given::StatedLoader& loader, PointSearch& point, const Tuning& start)
{
    try {
        const PointResult first = point.Search(UsableStart(loader, start));
        const PointResult again = point.Search(UsableStart(loader, first.tuning));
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
    std::array<bool, 5> stated{};
    for (const given::StatedCell& cell : given::LayOut(loader.cells))
        if (cell.row == row && cell.column == column)
            stated[static_cast<int>(cell.table)] = true;
    for (const given::Shape& shape : loader.shapes) {
        if (shape.soft || (shape.rule != given::Rule::Within && shape.rule != given::Rule::OpenWithin) ||
            !loader.Writes(shape.table) || stated[static_cast<int>(shape.table)])
            continue;
        const double theta = TuningDatabase::ThetaTauGrid[row];
        const double ts = TuningDatabase::TsTauGrid[column];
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
    ColumnTask(const given::StatedLoader& loader, const PerPoint<Tuning>& seeds,
               const PerPoint<std::optional<Tuning>>& stated, int column, Strategy strategy, PerPoint<PointResult>& out)
        : loader_(loader), seeds_(seeds), stated_(stated), column_(column), strategy_(strategy), out_(out)
    {
    }

    void operator()() const
    {
        SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
        const auto at = [&](int row) { return PointSearch(loader_, Theta(row), Ts(), state); };
        if (ConstantGain(loader_)) {
            for (int row = 1; row <= DatabaseRowCount; ++row)
                out_[row][column_] = at(row).Run({kConstantGain, 0, 0});
            return;
        }
        if (strategy_ == Seeded) {
            for (int row = 1; row <= DatabaseRowCount; ++row) {
                PointSearch point = at(row);
                out_[row][column_] = SearchTwice(loader_, point, seeds_[row][column_]);
            }
            return;
        }
        const bool down = strategy_ == Down;
        Tuning start = seeds_[down ? 1 : DatabaseRowCount][column_];
        for (int k = 0; k < DatabaseRowCount; ++k) {
            const int row = down ? 1 + k : DatabaseRowCount - k;
            PointSearch point = at(row);
            const PointResult result = SearchTwice(loader_, point, start);
            out_[row][column_] = result;
            // A continuation passes through a fully stated point on its stated constants, so that
            // it follows the stated tables' basin rather than its own.
            if (stated_[row][column_])
                start = *stated_[row][column_];
            else if (std::isfinite(result.penalty))
                start = result.tuning;
        }
    }

private:
    static double Theta(int row) { return TuningDatabase::ThetaTauGrid[row]; }
    double Ts() const { return TuningDatabase::TsTauGrid[column_]; }

    const given::StatedLoader& loader_;
    const PerPoint<Tuning>& seeds_;
    const PerPoint<std::optional<Tuning>>& stated_;
    int column_;
    Strategy strategy_;
    PerPoint<PointResult>& out_;
};

} // namespace

std::vector<PerPoint<PointResult>> OptimiseCases(std::span<const given::StatedLoader> loaders, int threads)
{
    std::vector<PerPoint<Tuning>> seeds;
    std::vector<PerPoint<std::optional<Tuning>>> stated;
    for (const given::StatedLoader& loader : loaders) {
        seeds.push_back(SeedsOf(loader));
        stated.push_back(StatedTunings(loader));
    }
    std::vector<std::array<PerPoint<PointResult>, StrategyCount>> found(loaders.size());

    std::vector<std::function<void()>> tasks;
    for (std::size_t n = 0; n < loaders.size(); ++n)
        for (int column = 1; column <= DatabaseColumnCount; ++column)
            for (int s = 0; s < (ConstantGain(loaders[n]) ? 1 : StrategyCount); ++s)
                tasks.emplace_back(ColumnTask(loaders[n], seeds[n], stated[n], column, static_cast<Strategy>(s), found[n][s]));
    RunAll(tasks, threads);

    std::vector<PerPoint<PointResult>> best(loaders.size());
    for (std::size_t n = 0; n < loaders.size(); ++n)
        for (int row = 1; row <= DatabaseRowCount; ++row)
            for (int column = 1; column <= DatabaseColumnCount; ++column) {
                PointResult pick = found[n][0][row][column];
                for (int s = 1; s < StrategyCount && !ConstantGain(loaders[n]); ++s) {
                    const PointResult& other = found[n][s][row][column];
                    const bool pickInside = InsideBounds(loaders[n], row, column, pick);
                    const bool otherInside = InsideBounds(loaders[n], row, column, other);
                    if (otherInside != pickInside ? otherInside : other.penalty < pick.penalty)
                        pick = other;
                }
                best[n][row][column] = pick;
            }
    return best;
}

} // namespace morvex::dbgen
