#pragma once
// Where the focus rests while the user looks through a window's menus.
class QWidget;

namespace morvex {

// The window whose menus hold the widget: the window of a menu bar, which keeps the keyboard after
// Escape has closed a menu or Alt was pressed alone, or the window an open menu was opened from,
// through its submenus. From there the user goes back to the control he came from, which he has
// not left, or on to another, which leaves it. None for a widget outside every menu.
const QWidget* MenusWindow(const QWidget& widget);

} // namespace morvex
