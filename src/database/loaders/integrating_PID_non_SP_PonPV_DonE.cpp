/*
 * Stores one fixed set of coefficient pairs for Kc, Ti, Td and PVovershoot into the tuning
 * database through StoreCoefficients.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_non_SP_PonPV_DonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0253, 2.0783},
                                 .Ti = CoefficientPair{1.3395, 0.94638},
                                 .Td = CoefficientPair{0.30548, 1.15277},
                                 .PVovershoot = CoefficientPair{2.1509, 5.3593}});
}

} // namespace morvex
