#include "platform/DialogService.h"

namespace morvex {

void DialogService::inform(const QString& title, const QString& text, MessageIcon icon)
{
    show({title, text, icon, MessageButtons::Ok, MessageAnswer::Ok});
}

bool DialogService::askYes(const QString& title, const QString& text, MessageIcon icon, MessageAnswer defaultAnswer)
{
    return show({title, text, icon, MessageButtons::YesNo, defaultAnswer}) == MessageAnswer::Yes;
}

} // namespace morvex
