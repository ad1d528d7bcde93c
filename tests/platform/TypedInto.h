#pragma once
// A user typing into a box of a shown window and moving on, with the mouse and the keyboard.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace morvex::testing {

// A click into the box, its whole text selected from the keyboard and typed over; the user stays
// in the box.
inline void TypeOver(QLineEdit* box, const char* typed)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(box, typed);
}

// Tab moves on to the next control; the leave that follows has run.
inline void TabOn(QLineEdit* box)
{
    QTest::keyClick(box, Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace morvex::testing
