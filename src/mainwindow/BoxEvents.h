#pragma once
// The events of a window's text boxes as its handlers expect them: the character a key types
// (which the handler may drop), entering a box, and leaving it. When a box counts as entered and
// as left is the application's box focus (BoxFocus.h).
#include "platform/DialogService.h"

#include <QObject>

#include <functional>
#include <map>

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

    // A box refuses its value; see BoxFocus::refuse.
    void refuse(QLineEdit* box, DialogService& dialogs, Message message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QObject*, std::function<void(int& KeyAscii)>> keyPress_;
};

} // namespace morvex
