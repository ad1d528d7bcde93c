#pragma once
// The estimate for a self-regulating process: the tables of its case interpolated at the
// process's deadtime-to-lag and scan-interval-to-lag ratios.
#include "database/TuningDatabase.h"
#include "database/TuningEstimate.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

#include <optional>

namespace morvex {

// Reads the tables as the case's loader left them. Expects Kp and τ not zero. Empty when a cell
// that the case needs is empty.
std::optional<TuningEstimate> DatabaseEstimate(const TuningDatabase& database,
                                               ActionsIncluded actions,
                                               DisturbanceType disturbance,
                                               const EstimateInput& input,
                                               const SearchLimits& limits);

} // namespace morvex
