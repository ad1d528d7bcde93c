/*
 * Checks twips-to-pixel conversion at fifteen twips to a pixel, rounded to nearest. Also checks
 * that colour codes are read with red in the low byte, and that system codes resolve through the
 * application palette. Last, it checks the colour setters and getters on a disabled line edit and
 * on a label.
 */
#include "platform/Colours.h"
#include "platform/Twips.h"

#include <cstdint>
#include <limits>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(Twips, FifteenTwipsMakeOnePixel)
{
    struct Case {
        int twips;
        int pixels;
    };
    // At the int extremes, max / 15 has a fraction under half and truncates, while min / 15 is .53
    // past an integer and rounds one further down, with no overflow.
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    for (Case c : {Case{0, 0}, {15, 1}, {285, 19}, {9720, 648}, {7, 0}, {8, 1}, {-120, -8}, {most, most / 15},
                   {least, least / 15 - 1}})
        EXPECT_EQ(tw(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(TwipsFromPixels(19), 285);
    EXPECT_EQ(TwipsFromPixels(most), std::int64_t{most} * 15);
    EXPECT_EQ(TwipsFromPixels(least), std::int64_t{least} * 15);
    EXPECT_EQ(TwipsRect(2400, 360, 975, 285), QRect(160, 24, 65, 19));
}

TEST(Colours, CodesAreBlueGreenRed)
{
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(Colour::LightGrey), QColor(224, 224, 224));
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(ToQColor(Colour::ButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(ToQColor(Colour::WindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(ToQColor(Colour::WindowText), palette.color(QPalette::Text));
}

TEST(Colours, ADisabledBoxKeepsItsPaintAndItsCode)
{
    QLineEdit box;
    EXPECT_EQ(BackColor(&box), Colour::WindowBackground);
    box.setEnabled(false);
    SetBackColor(&box, Colour::LightGrey);
    SetForeColor(&box, Colour::ButtonFace);
    EXPECT_EQ(BackColor(&box), Colour::LightGrey);
    EXPECT_EQ(ForeColor(&box), Colour::ButtonFace);
    // All three groups hold the set colours, so disabling the box does not swap in the style's
    // disabled paint.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(box.palette().color(group, QPalette::Base), QColor(224, 224, 224));
        EXPECT_EQ(box.palette().color(group, QPalette::Text), ToQColor(Colour::ButtonFace));
    }

    QLabel label;
    SetBackColor(&label, Colour::LightGrey);
    // A label's back colour goes to the Window role, not to Base as a line edit's does.
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(224, 224, 224));
}

} // namespace
} // namespace morvex
