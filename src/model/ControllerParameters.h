#pragma once
#include "model/Settings.h"

namespace morvex {

// What a controller step reads and never changes during a run. Kc is a gain, Ti and Td are
// minutes, the scan interval and the filter times are seconds.
struct ControllerParameters {
    ControllerForm form;
    double Kc = 0;
    double Ti = 0;
    double Td = 0;
    double Kp = 0;
    double ScanInterval = 0;
    double SP = 0;
    double ParamA = 0;
    double ParamVD = 0;
    double ParamKD = 0;
    double ParamTfil = 0;
    double ParamTdf = 0;
    double DiffGain = 0;
};

} // namespace morvex
