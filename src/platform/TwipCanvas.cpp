/*
 * Draws lines given in twips into an image kept at the widget's size in device pixels. Each
 * repaint paints the background, the optional trend grid and then that image. Lines go through one
 * painter that line() opens lazily and endLines() closes, repainting only the area the batch
 * touched; drawLine is a batch of one. fitImage keeps the image matched to the widget's size and
 * pixel ratio, copying the old lines across.
 */
#include "platform/TwipCanvas.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvex {
namespace {

constexpr ColourCode FrameGrey = 0x808080;
constexpr int PlotLeft = 0;
constexpr int PlotRight = 7200;
constexpr int PlotTop = 120;
constexpr int PlotBottom = 2520;
constexpr int GridStep = 600;
constexpr double LineWidthPixels = 2;

} // namespace

TwipCanvas::TwipCanvas(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent fills the whole rectangle with the background, so Qt need not erase the widget
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TwipCanvas::setBackColour(ColourCode colour)
{
    backColour_ = colour;
    update();
}

void TwipCanvas::setTrendGrid(bool shown)
{
    trendGrid_ = shown;
    update();
}

void TwipCanvas::drawLine(double x1, double y1, double x2, double y2, ColourCode colour)
{
    beginLines();
    line(x1, y1, x2, y2, colour);
    endLines();
}

void TwipCanvas::beginLines()
{
    // Infinite starting bounds let the first line's ends set the box through min and max.
    touchedLeft_ = touchedTop_ = std::numeric_limits<double>::infinity();
    touchedRight_ = touchedBottom_ = -std::numeric_limits<double>::infinity();
}

void TwipCanvas::line(double x1, double y1, double x2, double y2, ColourCode colour)
{
    // The painter opens with the batch's first line: many scans of a long plot draw nothing.
    if (!painter_.isActive()) {
        fitImage();
        painter_.begin(&lines_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        // The painter already maps device-independent pixels to the image's device pixels; this
        // scale adds the step from twips to pixels.
        painter_.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
        // NoPen marks that no pen has been chosen yet, which makes the check below build one for
        // the first line.
        painter_.setPen(Qt::NoPen);
    }
    // The pen is rebuilt only when the colour changes, so a batch in one colour sets it once.
    if (painter_.pen().style() == Qt::NoPen || colour != penColour_) {
        // Cosmetic: the width counts device pixels whatever the scale.
        QPen pen(ToQColor(colour), LineWidthPixels * lines_.devicePixelRatio());
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::SquareCap);
        painter_.setPen(pen);
        penColour_ = colour;
    }
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    // The touched box stays in twips until endLines turns it into pixels.
    touchedLeft_ = std::min({touchedLeft_, x1, x2});
    touchedRight_ = std::max({touchedRight_, x1, x2});
    touchedTop_ = std::min({touchedTop_, y1, y2});
    touchedBottom_ = std::max({touchedBottom_, y1, y2});
}

void TwipCanvas::endLines()
{
    // A batch that drew no line never opened the painter, so nothing is repainted.
    if (!painter_.isActive())
        return;
    painter_.end();
    // The caps reach a pixel beyond the ends.
    const int left = static_cast<int>(std::floor(touchedLeft_ / TwipsPerPixel)) - 2;
    // For example, a touched top of 100 twips gives floor(6.67) = 6, less 2, so row 4.
    const int top = static_cast<int>(std::floor(touchedTop_ / TwipsPerPixel)) - 2;
    const int right = static_cast<int>(std::ceil(touchedRight_ / TwipsPerPixel)) + 2;
    const int bottom = static_cast<int>(std::ceil(touchedBottom_ / TwipsPerPixel)) + 2;
    // Only the touched rectangle is repainted; paintEvent's full fill is clipped to it.
    update(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void TwipCanvas::clear()
{
    // The image keeps its size. The background and grid underneath are painted again by
    // paintEvent.
    lines_.fill(Qt::transparent);
    update();
}

void TwipCanvas::paintEvent(QPaintEvent*)
{
    // Fitting first keeps the image matched to a changed pixel ratio before it is drawn.
    fitImage();
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColour_));
    if (trendGrid_)
        paintTrendGrid(painter);
    // The image is transparent wherever no line was drawn, so the background and grid show
    // through.
    painter.drawImage(QPoint(0, 0), lines_);
}

void TwipCanvas::resizeEvent(QResizeEvent*)
{
    fitImage();
}

void TwipCanvas::fitImage()
{
    const qreal ratio = devicePixelRatioF();
    // For example, a 480 by 200 widget at ratio 2 needs a 960 by 400 image.
    const QSize pixels = size() * ratio;
    if (lines_.size() == pixels && lines_.devicePixelRatio() == ratio)
        return;
    QImage fitted(pixels, QImage::Format_ARGB32_Premultiplied);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(Qt::transparent);
    // The old lines are copied at their device-independent positions; when the widget shrinks, the
    // parts outside are lost.
    if (!lines_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(QPoint(0, 0), lines_);
    }
    lines_ = fitted;
}

void TwipCanvas::paintTrendGrid(QPainter& painter) const
{
    painter.save();
    // The grid uses twips, like the lines.
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    QPen pen(ToQColor(FrameGrey), 1);
    pen.setCosmetic(true);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    // Vertical lines fall at x 600 to 6600, eleven in all. Horizontal lines fall at y 720, 1320
    // and 1920; 2520 is the frame itself.
    for (int x = PlotLeft + GridStep; x < PlotRight; x += GridStep)
        painter.drawLine(x, PlotTop, x, PlotBottom);
    for (int y = PlotTop + GridStep; y < PlotBottom; y += GridStep)
        painter.drawLine(PlotLeft, y, PlotRight, y);
    // The frame is drawn last, solid, around the whole plotting area.
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.drawRect(PlotLeft, PlotTop, PlotRight - PlotLeft, PlotBottom - PlotTop);
    painter.restore();
}

} // namespace morvex
