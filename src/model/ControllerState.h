#pragma once

namespace morvex {

// What a controller step reads and writes at every scan: the loop's signals with their values at
// the previous scan, the filter state and the running sums of the run.
struct ControllerState {
    double PV = 0;
    double PVLast = 0;
    double PVFiltered = 0;
    double PVFilteredLast = 0;
    double ControlError = 0;
    double ControlErrorLast = 0;
    double FilterState = 0;
    double FilterStateLast = 0;
    double ControllerOutput = 0;
    double SumPV = 0;
    double SumSP = 0;
    double SumError = 0;
};

} // namespace morvex
