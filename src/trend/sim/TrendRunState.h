#pragma once
// What a trend plot and the controller emulations share. It lives for the whole program, not with
// the trend window: closing the window keeps the criteria of the last plot, and every plot
// rewrites the rest from the window's boxes.
#include "trend/sim/TraceColours.h"

#include <array>
#include <cstdint>

namespace morvex {

// One position per trace, indexed by TrendTrace.
using TracePositions = std::array<double, TrendTraceCount>;

struct TrendCriteriaValues {
    double IAE = 0;
    double ISE = 0;
    double ITAE = 0;
    double ITSE = 0;
    double SettlingTime = 0; // minutes; not reset by a plot
    double DecayRatio = 0;   // percent; not reset by a plot
};

struct TrendRunState {
    // The dead-time line: one process input per model sub-step. Element 0 is never used, so the
    // positions 1..HistoryLength read as they are counted.
    static constexpr std::int32_t HistoryCapacity = 84000;
    std::array<double, HistoryCapacity + 1> InputHistory{};
    std::int32_t HistoryLength = HistoryCapacity;
    std::int32_t HistoryIndex = 1;
    std::int32_t BaseSubSteps = 5;

    double SimTime = 0; // seconds since the start of the plot
    bool MVClipped = false;
    bool PVClipped = false;
    double DeadtimeSteps = 0; // sub-steps

    // Controller constants: seconds for the scan interval and the coefficient times, minutes for
    // Ti and Td; LoopGain is Kc times Kp, so the output is in PV units.
    double ScanInterval = 0;
    double LoopGain = 0;
    double IntegralTime = 0;
    double DerivativeTime = 0;
    double CoefA = 0;
    double CoefVD = 0;
    double CoefKD = 0;
    double CoefTfil = 0;
    double CoefTdf = 0;
    double CoefDiffGain = 0;

    // Signals in percent of the set-point change; TrendPV is the process value without noise.
    double TrendSP = 0;
    double TrendPV = 0;
    double TrendPVLast = 0;
    double TrendPVFiltered = 0;
    double TrendPVFilteredLast = 0;
    double ControlError = 0;
    double ControlErrorLast = 0;
    double ControllerOutput = 0;
    double MeasurementNoise = 0;
    double MeasurementNoiseLast = 0;
    double SumPV = 0;
    double SumSP = 0;
    double SumError = 0;
    double FilterState = 0;
    double FilterStateLast = 0;
    double PPart = 0;
    double IPart = 0;
    double DPart = 0;
    double PComponent = 0;
    double IComponent = 0;
    double DComponent = 0;

    // Trace positions in twips of the pictures.
    double TrendX = 0;
    double TrendXLast = 0;
    TracePositions TraceY{};
    TracePositions TraceYLast{};

    TrendCriteriaValues TrendCriteria;
};

// What the output would be without each part, for the P, I and D traces.
inline void SetOutputComponents(TrendRunState& s)
{
    s.PComponent = s.ControllerOutput - s.IPart - s.DPart;
    s.IComponent = s.ControllerOutput - s.PPart - s.DPart;
    s.DComponent = s.ControllerOutput - s.PPart - s.IPart;
}

} // namespace morvex
