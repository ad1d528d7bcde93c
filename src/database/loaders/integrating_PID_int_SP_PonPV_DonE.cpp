/*
 * Hands StoreCoefficients four pairs for this case, Kc, Ti, Td and PVovershoot; each becomes row
 * 1, columns 1 and 2, of its table.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_int_SP_PonPV_DonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.015796, 1.2879},
                                 .Ti = CoefficientPair{2.0632, 0.79348},
                                 .Td = CoefficientPair{0.50851, 0.33864},
                                 .PVovershoot = CoefficientPair{1.3828, 3.2194}});
}

} // namespace morvex
