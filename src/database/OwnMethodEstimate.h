#pragma once
// The own method's estimate for the checked process type.
#include "database/TuningDatabase.h"
#include "database/TuningEstimate.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

namespace morvex {

EstimateOutcome OwnMethodEstimate(TuningDatabase& database, const TuningSettings& settings,
                                  const EstimateInput& input, const SearchLimits& limits);

} // namespace morvex
