#pragma once
// The events of the main window's text boxes as its handlers expect them: the character a key
// types (which the handler may drop), entering a box, and leaving it. Leaving is handled once the
// box that receives the focus has entered, and only when the user moved the focus between boxes:
// a message box, a menu or another window taking the focus does not count as leaving. A box that
// is taken out of use (disabled or hidden by its own window) while it holds the focus is not left
// by the user: Qt moves the focus on, but the box's leave check does not run, neither then nor
// later, so it never stores or refuses the text of a box that was just emptied.
//
// A leave waits for the focus to settle, but never past the next click or key: a tap on a button
// delivers its press and release together, and the button would otherwise act on the box (or
// disable it) before its check has run. The waiting leave runs first, and when it refuses, the
// click or key that overtook it is dropped, as if the refusal had come before it.
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QLineEdit;

namespace morvex {

struct BoxEventHandlers {
    std::function<void(int& KeyAscii)> keyPress; // sets KeyAscii to 0 to drop the key
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
};

class BoxEvents : public QObject {
public:
    explicit BoxEvents(QObject* parent);

    void attach(QLineEdit* box, BoxEventHandlers handlers);

    // A box refuses the value it was left with: it takes the focus back, selects its whole text
    // and then shows its message. A leave that the refusal itself causes (of the box that had just
    // received the focus) may not refuse in turn, so two boxes that both hold refused values
    // cannot take the focus from each other without end.
    void refuse(QLineEdit* box, const std::function<void()>& showMessage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PendingLeave {
        QPointer<QLineEdit> box;
        bool causedByRefusal = false;
    };

    bool keyPress(const BoxEventHandlers& handlers, QEvent* event);
    void leaveLater(QLineEdit* box);
    // True when one of the leaves refused its box.
    bool runPendingLeaves();
    bool runLeave(const PendingLeave& leave);

    std::map<QObject*, BoxEventHandlers> handlers_;
    std::vector<PendingLeave> pending_;
    QObject* inputWatch_ = nullptr; // filters the application's input while a leave is pending
    bool refusing_ = false;
    bool refused_ = false;
    bool leaveMayRefuse_ = true;
};

} // namespace morvex
