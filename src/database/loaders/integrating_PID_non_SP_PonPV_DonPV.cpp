/*
 * Stores one fixed set of coefficient pairs for Kc, Ti, Td and PVovershoot into the tuning
 * database through StoreCoefficients.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_non_SP_PonPV_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.02153, 1.5868},
                                 .Ti = CoefficientPair{2.3081, 0.78495},
                                 .Td = CoefficientPair{0.3865, 0.31707},
                                 .PVovershoot = CoefficientPair{0.0906, 3.3458}});
}

} // namespace morvex
