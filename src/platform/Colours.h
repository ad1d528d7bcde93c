#pragma once
// Colours as designed: &HBBGGRR values, or a system colour (&H80000000 plus its number).
// A widget remembers the code it was painted with, so its role can be read back.
#include <QColor>

#include <cstdint>

class QWidget;

namespace morvex {

using ColourCode = std::uint32_t;

namespace Colour {
inline constexpr ColourCode LightGrey = 0xE0E0E0;
inline constexpr ColourCode White = 0xFFFFFF;
inline constexpr ColourCode ButtonFace = 0x8000000F;
inline constexpr ColourCode WindowBackground = 0x80000005;
inline constexpr ColourCode WindowText = 0x80000008;
} // namespace Colour

// The screen colour of a code; system colours come from the application's palette.
QColor ToQColor(ColourCode code);

// Paints the widget's background (text boxes: the text area) in every colour group, so a
// disabled box keeps the colour it was given.
void SetBackColor(QWidget* widget, ColourCode code);
ColourCode BackColor(const QWidget* widget);

void SetForeColor(QWidget* widget, ColourCode code);
ColourCode ForeColor(const QWidget* widget);

// A box in use: the system's window background and window text.
void SetWindowColours(QWidget* widget);
// A box the settings do not use: text and background both in the button-face colour, so that
// nothing of it can be read.
void SetGreyed(QWidget* widget);

} // namespace morvex
