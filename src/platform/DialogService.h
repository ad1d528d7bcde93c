#pragma once
// Message boxes go through this service, so the windows never block a test on a real box.
#include <QString>

class QWidget;

namespace morvex {

enum class MessageIcon { None, Information, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Message {
    QString title;
    QString text; // lines joined by "\r"; shown as line breaks
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    // The window the box opens over, whichever window the window system has made active meanwhile;
    // none for the active one.
    QWidget* over = nullptr;
};

// The window a message box opens over.
QWidget* MessageParent(const Message& message);

class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows the box modally and returns the button the user chose.
    virtual MessageAnswer show(const Message& message) = 0;

    // The common cases, in the order the windows write them.
    void inform(const QString& title, const QString& text, MessageIcon icon);
    bool askYes(const QString& title, const QString& text, MessageIcon icon, MessageAnswer defaultAnswer);
};

} // namespace morvex
