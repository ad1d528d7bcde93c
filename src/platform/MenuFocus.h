#pragma once
// Where the focus rests while the user looks through the menus.
class QWidget;

namespace morvex {

// The menu bar, which keeps the keyboard after Escape has closed a menu or Alt was pressed alone,
// or a widget of an open menu. From there the user goes back to the control he came from, which
// he has not left, or on to another, which leaves it.
bool IsMenuFocus(const QWidget& widget);

} // namespace morvex
