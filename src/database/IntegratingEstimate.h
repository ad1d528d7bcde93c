#pragma once
// The estimate for an integrating process: correlations in the deadtime and the scan interval,
// whose coefficients the case's loader puts in row 1, columns 1 and 2, of the tables.
#include "database/TuningDatabase.h"
#include "database/TuningEstimate.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

namespace morvex {

// Reads the coefficients as the case's loader left them. Expects Kp not zero.
TuningEstimate IntegratingEstimate(const TuningDatabase& database, ActionsIncluded actions,
                                   DisturbanceType disturbance, const EstimateInput& input,
                                   const SearchLimits& limits);

} // namespace morvex
