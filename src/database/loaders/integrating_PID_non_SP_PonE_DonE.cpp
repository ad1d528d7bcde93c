/*
 * Passes four coefficient pairs, Kc, Ti, Td and PVovershoot, to StoreCoefficients, which puts each
 * into row 1, columns 1 and 2.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_non_SP_PonE_DonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.019031, 1.496},
                                 .Ti = CoefficientPair{2.513, 0.83226},
                                 .Td = CoefficientPair{0.37389, 0.27386},
                                 .PVovershoot = CoefficientPair{-8.8643, 77.159}});
}

} // namespace morvex
