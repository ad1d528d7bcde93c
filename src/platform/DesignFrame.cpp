/*
 * Draws a group box as an etched rectangle whose top line runs at half the font height, with the
 * caption painted over a background-filled gap in that line. captionArea and insideBorder use the
 * same constants as paintEvent, so controls placed with them agree with what is drawn. fitOptions
 * widens radio buttons up to the inner border and to the controls on their right.
 */
#include "platform/DesignFrame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace morvex {
namespace {

constexpr int CaptionIndent = 8; // pixels from the frame's left edge to the caption's text
constexpr int CaptionGap = 2;    // erased on each side of the text, so the line stops short of it
constexpr int LineWidth = 2;     // a shadow line with a light line just inside it

// The rectangles overlap vertically when each one starts no lower than the other ends.
bool SharesARow(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

DesignFrame::DesignFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int DesignFrame::borderTop() const
{
    // Half the font height puts the line through the middle of the caption text.
    return fontMetrics().height() / 2;
}

QRect DesignFrame::captionArea() const
{
    const QFontMetrics metrics = fontMetrics();
    // The area starts CaptionGap left of the text at CaptionIndent and is wider by one gap on each
    // side: text 40 pixels wide gives x 6 and width 44.
    return {CaptionIndent - CaptionGap, 0, metrics.horizontalAdvance(title()) + 2 * CaptionGap, metrics.height()};
}

QRect DesignFrame::insideBorder() const
{
    const int top = borderTop() + LineWidth;
    return {LineWidth, top, width() - 2 * LineWidth, height() - top - LineWidth};
}

void DesignFrame::fitOptions()
{
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* option : findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = option->geometry();
        // The room runs from the option's left edge to the pixel after the inner border, then
        // shrinks to the nearest control that starts to the right on an overlapping row.
        int room = insideBorder().right() + 1 - place.left();
        for (const QWidget* other : controls)
            if (other->x() > place.left() && SharesARow(other->geometry(), place))
                room = std::min(room, other->x() - place.left());
        // The width is the larger of the designed width and the size hint, capped by the room, so
        // a room narrower than the design shrinks the option.
        option->resize(std::min(std::max(option->sizeHint().width(), place.width()), room), place.height());
    }
}

void DesignFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int top = borderTop();
    const QRect line(0, top, width() - 1, height() - top - 1);
    painter.setPen(palette().color(QPalette::Dark));
    // A dark rectangle shifted up and left plus a light one shifted down and right make the
    // 2-pixel etched line.
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.adjusted(1, 1, 0, 0));

    const QRect caption = captionArea();
    // Filling the caption area erases the border line behind the text and its gaps.
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(caption.adjusted(CaptionGap, 0, -CaptionGap, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     title());
}

} // namespace morvex
