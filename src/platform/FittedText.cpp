#include "platform/FittedText.h"

#include "platform/ControlDesign.h"
#include "platform/DesignFont.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>

namespace morvex {
namespace {

// The user moves into a box by a tab, a click, a shortcut or the program's own move of the focus;
// a window that only becomes active, or a menu that closes, gives the focus back without the user
// choosing the box.
bool MovesTheUserIn(const QFocusEvent& event)
{
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

// A menu takes the focus while the user is still in the box; any other window, the program's own
// or another application's, takes the user out of it.
bool TakesTheUserOut(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::MenuBarFocusReason;
}

// The largest size of the design's font, in quarter points as point sizes are designed, that holds
// the text in the box; the floor only ends the loop for a text no size can hold.
QFont FontHolding(const QLineEdit& box, const QString& text)
{
    constexpr double Step = 0.25;
    constexpr double Smallest = 1;
    QFont font = DesignFont(box.font().bold());
    const int room = box.width() - design::BoxChrome(&box);
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > Smallest)
        font.setPointSizeF(font.pointSizeF() - Step);
    return font;
}

class TextFit : public QObject {
public:
    explicit TextFit(QLineEdit& box) : QObject(&box), box_(box)
    {
        connect(&box, &QLineEdit::textChanged, this, [this] { fit(); });
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (MovesTheUserIn(static_cast<const QFocusEvent&>(*event)))
                setUserIn(true);
            break;
        case QEvent::FocusOut:
            if (TakesTheUserOut(static_cast<const QFocusEvent&>(*event)))
                setUserIn(false);
            break;
        // The focus may have come with the window, into a box the user had not chosen.
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            setUserIn(true);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void setUserIn(bool in)
    {
        if (in == userIn_)
            return;
        userIn_ = in;
        fit();
    }

    void fit()
    {
        const QFont font = userIn_ ? DesignFont(box_.font().bold()) : FontHolding(box_, box_.text());
        if (font != box_.font())
            box_.setFont(font);
    }

    QLineEdit& box_;
    bool userIn_ = false;
};

} // namespace

void KeepTextFitted(QLineEdit* box)
{
    new TextFit(*box);
}

} // namespace morvex
