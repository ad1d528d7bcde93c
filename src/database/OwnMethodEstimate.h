#pragma once
// The own method's estimate: the loader of the request's case, then the lookup of the process
// type (the table interpolation or the integrating correlations).
#include "database/TuningDatabase.h"
#include "database/TuningEstimate.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

namespace morvex {

// Expects the request's checks passed: Kp not zero, τ not zero for a self-regulating process.
// Refuses when no loader serves the case or its tables are not generated yet.
EstimateOutcome OwnMethodEstimate(TuningDatabase& database, const TuningSettings& settings,
                                  const EstimateInput& input, const SearchLimits& limits);

} // namespace morvex
