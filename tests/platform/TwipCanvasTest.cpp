/*
 * Checks that TwipCanvas draws lines given in twips over its back colour and that clear removes
 * only those lines. Also checks that the trend grid and frame stay under the lines and survive
 * clear.
 */
#include "platform/TwipCanvas.h"

#include "platform/Twips.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

// The canvas as it shows, one pixel per 15 twips.
QImage Shown(TwipCanvas& canvas)
{
    return canvas.grab().toImage();
}

QColor At(const QImage& image, int xTwips, int yTwips)
{
    // Integer division maps a twip position to the pixel holding it, so 285 and 300 fall in pixel
    // rows 19 and 20.
    return image.pixelColor(xTwips / TwipsPerPixel, yTwips / TwipsPerPixel);
}

TEST(TwipCanvas, DrawsLinesInTwipsOverItsBackgroundAndClearErasesOnlyThem)
{
    TwipCanvas canvas;
    canvas.resize(tw(7215), tw(2655));
    canvas.setBackColour(Colour::LightGrey);
    // Colours are integers with red in the low byte, as 0x0000FF shows as QColor(255, 0, 0).
    canvas.drawLine(600, 300, 6000, 300, 0x0000FF); // red
    canvas.drawLine(3000, 1500, 3000, 2000, 0xFF0000); // blue

    QImage image = Shown(canvas);
    EXPECT_EQ(At(image, 3000, 300), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 3000, 285), QColor(255, 0, 0)) << "two pixels wide";
    EXPECT_EQ(At(image, 3000, 1500), QColor(0, 0, 255));
    // At x = 300 the red line, which starts at 600, has not begun.
    EXPECT_EQ(At(image, 300, 300), QColor(224, 224, 224));

    canvas.clear();
    image = Shown(canvas);
    EXPECT_EQ(At(image, 3000, 300), QColor(224, 224, 224));
    EXPECT_EQ(At(image, 3000, 1500), QColor(224, 224, 224));
}

TEST(TwipCanvas, TheTrendGridLiesUnderTheLinesAndSurvivesClear)
{
    TwipCanvas canvas;
    canvas.resize(tw(7215), tw(2655));
    canvas.setBackColour(Colour::LightGrey);
    canvas.setTrendGrid(true);
    const QColor grey(128, 128, 128);
    const QColor background(224, 224, 224);

    QImage image = Shown(canvas);
    EXPECT_EQ(At(image, 0, 1000), grey) << "frame at the left";
    EXPECT_EQ(At(image, 7200, 1000), grey) << "frame at the right";
    EXPECT_EQ(At(image, 1000, 120), grey) << "frame at the top";
    EXPECT_EQ(At(image, 1000, 2520), grey) << "frame at the bottom";
    int gridDots = 0;
    // The loop samples 157 rows down x = 600; a count between 20 and 150 means a dotted line, not
    // a solid or missing one.
    for (int y = 150; y < 2500; y += TwipsPerPixel)
        gridDots += At(image, 600, y) == grey;
    EXPECT_GT(gridDots, 20) << "a dotted line at x = 600";
    EXPECT_LT(gridDots, 150);
    EXPECT_EQ(At(image, 900, 900), background);
    // Three pixels in from the right frame, the grid leaves background.
    EXPECT_EQ(At(image, 7200 - 45, 1000), background);

    canvas.drawLine(0, 720, 7200, 720, 0x00FF00);
    EXPECT_EQ(At(Shown(canvas), 600, 720), QColor(0, 255, 0)) << "lines cover the grid";
    canvas.clear();
    // Where the green line covered the left frame, clear brings the grey back.
    EXPECT_EQ(At(Shown(canvas), 0, 720), grey);
}

} // namespace
