#pragma once
// A window's menu items joined to their handlers from one table.
#include "mainwindow/MenuItem.h"

#include <cstddef>

namespace morvex {

template <typename Window>
struct ItemClick {
    MenuItem Window::*item;
    void (Window::*click)();
};

template <typename Window, std::size_t N>
void AttachClicks(Window& window, const ItemClick<Window> (&clicks)[N])
{
    for (const ItemClick<Window>& row : clicks)
        (window.*row.item).onClick([&window, click = row.click] { (window.*click)(); });
}

} // namespace morvex
