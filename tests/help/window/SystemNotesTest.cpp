// The control-system window's note buttons, clicked as a user would.
#include "mainwindow/Morv.h"
#include "platform/ScriptedPlatform.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

// The fixture opens the control-system window before each test, through its action.
class SystemNotesTest : public ::testing::Test {
protected:
    ScriptedPlatform scripted;
    Morv window{scripted.platform()};
    // Stays null until `SetUp` finds the window.
    QWidget* notes = nullptr;

    void SetUp() override
    {
        window.ControlSystem.action()->trigger();
        notes = window.LoadedWindows.find(QStringLiteral("MorvSystem"));
        // A failed assertion here ends the test before its body runs, so the tests never
        // dereference a null `notes`.
        ASSERT_NE(notes, nullptr);
    }

    // Clicks the button and returns the one box it showed.
    Message Click(const char* button)
    {
        // Clearing the dialog log first means `shown()` holds only the boxes from this click,
        // which is what allows the exactly-one check below.
        scripted.dialogs->clear();
        auto* found = notes->findChild<QPushButton*>(QString::fromLatin1(button));
        EXPECT_NE(found, nullptr) << button;
        if (found)
            QTest::mouseClick(found, Qt::LeftButton);
        EXPECT_EQ(scripted.dialogs->shown().size(), 1U) << button;
        // Returns a default `Message` when no box appeared, so `front()` is never called on an
        // empty list and the test reports a failure instead of crashing.
        return scripted.dialogs->shown().empty() ? Message{} : scripted.dialogs->shown().front();
    }
};

TEST_F(SystemNotesTest, EveryNoteButtonShowsAnInformationBoxTitledWithItsSystem)
{
    // The first string of each pair is the key used in the button names, and the second is the
    // title its boxes must carry.
    const std::pair<const char*, const char*> systems[] = {
        {"ABBMOD300", "ABB MOD300"},
        {"ABB800xA", "ABB 800xA"},
        {"Emerson", "Emerson"},
        {"Eurotherm", "Eurotherm"},
        {"Foxboro", "Foxboro"},
        {"Contronic", "Hartmann and Braun (Contronic)"},
        {"Melody", "Hartmann and Braun (Melody)"},
        {"HoneywellTDC2000", "Honeywell TDC2000"},
        {"HoneywellAM", "Honeywell AM"},
        {"HoneywellHPM", "Honeywell HPM"},
        {"Siemens", "Siemens"},
        {"Valmet", "Valmet"},
        {"Yokogawa", "Yokogawa"},
    };
    // Button names are `cmd`, then the key, then the action. The 13 systems times 3 actions give
    // 39 clicks, each expecting an Ok-only information box with a non-empty text.
    for (auto [key, title] : systems)
        for (const char* action : {"Algorithm", "Paction", "Daction"}) {
            const std::string name = std::string("cmd") + key + action;
            const Message box = Click(name.c_str());
            EXPECT_EQ(box.title.toStdString(), title) << name;
            EXPECT_EQ(box.icon, MessageIcon::Information) << name;
            EXPECT_EQ(box.buttons, MessageButtons::Ok) << name;
            EXPECT_FALSE(box.text.isEmpty()) << name;
        }
}

TEST_F(SystemNotesTest, NotesKeepTheirTextsAndLineBreaks)
{
    // Line breaks in the notes are carriage returns, and the texts are compared whole, so a
    // changed or missing `\r` fails the test.
    const std::pair<const char*, const char*> notesByButton[] = {
        {"cmdSiemensDaction", "Only derivative on error is used."},
        {"cmdValmetDaction", "Only derivative on PV is used."},
        {"cmdEurothermAlgorithm", "Only the ideal version is used."},
        {"cmdHoneywellHPMAlgorithm", "The ideal algorithm is described as 'ideal'."},
        {"cmdHoneywellAMPaction",
         "The 'A' and 'B' equations have proportional action\rbased on error. In the 'C' equation it is based on PV."},
        {"cmdEmersonPaction",
         "To give proportional action based on error, the STRUCTURE parameter should be set to any of:\r\r"
         "'PID Action on Error'\r'PI Action on Error, D Action on PV '\r'Two Degrees of Freedom' (with BETA set to 1)"
         "\r\r\rTo give proportional action based on PV, the STRUCTURE parameter should be set to either of:\r\r"
         "'I Action on Error, PD Action on PV'\r'Two Degrees of Freedom' (with BETA set to 0)"},
        {"cmdFoxboroDaction",
         "Only derivative on PV is used.\r\rAn adjustable derivative filter parameter (KD) is included. Its default "
         "value is 10."},
    };
    for (auto [button, text] : notesByButton)
        EXPECT_EQ(Click(button).text.toStdString(), text) << button;
}

TEST_F(SystemNotesTest, EscapeClosesTheWindow)
{
    // The key goes to one of the window's buttons. Checking `isLoaded` by name, rather than a
    // pointer, avoids touching a window that may already be deleted.
    QTest::keyClick(notes->findChild<QPushButton*>(QStringLiteral("cmdSiemensAlgorithm")), Qt::Key_Escape);
    EXPECT_FALSE(window.LoadedWindows.isLoaded(QStringLiteral("MorvSystem")));
}

} // namespace
