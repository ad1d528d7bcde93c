/*
 * Writes this case's four correlation pairs, for Kc, Ti, Td and PVovershoot, each into row 1,
 * columns 1 and 2, of its database table.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_int_SP_PonE_DonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.01503, 1.2429},
                                 .Ti = CoefficientPair{2.2322, 0.86721},
                                 .Td = CoefficientPair{0.46329, 0.36597},
                                 .PVovershoot = CoefficientPair{-0.9507, 74.626}});
}

} // namespace morvex
