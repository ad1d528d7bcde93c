#pragma once
// A control system's preset restricting the proportional or derivative basis of a window: a basis
// the system does not allow is moved away through the other item's own handler, so its effects
// follow, and only the allowed items stay enabled.
#include "mainwindow/ItemGroup.h"
#include "model/SystemPreset.h"

namespace morvex {

// `handlers` indexed by ActionBasis, like `items`.
template <typename Window>
void RestrictBasis(Window& window, const ItemGroupOf<Window, 2>& items, BasisAllowed allowed,
                   const std::array<void (Window::*)(), 2>& handlers)
{
    if (allowed == BasisAllowed::Both) {
        EnableItems(window, items, {true, true});
        return;
    }
    const ActionBasis only = allowed == BasisAllowed::OnErrorOnly ? ActionBasis::OnError : ActionBasis::OnPV;
    if (!(window.*items[static_cast<std::size_t>(only)]).isChecked())
        (window.*handlers[static_cast<std::size_t>(only)])();
    EnableItems(window, items, {only == ActionBasis::OnError, only == ActionBasis::OnPV});
}

} // namespace morvex
