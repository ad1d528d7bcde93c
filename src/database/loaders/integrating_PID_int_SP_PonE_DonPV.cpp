/*
 * Stores the Kc, Ti, Td and PVovershoot coefficient pairs for this case through StoreCoefficients;
 * all other cells of those tables are left unchanged.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_int_SP_PonE_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.01518, 1.3915},
                                 .Ti = CoefficientPair{1.961, 0.65995},
                                 .Td = CoefficientPair{0.51603, 0.46805},
                                 .PVovershoot = CoefficientPair{-4.5664, 64.875}});
}

} // namespace morvex
