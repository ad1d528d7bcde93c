#pragma once
// What a plot reads from the trend window: the boxes and check marks read once at its start,
// and those that may change between two scans (read anew after every yield).
#include "model/Settings.h"
#include "trend/sim/TrendEmulation.h"

#include <optional>
#include <string>

namespace morvex {

// The numbers are the boxes' texts read leniently (an empty box is 0).
struct TrendPlotInputs {
    ProcessType process = ProcessType::SelfRegulating;
    DisturbanceType disturbance = DisturbanceType::ChangeSP;
    ActionsIncluded actions = ActionsIncluded::PID;
    bool parallel = false;
    ResultUnits units;
    bool endTimeInHours = false;
    bool KcIsMaximum = false; // the gain box holds the word "maximum"
    double Kp = 0, Theta = 0, Tau = 0, Ts = 0;
    double Kc = 0, Ti = 0, Td = 0;
    double A = 0, VD = 0, KD = 0, Tfil = 0, Tdf = 0, DiffGain = 0;
    double EndTime = 0;
    double PVlower = 0, PVupper = 0, MVlower = 0, MVupper = 0;
};

// The plotted run in seconds, from the end time in minutes or hours.
inline double PlotLengthSeconds(const TrendPlotInputs& in)
{
    return in.EndTime * 60 * (in.endTimeInHours ? 60 : 1);
}

// The settings that a plot reads at every scan, because "Copy to trend", the noise controls or
// the main window's settling percentage can change them between two scans.
struct TrendLiveInputs {
    ControlSystemType system = ControlSystemType::Standard;
    TrendAlgorithm algorithm;
    ProcessType process = ProcessType::SelfRegulating;
    DisturbanceType disturbance = DisturbanceType::ChangeSP;
    double PVlower = 0, PVupper = 200, MVlower = 0, MVupper = 200;
    bool noiseOn = false;
    double noiseStandardDeviation = 0;
    double settlingPercentage = 98;
};

// The box a refused plot puts the focus into.
enum class TrendPlotBox { txtTau, txtTs, txtKc, txtTi, txtEndTime, txtPVupper, txtPVlower, txtMVupper, txtMVlower };

struct TrendPlotRefusal {
    TrendPlotBox box;
    std::string message; // lines joined by "\r"
};

// The first failed check of a plot's inputs, in the order the user meets them.
std::optional<TrendPlotRefusal> CheckTrendPlot(const TrendPlotInputs& in);

} // namespace morvex
