/*
 * Shows a Message as a modal Qt message box and maps the button pressed back to a MessageAnswer.
 * BuildMessageBox prepares the box, and show runs it over the window that MessageParent picks for
 * the message.
 */
#include "platform/QtDialogService.h"

#include <QMessageBox>

namespace morvex {
namespace {

// None leaves the switch, so the box is built with no icon.
QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Ok leaves the switch and gives the Ok button. Only the default button is chosen through this
// mapping.
QMessageBox::StandardButton ToQtButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent)
{
    // Every message other than YesNo gets the single Ok button.
    const QMessageBox::StandardButtons buttons =
        message.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QString text = message.text;
    // Each carriage return becomes a line break, so a text "a\rb" shows on two lines.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<QMessageBox>(ToQtIcon(message.icon), message.title, text, buttons, parent);
    // Plain text stops characters such as '<' from being read as rich-text markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(ToQtButton(message.defaultAnswer));
    return box;
}

MessageAnswer QtDialogService::show(const Message& message)
{
    auto box = BuildMessageBox(message, MessageParent(message));
    // Any result other than Yes or No answers Ok.
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace morvex
