/*
 * Builds a Message for the common cases and passes it to the subclass's show.
 */
#include "platform/DialogService.h"

#include <QApplication>

namespace morvex {

QWidget* MessageParent(const Message& message)
{
    // A null over falls back to the active window, which Qt may also report as null.
    return message.over ? message.over : QApplication::activeWindow();
}

void DialogService::inform(const QString& title, const QString& text, MessageIcon icon)
{
    show({title, text, icon, MessageButtons::Ok, MessageAnswer::Ok});
}

bool DialogService::askYes(const QString& title, const QString& text, MessageIcon icon, MessageAnswer defaultAnswer)
{
    return show({title, text, icon, MessageButtons::YesNo, defaultAnswer}) == MessageAnswer::Yes;
}

} // namespace morvex
