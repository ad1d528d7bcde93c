#include "platform/FittedText.h"

#include "platform/ControlDesign.h"
#include "platform/DesignFont.h"
#include "platform/MenuFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>

#include <utility>

namespace morvex {
namespace {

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

// A line edit shows its caret whenever a selection is set, whether it has the focus or not. A box
// without the focus is told again that the focus is elsewhere, as its window's deactivation told
// it: the caret goes, the selection stays, and both are there when the focus comes back.
void HideCaretWithoutFocus(QLineEdit& box)
{
    if (box.hasFocus())
        return;
    QFocusEvent elsewhere(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&box, &elsewhere);
}

// A line edit works out how far its text is scrolled only as it paints, from the caret and from the
// scroll it had: a text shrunk to fit as the user's edit ends would keep the scroll of his typing in
// the larger font, and hide its first characters. One paint with the caret on the first character,
// on a scratch image, takes the scroll back to the start; the caret and the selection are then put
// back, the selection growing from the same end as before.
void ScrollToFirstCharacter(QLineEdit& box)
{
    const QSignalBlocker quiet(&box);
    const int cursor = box.cursorPosition();
    const int start = box.selectionStart();
    const int length = box.selectionLength();
    box.setCursorPosition(0);
    QPixmap scratch(box.size());
    box.render(&scratch);
    if (length == 0)
        box.setCursorPosition(cursor);
    else if (cursor == start)
        box.setSelection(start + length, -length);
    else
        box.setSelection(start, length);
    HideCaretWithoutFocus(box);
}

class TextFit : public QObject {
public:
    explicit TextFit(QLineEdit& box) : QObject(&box)
    {
        // A line edit tells of the user's edit just before it tells of the change of text.
        connect(&box, &QLineEdit::textEdited, this, [this] { userEditing_ = true; });
        connect(&box, &QLineEdit::textChanged, this, [this] {
            const bool editEnds = edited_ && !userEditing_;
            edited_ = std::exchange(userEditing_, false);
            if (QLineEdit* box = lineEdit())
                fit(*box, editEnds);
        });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) { focusLanded(now); });
        // The program selects a box's text for the user's return, in a window he may not be in.
        connect(&box, &QLineEdit::selectionChanged, this, [this] {
            if (QLineEdit* box = lineEdit())
                HideCaretWithoutFocus(*box);
        });
    }

private:
    // The box while it is one: a box deleted with the focus in it hands the focus on once it has
    // stopped being a line edit.
    QLineEdit* lineEdit() const { return qobject_cast<QLineEdit*>(parent()); }

    // The user has left the box when the focus lands anywhere but in it or in its window's menus, as
    // for the leave checks: on another control, straight from the box or after the menus. Unlike the
    // leave checks, which wait for the user's next move there, another window takes him out at once,
    // its menu bar, a message box or another application among them, or the focus going nowhere:
    // nothing is checked here, and a box the user is not typing in is read, so it must show its
    // first digits.
    void focusLanded(const QWidget* now)
    {
        QLineEdit* box = lineEdit();
        if (!edited_ || !box || now == box || (now && MenusWindow(*now) == box->window()))
            return;
        edited_ = false;
        fit(*box, true);
    }

    // Only the user's typing scrolls a box past its first character, so only the end of an edit
    // can leave a scroll behind for a smaller font.
    void fit(QLineEdit& box, bool editEnds)
    {
        const QFont font = edited_ ? DesignFont(box.font().bold()) : FontHolding(box, box.text());
        if (font == box.font())
            return;
        const bool shrinks = font.pointSizeF() < box.font().pointSizeF();
        box.setFont(font);
        if (editEnds && shrinks)
            ScrollToFirstCharacter(box);
    }

    bool userEditing_ = false; // between the line edit's two signals of one edit by the user
    bool edited_ = false;      // the text shown is the user's edit, and the user is still in the box
};

} // namespace

void KeepTextFitted(QLineEdit* box)
{
    new TextFit(*box);
}

} // namespace morvex
