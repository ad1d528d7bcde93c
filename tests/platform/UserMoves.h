#pragma once
// The moves of a user between the controls of the program, with the mouse and the keyboard as a
// real display delivers them: a menu opened by a click on its title or from the keyboard, Escape,
// Alt alone, an item clicked, a submenu's item chosen, a box typed over and painted, Tab, a move to
// another window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <vector>

namespace morvex::testing {

inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Clicks the menu's title in the menu bar; the menu that opens.
inline QMenu* OpenMenu(QMenuBar* bar, const QMenu* menu)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    Settle();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Escape closes the open menu; the menu bar keeps the keyboard.
inline void EscapeMenu()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    Settle();
}

// Clicks the item in the menu that is open.
inline void ChooseItem(QMenu* open, QAction* item)
{
    QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(item).center());
    Settle();
}

// The menus from the menu bar's down to the one that holds the item, outermost first.
inline bool MenuPath(const QList<QAction*>& actions, const QAction* item, std::vector<QMenu*>& path)
{
    for (QAction* action : actions) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        path.push_back(menu);
        if (menu->actions().contains(item) || MenuPath(menu->actions(), item, path))
            return true;
        path.pop_back();
    }
    return false;
}

// Clicks the menu bar's title of the item's menu, rests the pointer on each submenu's entry until
// it opens, and clicks the item. False when the item is in no menu of the bar or a menu did not open.
inline bool ChooseFromMenuBar(QMenuBar* bar, QAction* item)
{
    std::vector<QMenu*> path;
    if (!MenuPath(bar->actions(), item, path))
        return false;
    QMenu* open = OpenMenu(bar, path.front());
    for (std::size_t i = 1; i < path.size() && open; ++i) {
        // The pointer comes from outside the entry, where an earlier window may have left it.
        const QRect entry = open->actionGeometry(path[i]->menuAction());
        QTest::mouseMove(open, entry.topLeft() + QPoint(1, 1));
        QTest::mouseMove(open, entry.center());
        open = QTest::qWaitFor([&] { return QApplication::activePopupWidget() == path[i]; }) ? path[i] : nullptr;
    }
    if (!open)
        return false;
    ChooseItem(open, item);
    return true;
}

// Alt and the letter of a menu's title open it from the keyboard, its first item lit, and Down lights
// the next: the open menu holds the keyboard. The menu that is open.
inline QWidget* OpenMenuByKeys(QWidget* focus, Qt::Key letter)
{
    QTest::keyClick(focus, letter, Qt::AltModifier);
    Settle();
    QWidget* open = QApplication::activePopupWidget();
    if (open) {
        QTest::keyClick(open, Qt::Key_Down);
        Settle();
    }
    return open;
}

// The widget a display's key goes to: the open menu, or else the control with the focus.
inline QWidget* KeyReceiver()
{
    QWidget* open = QApplication::activePopupWidget();
    return open ? open : QApplication::focusWidget();
}

// A key while Alt is held since it was pressed in another window: the display delivers the key
// alone, flagged with Alt, and a menu bar takes a menu's letter as a shortcut before any control.
inline void PressWithAltHeld(Qt::Key key, const char* text)
{
    QTest::simulateEvent(KeyReceiver(), true, key, Qt::AltModifier, QString::fromLatin1(text), false);
    Settle();
}

inline void ReleaseWithAltHeld(Qt::Key key, const char* text)
{
    QTest::simulateEvent(KeyReceiver(), false, key, Qt::AltModifier, QString::fromLatin1(text), false);
    Settle();
}

// Alt pressed and released alone: the menu bar takes the keyboard.
inline void AltAlone(QWidget* focus)
{
    QTest::keyClick(focus, Qt::Key_Alt);
    Settle();
}

// The control drawn as a display draws it between the user's moves. A line edit works out how far
// its text is scrolled only as it paints.
inline void Paint(QWidget* control)
{
    control->repaint();
}

// A click into the box, its whole text selected from the keyboard and typed over, and the box
// painted; the user stays in the box.
inline void TypeOver(QLineEdit* box, const char* typed)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(box, typed);
    Paint(box);
}

// Tab moves on from the control to the next; the leave that follows has run.
inline void TabOn(QWidget* control)
{
    QTest::keyClick(control, Qt::Key_Tab);
    Settle();
}

// Makes the window the active one, as a switch of windows does, and waits until it is. A window
// that belongs to another counts as active with it, so the wait is for the application's own.
inline bool ActivateWindow(QWidget* window)
{
    window->activateWindow();
    const bool active = QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    // What the window's controls do on their own once it is active (a line edit drops the selection
    // it shows without the focus) is done before the user's next move.
    Settle();
    return active;
}

// A click on a control of a window that is not the active one. The window system activates the
// window and passes the click on, in either order: the activation first, or the press first.
inline void ClickIntoWindow(QWidget* control, bool activatedFirst)
{
    if (activatedFirst)
        ActivateWindow(control->window());
    QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace morvex::testing
