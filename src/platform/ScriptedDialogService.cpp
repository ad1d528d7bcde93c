/*
 * Records each message with its parent window filled in, runs the whileShown hook, and then
 * answers from the queue or the default.
 */
#include "platform/ScriptedDialogService.h"

namespace morvex {

MessageAnswer ScriptedDialogService::show(const Message& message)
{
    // Only the recorded copy carries the window MessageParent chose. The hook receives the message
    // as passed.
    Message opened = message;
    opened.over = MessageParent(message);
    shown_.push_back(opened);
    if (whileShown)
        whileShown(message);
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers_.empty())
        return message.defaultAnswer;
    MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace morvex
