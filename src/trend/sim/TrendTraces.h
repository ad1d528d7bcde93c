#pragma once
// Where the traces go in the two pictures, in twips: x from 0 to 7200 over the plotted run, and a
// value of a range at y = 2520 (lower end) up to 120 (upper end), held within that band.
#include "trend/sim/TrendRunState.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace morvex {

inline constexpr std::size_t Index(TrendTrace trace)
{
    return static_cast<std::size_t>(trace);
}

inline constexpr double TrendPictureWidth = 7200;
inline constexpr double TrendBandTop = 120;
inline constexpr double TrendBandBottom = 2520;
inline constexpr double TrendBandHeight = TrendBandBottom - TrendBandTop;

inline double TraceYOf(double v, double lower, double upper)
{
    return std::clamp(TrendBandBottom - TrendBandHeight * (v - lower) / (upper - lower), TrendBandTop,
                      TrendBandBottom);
}

// The positions of all seven traces from SP, measured PV, MV and the controller's components.
inline void PlaceTraces(TracePositions& y, const TrendRunState& s, double MV, double PVlower,
                        double PVupper, double MVlower, double MVupper)
{
    y[Index(TrendTrace::SP)] = TraceYOf(s.TrendSP, PVlower, PVupper);
    y[Index(TrendTrace::PV)] = TraceYOf(s.TrendPV + s.MeasurementNoise, PVlower, PVupper);
    y[Index(TrendTrace::MV)] = TraceYOf(MV, MVlower, MVupper);
    y[Index(TrendTrace::P)] = TraceYOf(MV - s.IComponent - s.DComponent, MVlower, MVupper);
    y[Index(TrendTrace::I)] = TraceYOf(MV - s.PComponent - s.DComponent, MVlower, MVupper);
    y[Index(TrendTrace::D)] = TraceYOf(MV - s.PComponent - s.IComponent, MVlower, MVupper);
    y[Index(TrendTrace::PI)] = TraceYOf(MV - s.DComponent, MVlower, MVupper);
}

// Receives every sub-step's move of the traces, from the last points to the new ones; the
// window draws them, a test may keep them.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void beginScan() {}
    virtual void segment(double xLast, const TracePositions& yLast, double x,
                         const TracePositions& y) = 0;
    virtual void endScan() {}
};

} // namespace morvex
