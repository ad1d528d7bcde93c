#include "platform/TwipCanvas.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QPen>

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
    fitImage();
    QPainter painter(&lines_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    // Cosmetic: the width counts device pixels whatever the scale.
    QPen pen(ToQColor(colour), LineWidthPixels * lines_.devicePixelRatio());
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    painter.end();
    const QRectF touched = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const QRect pixels(static_cast<int>(touched.left() / TwipsPerPixel) - 2,
                       static_cast<int>(touched.top() / TwipsPerPixel) - 2,
                       static_cast<int>(touched.width() / TwipsPerPixel) + 5,
                       static_cast<int>(touched.height() / TwipsPerPixel) + 5);
    update(pixels);
}

void TwipCanvas::clear()
{
    lines_.fill(Qt::transparent);
    update();
}

void TwipCanvas::paintEvent(QPaintEvent*)
{
    fitImage();
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColour_));
    if (trendGrid_)
        paintTrendGrid(painter);
    painter.drawImage(QPoint(0, 0), lines_);
}

void TwipCanvas::resizeEvent(QResizeEvent*)
{
    fitImage();
}

void TwipCanvas::fitImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (lines_.size() == pixels && lines_.devicePixelRatio() == ratio)
        return;
    QImage fitted(pixels, QImage::Format_ARGB32_Premultiplied);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(Qt::transparent);
    if (!lines_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(QPoint(0, 0), lines_);
    }
    lines_ = fitted;
}

void TwipCanvas::paintTrendGrid(QPainter& painter) const
{
    painter.save();
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    QPen pen(ToQColor(FrameGrey), 1);
    pen.setCosmetic(true);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    for (int x = PlotLeft + GridStep; x < PlotRight; x += GridStep)
        painter.drawLine(x, PlotTop, x, PlotBottom);
    for (int y = PlotTop + GridStep; y < PlotBottom; y += GridStep)
        painter.drawLine(PlotLeft, y, PlotRight, y);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.drawRect(PlotLeft, PlotTop, PlotRight - PlotLeft, PlotBottom - PlotTop);
    painter.restore();
}

} // namespace morvex
