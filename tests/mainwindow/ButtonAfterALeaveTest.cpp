// The main window's buttons that act on its boxes, clicked in one tap right after typing into a
// box: the box left for the button is checked first, and a refusal keeps the button from acting.
#include "mainwindow/Morv.h"

#include "hostcopy/transfer/FakeHostPlantWindow.h"
#include "platform/ScriptedPlatform.h"
#include "trend/window/MorvTrnd.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace morvex;

namespace {

struct ButtonCase {
    const char* name;
    QPushButton* Morv::*button;
    std::function<void(Morv&, FakeHostPlantWindow&)> prepare; // makes the button usable
    std::function<bool(Morv&)> acted;
};

// A published method completes a tuning request at once.
void TuneAtOnce(Morv& window)
{
    window.cmdTune_Click();
}

const ButtonCase Buttons[] = {
    {"Tune controller", &Morv::cmdTune, [](Morv&, FakeHostPlantWindow&) {},
     [](Morv& window) { return !window.txtKc->text().isEmpty(); }},
    {"Copy to trend", &Morv::cmdTrend, [](Morv& window, FakeHostPlantWindow&) { TuneAtOnce(window); },
     [](Morv& window) { return window.LoadedWindows.find(QString::fromLatin1(MorvTrnd::WindowName)) != nullptr; }},
    {"Copy to PID", &Morv::cmdCopy,
     [](Morv& window, FakeHostPlantWindow& host) {
         window.setHost(&host);
         window.hostSetCallSource(QStringLiteral("FC3"));
         TuneAtOnce(window);
     },
     [](Morv& window) { return window.fraH1Fuel->isVisible(); }},
};

// Types into txtA with the focus in it, then taps the button: press and release together.
void TypeThenTap(Morv& window, const char* typed, QPushButton* button)
{
    window.txtA->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    window.txtA->clear();
    QTest::keyClicks(window.txtA, typed);
    QTest::mouseClick(button, Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST(ButtonAfterALeave, ATapChecksTheBoxLeftBeforeTheButtonActs)
{
    for (const ButtonCase& c : Buttons) {
        SCOPED_TRACE(c.name);
        for (const bool refused : {true, false}) {
            ScriptedPlatform scripted;
            Morv window{scripted.platform()};
            FakeHostPlantWindow host;
            window.Interactive_Click(); // shows the coefficient box a
            window.ChangeLoad_Click();
            window.ZieglerNicholsOpen_Click();
            window.txtKp->setText("1");
            window.txtTheta->setText("1");
            window.txtTau->setText("5");
            window.txtTs->setText("10");
            window.txtA->setText("0.5");
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            c.prepare(window, host);
            window.txtKc->clear();
            scripted.dialogs->clear();

            TypeThenTap(window, refused ? "9" : "0.5", window.*c.button);
            std::vector<std::string> messages;
            for (const Message& message : scripted.dialogs->shown())
                messages.push_back(message.text.toStdString());
            if (!refused) {
                EXPECT_TRUE(messages.empty());
                EXPECT_TRUE(c.acted(window)) << "a box that passes lets the button act";
                continue;
            }
            EXPECT_EQ(messages, std::vector<std::string>{"Coefficient 'a' must be between 0 and 1"});
            EXPECT_EQ(QApplication::focusWidget(), window.txtA);
            EXPECT_EQ(window.txtA->selectedText(), "9");
            EXPECT_FALSE(c.acted(window));
            EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/tap-refused-") + (window.*c.button)->objectName() + ".png"));
        }
    }
}

} // namespace
