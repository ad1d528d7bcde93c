/*
 * Stores only a Kc coefficient pair; every other field keeps its default.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_P_load(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.010585, 0.552236}});
}

} // namespace morvex
