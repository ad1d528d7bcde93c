#pragma once
// The model run's working state. The caller owns it for as long as it runs model runs: the
// dead-time line is allocated once here and reused by every run.
#include "model/ControllerState.h"

#include <cstdint>
#include <vector>

namespace morvex {

struct SimulationState {
    // Elements 1 to the line's length hold the controller output of one model sub-step each;
    // element 0 is never written.
    explicit SimulationState(std::int32_t deadtimeBufferLength)
        : DeadtimeBuffer(static_cast<std::size_t>(deadtimeBufferLength) + 1, 0.0)
    {
    }

    std::vector<double> DeadtimeBuffer;
    std::int32_t DeadtimeBufferIndex = 1;
    ControllerState controller;
    double POnlyOffset = 0;
    double MVovershootLimit = 0;
    double PVovershootLimit = 0;
};

} // namespace morvex
