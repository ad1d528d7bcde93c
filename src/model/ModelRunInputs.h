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
    // The penalties for constants outside the search range and for Td above 0.95 Ti. Only the
    // generator of the own method's tables turns them off: the tables assume no such limits.
    bool RangePenalties = true;
};

} // namespace morvex
