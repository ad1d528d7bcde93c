#include "mainwindow/BoxFocus.h"

#include "platform/MenuFocus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace morvex {

namespace {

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

bool IsPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

// The widget a click gives the focus to: the clicked one or the nearest of its parents in the same
// window that takes the focus by a click.
QWidget* ClickFocusOf(QWidget* clicked)
{
    for (QWidget* widget = clicked; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

// Long enough for any window manager to answer, short enough not to hang on one that refuses.
constexpr int ActivationWaitMs = 1000;

void BringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
    // The window system activates it in its own time; the focus, and the message box that follows,
    // must already be in this window. Clicks and keys wait meanwhile.
    QEventLoop activating;
    QTimer::singleShot(ActivationWaitMs, &activating, &QEventLoop::quit);
    QObject::connect(qApp, &QApplication::focusChanged, &activating, [&window, &activating] {
        if (QApplication::activeWindow() == &window)
            activating.quit();
    });
    if (QApplication::activeWindow() != &window)
        activating.exec(QEventLoop::ExcludeUserInputEvents);
}

// An open menu holds the keyboard and the mouse, and the window system activates no other window
// while it does.
void CloseMenus()
{
    while (QWidget* open = QApplication::activePopupWidget()) {
        open->close();
        if (QApplication::activePopupWidget() == open)
            break;
    }
}

// The user is in the box again, its window the active one and its whole text selected, so that the
// keys he types next replace the refused value.
void BringBackTo(QLineEdit& box)
{
    // The box first, so that activating its window lands the focus on it.
    box.setFocus(Qt::OtherFocusReason);
    if (QWidget* window = box.window(); window->isVisible() && window != QApplication::activeWindow())
        BringToFront(*window);
    box.setSelection(0, static_cast<int>(box.text().length()));
}

} // namespace

BoxFocus& BoxFocus::instance()
{
    static QPointer<BoxFocus> tracker;
    if (!tracker)
        tracker = new BoxFocus(QCoreApplication::instance());
    return *tracker;
}

BoxFocus::BoxFocus(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusLanded(old, now); });
    QCoreApplication::instance()->installEventFilter(this);
}

void BoxFocus::attach(QLineEdit* box, std::function<void()> gotFocus, std::function<void()> lostFocus)
{
    boxes_[box] = {std::move(gotFocus), std::move(lostFocus)};
    connect(box, &QObject::destroyed, this, [this](QObject* gone) { boxes_.erase(gone); });
    // The focus may have landed on the box before its window attached it.
    if (box->hasFocus())
        held_ = box;
}

void BoxFocus::refuse(QLineEdit* box, DialogService& dialogs, Message message)
{
    if (refusing_ || !leaveMayRefuse_)
        return;
    refusing_ = true;
    refused_ = true;
    CloseMenus();
    BringBackTo(*box);
    // Where the focus never left the box (a click into a window not yet active), no landing
    // enters it again; the user is in it all the same.
    held_ = box;
    const QPointer<QLineEdit> refused(box);
    message.over = box->window();
    dialogs.show(message);
    // The window system answers the click that left the box in its own time, perhaps only while
    // the message is up, by activating the window clicked.
    if (refused)
        BringBackTo(*refused);
    refusing_ = false;
}

bool BoxFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A window asks for a context menu after it has delivered the press of the right button, which
    // may have been dropped meanwhile.
    if (type == QEvent::ContextMenu)
        return std::exchange(pressDroppedForMenu_, false) &&
               static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
    if (!IsClickOrKey(type))
        return false;
    const bool dropped = inputArrives(watched, *event);
    if (IsPress(type))
        pressDroppedForMenu_ = dropped && static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton;
    return dropped;
}

void BoxFocus::focusLanded(const QWidget* old, QWidget* now)
{
    if (!now || now == held_ || !isLanding(*now))
        return;
    // The window system activates the other window on its own: after the box's window was
    // minimised, or late, after a refusal brought the user back. No move of the user's leaves the
    // box; the user's next click or key in the program does.
    const bool windowActivated = !old || old->window() != now->window();
    if (windowActivated && held_ && now->window() != held_->window())
        return;
    leaveHeldBox(refusing_);
    enter(now);
}

void BoxFocus::enter(QWidget* widget)
{
    const auto found = boxes_.find(widget);
    if (found == boxes_.end())
        return;
    held_ = static_cast<QLineEdit*>(widget);
    if (found->second.gotFocus)
        found->second.gotFocus();
}

bool BoxFocus::holdsBoxes(const QWidget& window) const
{
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [&window](const auto& entry) { return static_cast<QWidget*>(entry.first)->window() == &window; });
}

bool BoxFocus::isLanding(const QWidget& widget) const
{
    // The menus of the box's own window keep the user in the box; another window's are that window.
    if (const QWidget* menus = MenusWindow(widget))
        return held_ && menus != held_->window() && holdsBoxes(*menus);
    return holdsBoxes(*widget.window());
}

void BoxFocus::leaveHeldBox(bool causedByRefusal)
{
    QLineEdit* box = std::exchange(held_, nullptr);
    if (!box || OutOfUse(*box))
        return;
    if (const auto found = boxes_.find(box); found == boxes_.end() || !found->second.lostFocus)
        return;
    pending_.push_back({box, causedByRefusal});
    QTimer::singleShot(0, this, [this] { runPendingLeaves(); });
}

void BoxFocus::inputElsewhere(QObject* receiver, QEvent::Type type)
{
    if (!held_ || !receiver->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    // A click on a menu lands there, though a menu takes no focus by a click.
    QWidget* target = IsPress(type) && !MenusWindow(*widget) ? ClickFocusOf(widget) : widget;
    if (!target || target == held_ || !isLanding(*target))
        return;
    if (target->window() != held_->window() || !target->isActiveWindow()) {
        leaveHeldBox(false);
        // A key goes to the control that holds the focus, which no landing may have entered.
        if (target->hasFocus())
            enter(target);
    }
}

bool BoxFocus::inputArrives(QObject* receiver, const QEvent& event)
{
    if (IsPress(event.type()) || event.type() == QEvent::KeyPress)
        inputElsewhere(receiver, event.type());
    return runPendingLeaves();
}

bool BoxFocus::runPendingLeaves()
{
    if (pending_.empty())
        return false;
    // A refusal's message box runs its own events, and its focus moves may leave boxes anew.
    const std::vector<PendingLeave> leaves = std::exchange(pending_, {});
    bool refused = false;
    for (const PendingLeave& leave : leaves)
        refused = runLeave(leave) || refused;
    return refused;
}

bool BoxFocus::runLeave(const PendingLeave& leave)
{
    if (!leave.box || OutOfUse(*leave.box))
        return false;
    const auto found = boxes_.find(leave.box.data());
    if (found == boxes_.end())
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
