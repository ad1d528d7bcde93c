#include "mainwindow/BoxEvents.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <utility>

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

bool IsClickOrKey(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

// Sees every click and key of the application before its receiver does; the function decides
// whether the event is dropped.
class InputWatch : public QObject {
public:
    InputWatch(QObject* parent, std::function<bool()> dropsInput) : QObject(parent), dropsInput_(std::move(dropsInput))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return IsClickOrKey(event->type()) && dropsInput_(); }

private:
    std::function<bool()> dropsInput_;
};

} // namespace

BoxEvents::BoxEvents(QObject* parent)
    : QObject(parent), inputWatch_(new InputWatch(this, [this] { return runPendingLeaves(); }))
{
}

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
    refused_ = true;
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
    if (pending_.empty())
        QCoreApplication::instance()->installEventFilter(inputWatch_);
    pending_.push_back({box, refusing_});
    QTimer::singleShot(0, this, [this] { runPendingLeaves(); });
}

bool BoxEvents::runPendingLeaves()
{
    if (pending_.empty())
        return false;
    QCoreApplication::instance()->removeEventFilter(inputWatch_);
    // A refusal's message box runs its own events, and its focus moves may leave boxes anew.
    const std::vector<PendingLeave> leaves = std::exchange(pending_, {});
    bool refused = false;
    for (const PendingLeave& leave : leaves)
        refused = runLeave(leave) || refused;
    return refused;
}

bool BoxEvents::runLeave(const PendingLeave& leave)
{
    if (!leave.box || OutOfUse(*leave.box))
        return false;
    const auto found = handlers_.find(leave.box.data());
    if (found == handlers_.end())
        return false;
    leaveMayRefuse_ = !leave.causedByRefusal;
    // A leave may run inside another's refusal, while its message box is open.
    const bool outerRefused = std::exchange(refused_, false);
    const std::function<void()> lostFocus = found->second.lostFocus;
    lostFocus();
    leaveMayRefuse_ = true;
    return std::exchange(refused_, outerRefused);
}

} // namespace morvex
