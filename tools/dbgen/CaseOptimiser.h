#pragma once
// Optimises every grid point of every case, from several deterministic starts per point.
#include "dbgen/Seeds.h"
#include "dbgen/Tuning.h"
#include "database/given/StatedLoaders.h"

#include <span>
#include <vector>

namespace morvex::dbgen {

// Per case, the best result at every grid point (rows 1..47, columns 1..5): the lowest penalty
// of a continuation down each column from θ/τ 0, one up from θ/τ 10 and a search from the seed
// of the stated cells, each search restarted once from its own result. (Restarts from the
// neighbours' results find lower penalties in other basins, farther from the stated cells.)
// A P-only set-point case
// has a constant gain and is run once per point instead.
std::vector<PerPoint<PointResult>> OptimiseCases(std::span<const given::StatedLoader> loaders, int threads);

} // namespace morvex::dbgen
