/*
 * Writes the Kc, Ti and Td pairs into row 1; with no PVovershoot pair given, that table stays
 * untouched.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {

void integrating_PID_int_load(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0098833, 1.728535},
                                 .Ti = CoefficientPair{6.5639275, 0.6962177},
                                 .Td = CoefficientPair{0.7960594, 1.4429915}});
}

} // namespace morvex
