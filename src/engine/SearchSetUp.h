#pragma once
// Prepares the simulated run that scores every trial of the own method's search.
#include "engine/RequestChecks.h"
#include "model/Settings.h"
#include "model/SimulationSetup.h"

namespace morvex {

// The box values the set-up reads (lenient parse already applied).
struct SetUpInputs {
    ProcessType process = ProcessType::SelfRegulating;
    DisturbanceType disturbance = DisturbanceType::ChangeSP;
    double Tau = 0;   // lag, minutes
    double Theta = 0; // deadtime, minutes
    double Ts = 0;    // scan interval as typed, seconds
    double A = 0;
    double VD = 0;
    double KD = 0;
    double Tfil = 0;  // seconds
    double Tdf = 0;   // seconds
};

// Fills the per-request fields of `setup`, keeping its fixed constants. Throws ArithmeticFault
// when the run length, five times it or the scan count leaves the signed 32-bit range, or when
// a value stops being finite.
void PrepareSimulationSetup(const SetUpInputs& inputs, SimulationSetup& setup);

// The refusal of a request whose run cannot be simulated, if any: a run too long to count its
// sub-steps in a signed 32-bit number, or a scan interval longer than the run, which would leave
// no scan to score. `setup` holds the fixed constants.
std::optional<RequestCheck> SetUpRefusal(const SetUpInputs& inputs, const SimulationSetup& setup);

} // namespace morvex
