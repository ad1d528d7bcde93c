#pragma once
// The moves of a user between the controls of the program, with the mouse and the keyboard as a
// real display delivers them: a menu opened by a click on its title, Escape, an item clicked, a
// move to another window.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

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

// Makes the window the active one, as a switch of windows does, and waits until it is. A window
// that belongs to another counts as active with it, so the wait is for the application's own.
inline bool ActivateWindow(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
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
