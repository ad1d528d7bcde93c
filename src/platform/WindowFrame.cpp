/*
 * Turns a window's designed outer geometry in twips into a Qt position and a fixed surface size.
 */
#include "platform/WindowFrame.h"

#include "platform/Twips.h"

#include <QWidget>

namespace morvex {

void SetOuterTwipsGeometry(QWidget* window, int left, int top, int width, int height)
{
    window->move(tw(left), tw(top));
    // For example, an outer 4800 by 3600 twips leaves 4680 by 3195 twips, that is 312 by 213
    // pixels.
    window->setFixedSize(tw(width - 2 * BorderTwips), tw(height - TitleBarTwips - BorderTwips));
}

} // namespace morvex
