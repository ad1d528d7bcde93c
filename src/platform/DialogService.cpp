#include "platform/DialogService.h"

#include <QApplication>

namespace morvex {

QWidget* MessageParent(const Message& message)
{
    return message.over ? message.over : QApplication::activeWindow();
}

void DialogService::inform(const QString& title, const QString& text, MessageIcon icon, QWidget* over)
{
    show({title, text, icon, MessageButtons::Ok, MessageAnswer::Ok, over});
}

bool DialogService::askYes(const QString& title, const QString& text, MessageIcon icon, MessageAnswer defaultAnswer)
{
    return show({title, text, icon, MessageButtons::YesNo, defaultAnswer}) == MessageAnswer::Yes;
}

} // namespace morvex
