#pragma once
// Optimises every grid point of every case, from several deterministic starts per point.
#include "dbgen/Seeds.h"
#include "dbgen/Tuning.h"
#include "database/given/StatedLoaders.h"

#include <span>
#include <vector>

namespace morvex::dbgen {

struct CaseOptimum {
    // At every grid point (rows 1..47, columns 1..5) the tuning the tables store: the constants
    // the point states held, the others optimised. Two continuations run along each column, one
    // down from θ/τ 0 and one up from θ/τ 10; the column takes the first down to some row and the
    // second below it, at the row that gives the lowest total penalty, so that it changes branch
    // once at most and an interpolation never mixes constants of two optima.
    // A P-only set-point case has a constant gain and is run once per point instead.
    PerPoint<PointResult> stored;
    // Where a point states constants: a free search from the seed of the other points' stated
    // cells, which the self-check compares with them.
    PerPoint<PointResult> free;
};

std::vector<CaseOptimum> OptimiseCases(std::span<const given::StatedLoader> loaders, int threads);

// One search of a grid point with some constants held.
struct HeldSearch {
    const given::StatedLoader* loader;
    int row, column;
    Tuning start;
    Held held;
    PointResult result; // out
};

// Runs each search twice (the second from the first's result) and keeps the better.
void SearchAll(std::span<HeldSearch> searches, int threads);

// One model run of every point's tuning, `tunings[row][column]`.
PerPoint<PointResult> RunStored(const given::StatedLoader& loader, const PerPoint<Tuning>& tunings);

} // namespace morvex::dbgen
