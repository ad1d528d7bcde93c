#pragma once
// Whether a box shows its whole text, as a user would read it: the text drawn in the box compared
// with the same text drawn on its own, unclipped, in the box's font and colours.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace morvex::testing {

struct Ink {
    QRgb background;
    QColor text;
};

// The first and last columns of the area with a pixel nearer the text's colour than the
// background's; {-1, -1} when there is none.
inline std::pair<int, int> InkColumns(const QImage& image, const QRect& area, const Ink& ink)
{
    const int background = qGray(ink.background);
    const int threshold = std::abs(background - qGray(ink.text.rgb())) / 2;
    std::pair<int, int> columns{-1, -1};
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (std::abs(background - qGray(image.pixel(x, y))) > threshold) {
                if (columns.first < 0)
                    columns.first = x;
                columns.second = x;
                break;
            }
    return columns;
}

// How many columns the text covers when drawn on its own.
inline int InkWidth(const QString& text, const QFont& font, const Ink& ink)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height(), QImage::Format_RGB32);
    image.fill(ink.background);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(ink.text);
        painter.drawText(metrics.height(), metrics.height() + metrics.ascent() / 2, text);
    }
    const auto [left, right] = InkColumns(image, image.rect(), ink);
    return left < 0 ? 0 : right - left + 1;
}

// The box as painted, between its frame's inner edges.
struct DrawnText {
    QRect inside;
    Ink ink;
    std::pair<int, int> columns;
};

inline DrawnText DrawnTextOf(QLineEdit* box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // Inside the frame and the focus frame that a box with the focus draws within it.
    const int edge = frame + 1;
    const QRect inside = box->rect().adjusted(edge, edge, -edge, -edge);
    // The cursor of a box with the focus would count as text; a read-only box draws none.
    const bool readOnly = box->isReadOnly();
    box->setReadOnly(true);
    const QImage image = box->grab().toImage();
    box->setReadOnly(readOnly);
    const QPalette::ColorGroup group = box->isEnabled() ? QPalette::Active : QPalette::Disabled;
    // The text is centred in the height: the top row inside the frame is background.
    const Ink ink{image.pixel(inside.topLeft()), box->palette().color(group, QPalette::Text)};
    return {inside, ink, InkColumns(image, inside, ink)};
}

} // namespace morvex::testing

// Every glyph of the text drawn, none cut where the box clips its text: the text in the box is as
// wide as drawn on its own (to two columns, which the placing of glyphs in small sizes may add or
// take), with a blank column between it and the frame on either side.
inline void ExpectShownWhole(QLineEdit* box)
{
    SCOPED_TRACE(box->objectName().toStdString() + " \"" + box->text().toStdString() + "\"");
    const morvex::testing::DrawnText drawn = morvex::testing::DrawnTextOf(box);
    const auto [left, right] = drawn.columns;
    EXPECT_NEAR(right - left + 1, morvex::testing::InkWidth(box->text(), box->font(), drawn.ink), 2);
    EXPECT_GT(left, drawn.inside.left());
    EXPECT_LT(right, drawn.inside.right());
    EXPECT_GE(box->x(), 0);
    EXPECT_LE(box->geometry().right(), box->parentWidget()->width());
}
