/*
 * Stores coefficient pairs for Kc, Ti and Td through StoreCoefficients; PVovershoot is not named,
 * so it keeps its default.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_non_load(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0147032, 3.4217552},
                                 .Ti = CoefficientPair{7.5495237, 0.7611043},
                                 .Td = CoefficientPair{0.3507996, 5.1797206}});
}

} // namespace morvex
