#include "platform/MenuFocus.h"

#include <QMenuBar>
#include <QWidget>

namespace morvex {

bool IsMenuFocus(const QWidget& widget)
{
    return qobject_cast<const QMenuBar*>(&widget) || widget.window()->windowType() == Qt::Popup;
}

} // namespace morvex
