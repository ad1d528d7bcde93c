#pragma once
// Which text box the user is in, across every window that has boxes, and the leave checks still to
// run. A box is entered when the focus lands on it, and left when the focus next lands on any other
// widget of its window: straight from the box, after a menu or a popup, or after a while in another
// application. The menu bar and menus of the box's own window, message boxes and windows without
// boxes (another application among them) take the focus without leaving the box, and coming back to
// the box it was left in enters nothing anew. The focus reaches the other window when the window
// system activates it, which the user may not have asked of the program (the box's window was
// minimised, or another window closed): the box is left for the other window by the user's next
// click or key there, its menus included, before it acts.
//
// A box that is taken out of use (disabled or hidden by its own window) while the user is in it is
// not left by the user: its leave check does not run, neither then nor later, so it never stores or
// refuses the text of a box that was just emptied. Only a control of the box's own window takes it
// out of use, and a chosen menu item gives the focus back to the box before it acts, so the focus
// moves off the box as it goes out of use, and that move forgets it.
//
// A leave waits for the focus to settle, but never past the next click or key: a tap on a button
// delivers its press and release together, and the button would otherwise act on the box (or
// disable it) before its check has run. The waiting leave runs first, and when it refuses, the
// click or key that overtook it is dropped, as if the refusal had come before it, and so is the
// context menu of a dropped right-click. A click or key in the other window leaves the box at once,
// whether or not the window is active yet.
#include "platform/DialogService.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QLineEdit;
class QWidget;

namespace morvex {

class BoxFocus : public QObject {
public:
    // The one tracker of the application.
    static BoxFocus& instance();

    void attach(QLineEdit* box, std::function<void()> gotFocus, std::function<void()> lostFocus);

    // A box refuses its value, as it is left or at a button that reads it: any open menu closes, the
    // box's window (when shown) becomes the active one, the box takes the focus back, selects its
    // whole text and then shows the message over its window. Once the message is answered the user
    // is back in the box with its text selected, whichever window the window system activated
    // meanwhile. A leave that the refusal itself causes (of the box the user had gone on to) may not
    // refuse in turn, so two boxes that both hold refused values cannot take the focus from each
    // other without end.
    void refuse(QLineEdit* box, DialogService& dialogs, Message message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers {
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
    };
    struct PendingLeave {
        QPointer<QLineEdit> box;
        bool causedByRefusal = false;
    };

    explicit BoxFocus(QObject* parent);

    void focusLanded(const QWidget* old, QWidget* now);
    bool holdsBoxes(const QWidget& window) const;
    bool isLanding(const QWidget& widget) const;
    void leaveHeldBox(bool causedByRefusal);
    // The user is in the widget now, when it is one of the boxes.
    void enter(QWidget* widget);
    // A click or key for another control than the box, in another window or in a window that is
    // not active yet: the focus lands there only once the window is active, which the window
    // system may do before or after delivering the input.
    void inputElsewhere(QObject* receiver, QEvent::Type type);
    // True when one of the leaves refused its box.
    bool runPendingLeaves();
    bool runLeave(const PendingLeave& leave);
    // Runs the waiting leaves before a click or key; true when the input is to be dropped.
    bool inputArrives(QObject* receiver, const QEvent& event);

    std::map<QObject*, Handlers> boxes_;
    QPointer<QLineEdit> held_; // the box the user is in, not yet left
    std::vector<PendingLeave> pending_;
    bool pressDroppedForMenu_ = false; // a right-button press dropped, its context menu not yet asked for
    bool refusing_ = false;
    bool refused_ = false;
    bool leaveMayRefuse_ = true;
};

} // namespace morvex
