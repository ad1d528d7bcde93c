#pragma once
// A radio group of a window's menu items, indexed by its setting's enum, and the marks and enabled
// states of a group moved through it.
#include "mainwindow/MenuItem.h"

#include <array>
#include <cstddef>
#include <optional>

namespace morvex {

template <typename Window, std::size_t N>
using ItemGroupOf = std::array<MenuItem Window::*, N>;

// Checks the item of `which` and clears the others of its group.
template <typename Window, std::size_t N, typename Enum>
void CheckOnly(Window& window, const ItemGroupOf<Window, N>& group, Enum which)
{
    for (std::size_t i = 0; i < N; ++i)
        (window.*group[i]).setChecked(i == static_cast<std::size_t>(which));
}

template <typename Window, std::size_t N>
void ClearMarks(Window& window, const ItemGroupOf<Window, N>& group)
{
    for (MenuItem Window::*item : group)
        (window.*item).setChecked(false);
}

// Enables the items whose flag is set and disables the others.
template <typename Window, std::size_t N>
void EnableItems(Window& window, const ItemGroupOf<Window, N>& group, const std::array<bool, N>& enabled)
{
    for (std::size_t i = 0; i < N; ++i)
        (window.*group[i]).setEnabled(enabled[i]);
}

// The setting whose item is checked; none while the group has no mark.
template <typename Enum, typename Window, std::size_t N>
std::optional<Enum> CheckedOf(const Window& window, const ItemGroupOf<Window, N>& group)
{
    for (std::size_t i = 0; i < N; ++i) {
        if ((window.*group[i]).isChecked())
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace morvex
