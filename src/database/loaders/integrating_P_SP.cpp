/*
 * Stores coefficient pairs for Kc and PVovershoot; the omitted Ti and Td keep their defaults.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_P_SP(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0087307, 0.69664},
                                 .PVovershoot = CoefficientPair{0.1869, 5.7399}});
}

} // namespace morvex
