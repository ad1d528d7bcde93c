/*
 * Stores the Kc, Ti, Td and PVovershoot pairs of this case in row 1 of their tables; a negative
 * coefficient is stored as given.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_non_SP_PonE_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.019465, 1.5226},
                                 .Ti = CoefficientPair{2.526, 0.78368},
                                 .Td = CoefficientPair{0.36548, 0.26716},
                                 .PVovershoot = CoefficientPair{-15.578, 85.979}});
}

} // namespace morvex
