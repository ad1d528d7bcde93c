/*
 * Stores coefficient pairs for Kc, Ti and PVovershoot through StoreCoefficients; Td is not named,
 * so it keeps its default.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_Pi_SP_PonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.011848, 0.85402},
                                 .Ti = CoefficientPair{4.5254, 0.57816},
                                 .PVovershoot = CoefficientPair{-2.0002, 59.386}});
}

} // namespace morvex
