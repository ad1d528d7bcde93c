#pragma once
#include "model/Settings.h"

namespace morvex {

// The settings and box values a model run reads, gathered once per run.
struct ModelRunInputs {
    TuningSettings settings;
    double Kp = 0;
    double MVovershootMax = 0;     // percent
    double PVovershootMax = 0;     // percent
    double SettlingPercentage = 0; // percent, read with the settling-time criterion only
    double DiffGain = 0;           // derivative gain of the Siemens PID
};

} // namespace morvex
