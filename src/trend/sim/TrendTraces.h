#pragma once
// Where the traces go in the two pictures, in twips: x from 0 to 7200 over the plotted run, and a
// value of a range at y = 2520 (lower end) up to 120 (upper end), held within that band.
#include "trend/sim/TrendRunState.h"

#include <algorithm>
#include <array>

namespace morvex {

// Index of each trace in TraceY and TraceYLast.
enum TrendTraceIndex : int { TraceSP, TracePV, TraceMV, TraceP, TraceI, TraceD, TracePI };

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
    y[TraceSP] = TraceYOf(s.TrendSP, PVlower, PVupper);
    y[TracePV] = TraceYOf(s.TrendPV + s.MeasurementNoise, PVlower, PVupper);
    y[TraceMV] = TraceYOf(MV, MVlower, MVupper);
    y[TraceP] = TraceYOf(MV - s.IComponent - s.DComponent, MVlower, MVupper);
    y[TraceI] = TraceYOf(MV - s.PComponent - s.DComponent, MVlower, MVupper);
    y[TraceD] = TraceYOf(MV - s.PComponent - s.IComponent, MVlower, MVupper);
    y[TracePI] = TraceYOf(MV - s.DComponent, MVlower, MVupper);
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
