/*
 * Asks whether the result currently shown in one column should be converted to the newly chosen
 * units. The column selects the question's first line, a shared second line follows, and Yes is
 * the default answer.
 */
#include "mainwindow/UnitsQuestion.h"

#include "platform/DialogService.h"

#include <array>

namespace morvex {

bool AnswersYesToConvert(DialogService& dialogs, LimitColumn column)
{
    // Indexed by LimitColumn.
    constexpr std::array<const char*, 3> FirstLines{"Do you want the controller gain currently",
                                                    "Do you want the integral time currently",
                                                    "Do you want the derivative time currently"};
    // The two lines are joined with a carriage return, as the dialogs expect.
    const QString question = QString::fromUtf8(FirstLines[static_cast<std::size_t>(column)])
                             + QStringLiteral("\rdisplayed to be converted to the new units?");
    return dialogs.askYes(QStringLiteral("Units change"), question, MessageIcon::None, MessageAnswer::Yes);
}

} // namespace morvex
