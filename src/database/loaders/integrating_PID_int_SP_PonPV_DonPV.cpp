/*
 * Sets row 1, columns 1 and 2, of the Kc, Ti, Td and PVovershoot tables to this case's pairs; no
 * other cell is written.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_int_SP_PonPV_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.016198, 1.3069},
                                 .Ti = CoefficientPair{1.9496, 0.78409},
                                 .Td = CoefficientPair{0.50088, 0.34735},
                                 .PVovershoot = CoefficientPair{-0.0327, 3.2861}});
}

} // namespace morvex
