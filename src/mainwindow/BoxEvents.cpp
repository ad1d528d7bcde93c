#include "mainwindow/BoxEvents.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace morvex {

namespace {

// Only a move of the focus between boxes enters or leaves one.
bool MovesBetweenBoxes(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
           || reason == Qt::OtherFocusReason;
}

// Keys that edit or move without typing a character never reach a key filter.
bool TypesNoCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return event.text().isEmpty();
    }
}

// Disabled or hidden in itself, not only with a panel around it: a search disables the whole panel
// after the user has left a box for "Tune controller", and that leave still counts.
bool OutOfUse(const QLineEdit& box)
{
    return box.testAttribute(Qt::WA_ForceDisabled) || box.isHidden();
}

} // namespace

void BoxEvents::attach(QLineEdit* box, BoxEventHandlers handlers)
{
    handlers_[box] = std::move(handlers);
    box->installEventFilter(this);
}

void BoxEvents::refuse(QLineEdit* box, const std::function<void()>& showMessage)
{
    if (refusing_ || !leaveMayRefuse_)
        return;
    refusing_ = true;
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, static_cast<int>(box->text().length()));
    showMessage();
    refusing_ = false;
}

bool BoxEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = handlers_.find(watched);
    if (found == handlers_.end())
        return false;
    const BoxEventHandlers& handlers = found->second;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(handlers, event);
    case QEvent::FocusIn:
        if (handlers.gotFocus && MovesBetweenBoxes(static_cast<QFocusEvent*>(event)->reason()))
            handlers.gotFocus();
        break;
    case QEvent::FocusOut:
        if (handlers.lostFocus && MovesBetweenBoxes(static_cast<QFocusEvent*>(event)->reason())
            && !OutOfUse(*static_cast<QLineEdit*>(watched)))
            leaveLater(static_cast<QLineEdit*>(watched));
        break;
    default:
        break;
    }
    return false;
}

bool BoxEvents::keyPress(const BoxEventHandlers& handlers, QEvent* event)
{
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!handlers.keyPress || TypesNoCharacter(key))
        return false;
    int KeyAscii = key.text().at(0).unicode();
    handlers.keyPress(KeyAscii);
    return KeyAscii == 0;
}

void BoxEvents::leaveLater(QLineEdit* box)
{
    const QPointer<QLineEdit> left(box);
    const bool causedByRefusal = refusing_;
    QTimer::singleShot(0, this, [this, left, causedByRefusal] {
        if (!left || OutOfUse(*left))
            return;
        const auto found = handlers_.find(left.data());
        if (found == handlers_.end())
            return;
        leaveMayRefuse_ = !causedByRefusal;
        const std::function<void()> lostFocus = found->second.lostFocus;
        lostFocus();
        leaveMayRefuse_ = true;
    });
}

} // namespace morvex
