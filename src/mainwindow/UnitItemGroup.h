#pragma once
// The eight unit items of a window's Units menu: the column each belongs to and the unit it shows
// that column in, and the marks moved within one column.
#include "mainwindow/ItemGroup.h"
#include "model/SearchLimitRules.h"
#include "model/SystemPreset.h"

#include <array>
#include <cstddef>
#include <optional>

namespace morvex {

struct UnitItemPlace {
    LimitColumn column;
    DisplayUnit unit;
};

// Indexed by UnitItem.
inline constexpr std::array<UnitItemPlace, UnitItemCount> UnitItemPlaces{{
    {LimitColumn::Proportional, DisplayUnit::Gain},
    {LimitColumn::Proportional, DisplayUnit::PB},
    {LimitColumn::Integral, DisplayUnit::Minutes},
    {LimitColumn::Integral, DisplayUnit::Repeats},
    {LimitColumn::Integral, DisplayUnit::Seconds},
    {LimitColumn::Derivative, DisplayUnit::Minutes},
    {LimitColumn::Derivative, DisplayUnit::Repeats},
    {LimitColumn::Derivative, DisplayUnit::Seconds},
}};

// The unit of the column's checked item; none while the column has no mark.
template <typename Window>
std::optional<DisplayUnit> CheckedUnit(const Window& window, const ItemGroupOf<Window, UnitItemCount>& items,
                                       LimitColumn column)
{
    for (std::size_t i = 0; i < UnitItemCount; ++i) {
        if (UnitItemPlaces[i].column == column && (window.*items[i]).isChecked())
            return UnitItemPlaces[i].unit;
    }
    return std::nullopt;
}

// Checks `item` and clears the other items of its column.
template <typename Window>
void CheckUnitItem(Window& window, const ItemGroupOf<Window, UnitItemCount>& items, UnitItem item)
{
    const LimitColumn column = UnitItemPlaces[static_cast<std::size_t>(item)].column;
    for (std::size_t i = 0; i < UnitItemCount; ++i) {
        if (UnitItemPlaces[i].column == column)
            (window.*items[i]).setChecked(i == static_cast<std::size_t>(item));
    }
}

} // namespace morvex
