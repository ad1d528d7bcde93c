#include "trend/window/TrendCanvasSink.h"

#include "platform/TwipCanvas.h"
#include "platform/Twips.h"

#include <cmath>

namespace morvex {

namespace {

constexpr double SPOffset = 10;
constexpr QPoint NoDot(-1, -1);

QPoint PixelOf(double x, double y)
{
    return {static_cast<int>(std::lround(x / TwipsPerPixel)), static_cast<int>(std::lround(y / TwipsPerPixel))};
}

} // namespace

TrendCanvasSink::TrendCanvasSink(TwipCanvas& PV, TwipCanvas& MV) : PV_(PV), MV_(MV)
{
    lastDot_.fill(NoDot);
}

void TrendCanvasSink::beginScan()
{
    PV_.beginLines();
    MV_.beginLines();
}

// A run has up to 83,998 sub-steps across some 480 pixels, so most segments stay within one
// pixel: one that stays on the pixel where the trace's last drawn segment ended would only
// paint that dot again, and is left out. A drawn segment may cover the traces drawn after it on
// its picture, so their next segments are drawn again to stay on top.
void TrendCanvasSink::stroke(TwipCanvas& canvas, std::size_t trace, double x1, double y1, double x2, double y2)
{
    const QPoint from = PixelOf(x1, y1);
    const QPoint to = PixelOf(x2, y2);
    if (from == to && to == lastDot_[trace])
        return;
    canvas.line(x1, y1, x2, y2, *colours_[trace]);
    lastDot_[trace] = to;
    const std::size_t pictureEnd = trace < Index(TrendTrace::MV) ? Index(TrendTrace::MV) : TrendTraceCount;
    for (std::size_t later = trace + 1; later < pictureEnd; ++later)
        lastDot_[later] = NoDot;
}

void TrendCanvasSink::segment(double xLast, const TracePositions& yLast, double x, const TracePositions& y)
{
    constexpr std::size_t SP = Index(TrendTrace::SP);
    constexpr std::size_t PV = Index(TrendTrace::PV);
    if (colours_[SP])
        stroke(PV_, SP, xLast + SPOffset, yLast[SP], x + SPOffset, y[SP]);
    if (colours_[PV])
        stroke(PV_, PV, xLast, yLast[PV], x, y[PV]);
    for (TrendTrace trace : {TrendTrace::MV, TrendTrace::P, TrendTrace::I, TrendTrace::D, TrendTrace::PI}) {
        const std::size_t t = Index(trace);
        if (colours_[t]) {
            stroke(MV_, t, xLast, yLast[t], x, yLast[t]);
            stroke(MV_, t, x, yLast[t], x, y[t]);
        }
    }
}

void TrendCanvasSink::endScan()
{
    PV_.endLines();
    MV_.endLines();
}

} // namespace morvex
