/*
 * Builds the live Platform from Qt message boxes, the system beep, event processing, and an exit
 * with code 0.
 */
#include "platform/Platform.h"

#include "platform/QtDialogService.h"

#include <QApplication>

namespace morvex {

Platform QtPlatform()
{
    return {std::make_shared<QtDialogService>(), [] { QApplication::beep(); },
            [] { QCoreApplication::processEvents(); }, std::make_shared<AppControl>([] { QCoreApplication::exit(0); })};
}

} // namespace morvex
