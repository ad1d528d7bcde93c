#include "platform/WindowPlace.h"

#include "platform/Twips.h"

#include <QWidget>

namespace morvex {
namespace {

// What the window system adds around the window's own surface, in twips: a fixed single border
// and the title bar.
constexpr int BorderTwips = 60;
constexpr int TitleBarTwips = 345;

} // namespace

void PlaceWindow(QWidget* window, int left, int top, int width, int height)
{
    window->move(tw(left), tw(top));
    window->setFixedSize(tw(width - 2 * BorderTwips), tw(height - TitleBarTwips - BorderTwips));
}

} // namespace morvex
