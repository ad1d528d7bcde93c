#pragma once
// Places and sizes are designed in twips; the screen counts device-independent pixels.
#include <QRect>

#include <cstdint>

namespace morvex {

inline constexpr int TwipsPerPixel = 15;

// Rounded half away from zero; computed wide, since the half added to the largest int would
// overflow it.
inline constexpr int tw(int twips)
{
    const std::int64_t wide = twips;
    return static_cast<int>((wide + (wide >= 0 ? TwipsPerPixel / 2 : -(TwipsPerPixel / 2))) / TwipsPerPixel);
}

// Wide: fifteen times a large pixel count leaves the range of an int.
inline constexpr std::int64_t TwipsFromPixels(int pixels)
{
    return static_cast<std::int64_t>(pixels) * TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

} // namespace morvex
