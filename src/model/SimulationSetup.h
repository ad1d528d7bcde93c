#pragma once
// What the search prepares once per request for every model run.
#include <cstdint>

namespace morvex {

struct ProcessModelCoefficients {
    double ModelA = 0;  // pole per sub-step
    double ModelB1 = 0; // weight of the output delayed Int(DeadtimeSteps) sub-steps
    double ModelB2 = 0; // weight of the output delayed one sub-step more
};

struct SimulationSetup {
    // Fixed at start-up.
    std::int32_t DeadtimeBufferLength = 84000;
    std::int32_t StepsPerScan = 5;
    double OutputMin = -100;
    double OutputMax = 100;
    double PVMin = -100;
    double PVMax = 100;

    // Prepared per request.
    double ScanInterval = 0;      // seconds
    std::int32_t RunLength = 0;   // whole seconds
    double DeadtimeSteps = 0;     // model sub-steps, not necessarily whole
    ProcessModelCoefficients model;
    double ModelStep = 0;         // seconds
    std::int32_t ScanCount = 0;
    double SPStep = 0;
    double LoadStep = 0;
    double ParamA = 0;
    double ParamVD = 0;
    double ParamKD = 0;
    double ParamTfil = 0;         // seconds
    double ParamTdf = 0;          // seconds
};

} // namespace morvex
