// The correlation coefficients of the integrating cases: pairs (column 1, column 2) in row 1 of
// the tables, each case storing only the pairs that its estimate reads.
#include "database/loaders/LoaderData.h"

namespace morvex {

// This load-change case stores only the Kc, Ti and Td pairs, so StorePair skips PVovershoot and
// that table keeps what it held.
void integrating_PID_non_load(TuningDatabase& database)
{
    // For each named table, StoreCoefficients writes only cells 1 and 2 of row 1. Every other cell
    // of that table stays as it was.
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0147032, 3.4217552},
                                 .Ti = CoefficientPair{7.5495237, 0.7611043},
                                 .Td = CoefficientPair{0.3507996, 5.1797206}});
}

// The set-point cases also pass a PVovershoot pair, the fourth and last table that
// StoreCoefficients writes, after Kc, Ti and Td.
void integrating_PID_non_SP_PonE_DonE(TuningDatabase& database)
{
    // A pair is stored as given without any range check, so the negative first PVovershoot
    // coefficient here goes in unchanged.
    StoreCoefficients(database, {.Kc = CoefficientPair{0.019031, 1.496},
                                 .Ti = CoefficientPair{2.513, 0.83226},
                                 .Td = CoefficientPair{0.37389, 0.27386},
                                 .PVovershoot = CoefficientPair{-8.8643, 77.159}});
}

void integrating_PID_non_SP_PonE_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.019465, 1.5226},
                                 .Ti = CoefficientPair{2.526, 0.78368},
                                 .Td = CoefficientPair{0.36548, 0.26716},
                                 .PVovershoot = CoefficientPair{-15.578, 85.979}});
}

void integrating_PID_non_SP_PonPV_DonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0253, 2.0783},
                                 .Ti = CoefficientPair{1.3395, 0.94638},
                                 .Td = CoefficientPair{0.30548, 1.15277},
                                 .PVovershoot = CoefficientPair{2.1509, 5.3593}});
}

void integrating_PID_non_SP_PonPV_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.02153, 1.5868},
                                 .Ti = CoefficientPair{2.3081, 0.78495},
                                 .Td = CoefficientPair{0.3865, 0.31707},
                                 .PVovershoot = CoefficientPair{0.0906, 3.3458}});
}

// Like integrating_PID_non_load, this case stores three pairs and no PVovershoot pair.
void integrating_PID_int_load(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0098833, 1.728535},
                                 .Ti = CoefficientPair{6.5639275, 0.6962177},
                                 .Td = CoefficientPair{0.7960594, 1.4429915}});
}

// The same four pairs as in integrating_PID_int_SP_PonE_DonE.cpp are written here.
void integrating_PID_int_SP_PonE_DonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.01503, 1.2429},
                                 .Ti = CoefficientPair{2.2322, 0.86721},
                                 .Td = CoefficientPair{0.46329, 0.36597},
                                 .PVovershoot = CoefficientPair{-0.9507, 74.626}});
}

void integrating_PID_int_SP_PonE_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.01518, 1.3915},
                                 .Ti = CoefficientPair{1.961, 0.65995},
                                 .Td = CoefficientPair{0.51603, 0.46805},
                                 .PVovershoot = CoefficientPair{-4.5664, 64.875}});
}

void integrating_PID_int_SP_PonPV_DonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.015796, 1.2879},
                                 .Ti = CoefficientPair{2.0632, 0.79348},
                                 .Td = CoefficientPair{0.50851, 0.33864},
                                 .PVovershoot = CoefficientPair{1.3828, 3.2194}});
}

void integrating_PID_int_SP_PonPV_DonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.016198, 1.3069},
                                 .Ti = CoefficientPair{1.9496, 0.78409},
                                 .Td = CoefficientPair{0.50088, 0.34735},
                                 .PVovershoot = CoefficientPair{-0.0327, 3.2861}});
}

// Only the Kc and Ti pairs are stored, so the Td and PVovershoot tables are not written.
void integrating_Pi_load(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0076837, 0.7243288},
                                 .Ti = CoefficientPair{15.465135, 0.6747033}});
}

// Kc, Ti and PVovershoot pairs are given. With no Td pair, the Td table stays unwritten.
void integrating_Pi_SP_PonE(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.011848, 0.85402},
                                 .Ti = CoefficientPair{4.5254, 0.57816},
                                 .PVovershoot = CoefficientPair{-2.0002, 59.386}});
}

// The same three tables as integrating_Pi_SP_PonE: Kc, Ti and PVovershoot, with no Td.
void integrating_Pi_SP_PonPV(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.012082, 0.84633},
                                 .Ti = CoefficientPair{3.384, 0.54312},
                                 .PVovershoot = CoefficientPair{0.8493, 2.7808}});
}

// A single Kc pair is written, and every other table keeps its earlier contents.
void integrating_P_load(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.010585, 0.552236}});
}

// Only the Kc and PVovershoot pairs are written, so Ti and Td are left untouched.
void integrating_P_SP(TuningDatabase& database)
{
    StoreCoefficients(database, {.Kc = CoefficientPair{0.0087307, 0.69664},
                                 .PVovershoot = CoefficientPair{0.1869, 5.7399}});
}

} // namespace morvex
