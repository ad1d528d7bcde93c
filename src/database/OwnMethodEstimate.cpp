/*
 * Runs the own method for one request. It chooses the loader by process type and controller and
 * stores that loader's constants into the shared database. It then estimates from the integrating
 * correlations or from the interpolated tables, and turns each failure into a refusal text.
 */
#include "database/OwnMethodEstimate.h"

#include "database/DatabaseEstimate.h"
#include "database/IntegratingEstimate.h"
#include "database/LoaderChoice.h"

namespace morvex {

EstimateOutcome OwnMethodEstimate(TuningDatabase& database, const TuningSettings& settings,
                                  const EstimateInput& input, const SearchLimits& limits)
{
    const bool integrating = settings.process == ProcessType::Integrating;
    const ActionsIncluded actions = settings.controller.actions;
    const std::optional<Loader> loader =
        integrating ? ChooseIntegratingLoader(settings.controller, settings.disturbance)
                    : ChooseSelfRegulatingLoader(settings.controller, settings.disturbance);
    if (!loader)
        return {std::nullopt, "The tuning database has no tables for this controller."};
    // Must come before the estimate: tables are never cleared, so without this step the estimate
    // would read whatever case loaded last.
    RunLoader(*loader, database);

    if (integrating)
        return {IntegratingEstimate(database, actions, settings.disturbance, input, limits), {}};
    std::optional<TuningEstimate> estimate =
        DatabaseEstimate(database, actions, settings.disturbance, input, limits);
    if (!estimate)
        return {std::nullopt, "The tuning database tables for this controller (" +
                                  std::string(LoaderName(*loader)) + ") are empty."};
    return {std::move(estimate), {}};
}

} // namespace morvex
