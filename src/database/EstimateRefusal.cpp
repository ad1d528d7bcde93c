/*
 * Builds the two refusal outcomes for a case with no estimate; each carries no estimate and a
 * message, and the second names the loader through LoaderName.
 */
#include "database/EstimateRefusal.h"

namespace morvex {

EstimateOutcome NoDatabaseForController()
{
    return {std::nullopt, "The tuning database has no tables for this controller."};
}

EstimateOutcome DatabaseNotAvailable(Loader loader)
{
    return {std::nullopt, "The tuning database tables for this controller (" +
                              std::string(LoaderName(loader)) + ") are not available yet."};
}

} // namespace morvex
