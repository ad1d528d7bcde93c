#include "platform/MenuFocus.h"

#include <QMenuBar>
#include <QWidget>

namespace morvex {

const QWidget* MenusWindow(const QWidget& widget)
{
    if (qobject_cast<const QMenuBar*>(&widget))
        return widget.window();
    const QWidget* popup = widget.window();
    if (popup->windowType() != Qt::Popup)
        return nullptr;
    // An open menu's parent is the menu bar, the menu or the control it was opened from.
    while (popup->windowType() == Qt::Popup && popup->parentWidget())
        popup = popup->parentWidget()->window();
    return popup;
}

} // namespace morvex
