#pragma once
// The working values of one plot: set up from the window's boxes at its start and kept by the
// scan loop until its end. Nothing outside the plot reads them.
#include <cstdint>

namespace morvex {

enum class DecayTracking { SeekFirstPeak, SeekTrough, SeekSecondPeak, Finished };

struct TrendPlot {
    double PlotLength = 0; // seconds
    std::int32_t SubSteps = 0;
    double ModelStep = 0;  // seconds
    std::int32_t ScanCount = 0;
    std::int32_t WholeDeadtimeSteps = 0; // Int(DeadtimeSteps), within the dead-time line
    double DeadtimeWeight = 0;
    double ModelA = 0, ModelB1 = 0, ModelB2 = 0;
    double LoadStep = 0;
    double ProcessInput = 0;
    double ControllerOutputLast = 0;
    double POnlyOffset = 0;
    double PVPeak = 0;
    double InputExtreme = 0;
    double FirstPeak = 0, Trough = 0, SecondPeak = 0;
    DecayTracking Tracking = DecayTracking::SeekFirstPeak;
};

} // namespace morvex
