/*
 * Stores coefficient pairs for Kc and Ti only; Td and PVovershoot keep their defaults.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_Pi_load(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0076837, 0.7243288},
                                 .Ti = CoefficientPair{15.465135, 0.6747033}});
}

} // namespace morvex
