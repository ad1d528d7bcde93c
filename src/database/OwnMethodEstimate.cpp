#include "database/OwnMethodEstimate.h"

#include "database/DatabaseEstimate.h"
#include "database/IntegratingEstimate.h"

namespace morvex {

EstimateOutcome OwnMethodEstimate(TuningDatabase& database, const TuningSettings& settings,
                                  const EstimateInput& input, const SearchLimits& limits)
{
    if (settings.process == ProcessType::Integrating)
        return IntegratingEstimate(database, settings, input, limits);
    return DatabaseEstimate(database, settings, input, limits);
}

} // namespace morvex
