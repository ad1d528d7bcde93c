#pragma once
// The estimate for an integrating process: correlations in the deadtime and the scan interval,
// whose coefficients the case's loader puts in row 1, columns 1 and 2, of the tables.
#include "database/TuningDatabase.h"
#include "database/TuningEstimate.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

namespace morvex {

// Calls the loader of the case, then applies its correlations. Expects Kp not zero.
EstimateOutcome IntegratingEstimate(TuningDatabase& database, const TuningSettings& settings,
                                    const EstimateInput& input, const SearchLimits& limits);

} // namespace morvex
