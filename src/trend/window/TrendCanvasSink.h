#pragma once
// Draws a plot's traces into the trend window's two pictures as the scan loop moves them: SP and
// PV as straight lines on the PV picture (SP 10 twips to the right), MV and the parts as steps on
// the MV picture. A scan's segments share one painter per picture and one repaint.
#include "platform/Colours.h"
#include "trend/sim/TraceColours.h"
#include "trend/sim/TrendTraces.h"

#include <QPoint>

#include <array>
#include <cstddef>
#include <optional>

namespace morvex {

class TwipCanvas;

class TrendCanvasSink : public TraceSink {
public:
    TrendCanvasSink(TwipCanvas& PV, TwipCanvas& MV);

    // The colour of each trace for the scans that follow; none for an excluded trace.
    void setColours(const std::array<std::optional<ColourCode>, TrendTraceCount>& colours) { colours_ = colours; }

    void beginScan() override;
    void segment(double xLast, const TracePositions& yLast, double x, const TracePositions& y) override;
    void endScan() override;

private:
    void stroke(TwipCanvas& canvas, std::size_t trace, double x1, double y1, double x2, double y2);

    TwipCanvas& PV_;
    TwipCanvas& MV_;
    std::array<std::optional<ColourCode>, TrendTraceCount> colours_{};
    // The pixel on which each trace's last drawn segment ended.
    std::array<QPoint, TrendTraceCount> lastDot_;
};

} // namespace morvex
