#pragma once
// Places and sizes are designed in twips; the screen counts device-independent pixels.
#include <QRect>

namespace morvex {

inline constexpr int TwipsPerPixel = 15;

inline constexpr int tw(int twips)
{
    return (twips + (twips >= 0 ? TwipsPerPixel / 2 : -(TwipsPerPixel / 2))) / TwipsPerPixel;
}

inline constexpr int TwipsFromPixels(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

} // namespace morvex
