#pragma once
// The refusals of an estimate that has no data for its case.
#include "database/Loaders.h"
#include "database/TuningEstimate.h"

namespace morvex {

// No loader serves the combination of check marks.
EstimateOutcome NoDatabaseForController();

// The loader of the case has not been given its tables yet.
EstimateOutcome DatabaseNotAvailable(Loader loader);

} // namespace morvex
