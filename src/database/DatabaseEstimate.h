#pragma once
// The estimate for a self-regulating process: the tables of its case, interpolated at the
// process's deadtime-to-lag and scan-interval-to-lag ratios.
#include "database/TuningDatabase.h"
#include "database/TuningEstimate.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

#include <optional>

namespace morvex {

// Calls the loader of the case, then interpolates. Expects Kp and τ not zero. Refuses when the
// case's tables are not in the database.
EstimateOutcome DatabaseEstimate(TuningDatabase& database, const TuningSettings& settings,
                                 const EstimateInput& input, const SearchLimits& limits);

// The interpolation alone, on the tables as they stand; empty when a cell it needs is empty.
std::optional<TuningEstimate> InterpolateEstimate(const TuningDatabase& database,
                                                  ActionsIncluded actions,
                                                  DisturbanceType disturbance,
                                                  const EstimateInput& input,
                                                  const SearchLimits& limits);

} // namespace morvex
