/*
 * Passes each key a box types to its keyPress handler as a character code, which the handler may
 * set to 0 to drop the key; entering and leaving a box go to the BoxFocus tracker.
 */
#include "mainwindow/BoxEvents.h"

#include "mainwindow/BoxFocus.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace morvex {

namespace {

// Keys that edit or move without typing a character never reach a key filter.
bool TypesNoCharacter(const QKeyEvent& event)
{
    // Delete, Tab and Backtab pass by even with text; other keys only when they type nothing.
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return event.text().isEmpty();
    }
}

} // namespace

BoxEvents::BoxEvents(QObject* parent) : QObject(parent) {}

void BoxEvents::attach(QLineEdit* box, BoxEventHandlers handlers)
{
    if (handlers.keyPress) {
        keyPress_[box] = std::move(handlers.keyPress);
        box->installEventFilter(this);
    }
    BoxFocus::instance().attach(box, std::move(handlers.gotFocus), std::move(handlers.lostFocus));
}

void BoxEvents::refuse(QLineEdit* box, DialogService& dialogs, Message message)
{
    BoxFocus::instance().refuse(box, dialogs, std::move(message));
}

bool BoxEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto found = keyPress_.find(watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (found == keyPress_.end() || TypesNoCharacter(key))
        return false;
    // Only the first character reaches the handler; a 0 left in it makes the filter consume the
    // key.
    int KeyAscii = key.text().at(0).unicode();
    found->second(KeyAscii);
    return KeyAscii == 0;
}

} // namespace morvex
