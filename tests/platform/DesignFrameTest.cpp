/*
 * Checks how DesignFrame paints its etched border and caption over the back colour. Also checks
 * how fitOptions widens radio buttons to their captions without running into the widgets beside
 * them or past the border.
 */
#include "platform/Colours.h"
#include "platform/DesignFrame.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstdlib>

namespace morvex {
namespace {

TEST(DesignFrame, DrawsItsBorderThroughTheMiddleOfItsErasedCaption)
{
    DesignFrame frame(QStringLiteral("Plant controls"));
    frame.resize(300, 70);
    frame.setAutoFillBackground(true);
    SetBackColor(&frame, Colour::LightGrey);
    const QImage image = frame.grab().toImage();
    const QRgb background = ToQColor(Colour::LightGrey).rgb();
    const QRgb shadow = frame.palette().color(QPalette::Dark).rgb();
    const QRgb light = frame.palette().color(QPalette::Light).rgb();

    const QRect caption = frame.captionArea();
    int line = 0;
    // Walks down column 200, right of the caption, to the first shadow pixel, which is the top
    // border line.
    while (line < image.height() && image.pixel(200, line) != shadow)
        ++line;
    // The top line passes through the caption's vertical centre, within one pixel.
    EXPECT_LE(std::abs(line - caption.center().y()), 1);
    EXPECT_EQ(caption.top(), 0);
    EXPECT_GE(caption.width(), frame.fontMetrics().horizontalAdvance(frame.title()));

    // The line runs up to the caption on both sides, stops short of its text and resumes after it.
    EXPECT_EQ(image.pixel(caption.left() - 1, line), shadow);
    EXPECT_EQ(image.pixel(caption.left(), line), background);
    EXPECT_EQ(image.pixel(caption.right(), line), background);
    EXPECT_EQ(image.pixel(caption.right() + 1, line), shadow);
    // A light row lies below the shadow row and background lies above it, which gives the etched
    // look.
    EXPECT_EQ(image.pixel(caption.right() + 1, line + 1), light);
    EXPECT_EQ(image.pixel(caption.right() + 1, line - 1), background);
    // Any pixel inside the caption with a grey value below 100 counts as drawn text.
    bool captionDrawn = false;
    for (int x = caption.left(); x <= caption.right(); ++x)
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            captionDrawn = captionDrawn || qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(captionDrawn);

    // Etched sides and bottom: shadow outside, light inside; the area within is clear of both.
    for (QPoint shadowAt : {QPoint(0, 40), QPoint(298, 40), QPoint(150, 68)})
        EXPECT_EQ(image.pixel(shadowAt), shadow) << shadowAt.x() << "," << shadowAt.y();
    for (QPoint lightAt : {QPoint(1, 40), QPoint(299, 40), QPoint(150, 69)})
        EXPECT_EQ(image.pixel(lightAt), light) << lightAt.x() << "," << lightAt.y();
    const QRect inside = frame.insideBorder();
    // Two pixels of etched border sit on every side, so the width is 300 - 4 = 296 and the height
    // runs from line + 2 to 70 - 2.
    EXPECT_EQ(inside, QRect(2, line + 2, 296, 70 - line - 4));
    for (QPoint corner : {inside.topLeft(), inside.bottomRight()})
        EXPECT_EQ(image.pixel(corner), background);
}

TEST(DesignFrame, OptionsGrowToTheirCaptionsButNotIntoTheirNeighbours)
{
    DesignFrame frame(QStringLiteral("Plant controls"));
    frame.resize(400, 120);
    const QString longCaption = QStringLiteral("a caption far wider than its place");
    struct Case {
        const char* name;
        QString caption;
        QRect place;
        int expectedWidth; // 0: the width the style asks for
    };
    // beforeAButton stops at the button's left edge, 100 - 10 = 90. overlapsByDesign stops at the
    // next option, 250 - 200 = 50. atTheBorder stops at column 397, the last one inside the
    // border, giving 98. The others lie clear and take their size hint.
    const Case cases[] = {
        {"tooNarrow", longCaption, {10, 20, 30, 13}, 0},
        {"wideEnough", QStringLiteral("x"), {10, 36, 150, 13}, 150},
        {"beforeAButton", longCaption, {10, 52, 30, 13}, 90},
        {"overlapsByDesign", QStringLiteral("x"), {200, 52, 60, 13}, 50},
        {"atTheBorder", longCaption, {300, 68, 30, 13}, 98},
        {"belowAButton", longCaption, {10, 100, 30, 13}, 0},
    };
    auto* button = new QPushButton(QStringLiteral("Go"), &frame);
    button->setGeometry(100, 50, 100, 20);
    auto* next = new QRadioButton(QStringLiteral("y"), &frame);
    next->setGeometry(250, 52, 60, 13);
    for (const Case& c : cases) {
        auto* option = new QRadioButton(c.caption, &frame);
        option->setObjectName(QLatin1String(c.name));
        option->setGeometry(c.place);
    }

    frame.fitOptions();
    for (const Case& c : cases) {
        const auto* option = frame.findChild<QRadioButton*>(QLatin1String(c.name));
        // Only the width changes; position and height stay as placed.
        EXPECT_EQ(option->pos(), c.place.topLeft()) << c.name;
        EXPECT_EQ(option->height(), c.place.height()) << c.name;
        EXPECT_EQ(option->width(), c.expectedWidth ? c.expectedWidth : option->sizeHint().width()) << c.name;
    }
    // Confirms that the long caption's size hint really exceeds its place, so the tooNarrow row
    // tests growth.
    EXPECT_GT(frame.findChild<QRadioButton*>("tooNarrow")->width(), 30);
}

} // namespace
} // namespace morvex
