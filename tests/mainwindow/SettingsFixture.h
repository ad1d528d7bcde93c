#pragma once
// A main window with scripted message boxes, beeps and yields, for the tests of its settings.
#include "mainwindow/Morv.h"
#include "platform/Colours.h"
#include "platform/ScriptedPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class SettingsFixture : public ::testing::Test {
protected:
    morvex::ScriptedPlatform scripted;
    Morv window{scripted.platform()};

    // The titles and texts of the message boxes shown so far.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const morvex::Message& message : scripted.dialogs->shown())
            texts.push_back(message.text.toStdString());
        return texts;
    }

    // Shown and active, so that the boxes can take the focus.
    void ShowWindow()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The focus moves as a tab would move it; the leave of the box it comes from follows.
    static void TabInto(QLineEdit* box)
    {
        box->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

inline std::string Text(const QLineEdit* box)
{
    return box->text().toStdString();
}
