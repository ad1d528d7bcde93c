/*
 * Stores coefficient pairs for Kc, Ti and PVovershoot through StoreCoefficients; Td is not named,
 * so it keeps its default.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_Pi_SP_PonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.012082, 0.84633},
                                 .Ti = CoefficientPair{3.384, 0.54312},
                                 .PVovershoot = CoefficientPair{0.8493, 2.7808}});
}

} // namespace morvex
