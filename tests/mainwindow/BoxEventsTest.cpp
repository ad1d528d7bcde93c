#include "mainwindow/BoxEvents.h"

#include "platform/ScriptedDialogService.h"
#include "platform/UserMoves.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two boxes and a button on a shown, active window with a menu, each logging its events.
struct TwoBoxes {
    TwoBoxes()
    {
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        layout->addWidget(a);
        layout->addWidget(b);
        layout->addWidget(button);
        window.setCentralWidget(central);
        QObject::connect(button, &QPushButton::clicked, [this] { log.push_back("clicked"); });
        QObject::connect(item, &QAction::triggered, [this] { log.push_back("item"); });
        dialogs.whileShown = [this](const morvex::Message& message) { messages.push_back(message.title.toStdString()); };
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    morvex::BoxEventHandlers Logging(QLineEdit* box, const std::string& name)
    {
        return {[](int& KeyAscii) {
                    if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9'))
                        KeyAscii = 0;
                },
                [this, name] { log.push_back(name + " got"); },
                [this, box, name] {
                    log.push_back(name + " lost");
                    if (refusing)
                        events.refuse(box, dialogs, {QString::fromStdString(name), QStringLiteral("refused")});
                }};
    }

    // Both boxes attached; a holds "12" and the focus, as the user left it.
    void InA()
    {
        events.attach(a, Logging(a, "a"));
        events.attach(b, Logging(b, "b"));
        a->setText(QStringLiteral("12"));
        a->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        log.clear();
    }

    QMainWindow window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* b = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Go"), &window);
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Settings"));
    QAction* item = menu->addAction(QStringLiteral("Use"));
    morvex::BoxEvents events{&window};
    morvex::ScriptedDialogService dialogs;
    std::vector<std::string> log;
    std::vector<std::string> messages;
    bool refusing = false;
};

TEST(BoxEvents, DropsTheCharactersTheHandlerRefusesAndPassesKeysThatTypeNone)
{
    TwoBoxes boxes;
    boxes.events.attach(boxes.a, boxes.Logging(boxes.a, "a"));
    boxes.a->setFocus();
    QTest::keyClicks(boxes.a, "1x2-3.");
    EXPECT_EQ(boxes.a->text(), QStringLiteral("123"));
    QTest::keyClick(boxes.a, Qt::Key_Left);
    QTest::keyClick(boxes.a, Qt::Key_Delete);
    QTest::keyClick(boxes.a, Qt::Key_Backspace);
    EXPECT_EQ(boxes.a->text(), QStringLiteral("1"));
}

TEST(BoxEvents, LeavesABoxAfterTheNextOneHasEntered)
{
    TwoBoxes boxes;
    boxes.events.attach(boxes.a, boxes.Logging(boxes.a, "a"));
    boxes.events.attach(boxes.b, boxes.Logging(boxes.b, "b"));
    boxes.a->setFocus(Qt::TabFocusReason);
    boxes.log.clear();
    boxes.b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(boxes.log, (std::vector<std::string>{"b got", "a lost"}));
}

TEST(BoxEvents, TwoRefusingBoxesRefuseOncePerMoveOfTheFocus)
{
    TwoBoxes boxes;
    boxes.refusing = true;
    boxes.events.attach(boxes.a, boxes.Logging(boxes.a, "a"));
    boxes.events.attach(boxes.b, boxes.Logging(boxes.b, "b"));
    boxes.a->setText(QStringLiteral("12"));
    boxes.a->setFocus(Qt::TabFocusReason);
    boxes.b->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(boxes.messages, std::vector<std::string>{"a"});
    EXPECT_EQ(QApplication::focusWidget(), boxes.a);
    EXPECT_EQ(boxes.a->selectedText(), QStringLiteral("12"));

    boxes.b->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(boxes.messages, (std::vector<std::string>{"a", "a"}));
}

} // namespace

namespace {

// What a window does to a box it no longer uses.
const std::vector<std::function<void(QLineEdit*)>> TakeOutOfUse = {
    [](QLineEdit* box) { box->setEnabled(false); },
    [](QLineEdit* box) { box->hide(); },
};

// A window that disables or hides the box holding the focus moves the focus on; the user left
// nothing, so the box's leave check does not run.
TEST(BoxEvents, ABoxTakenOutOfUseWithTheFocusIsNotLeft)
{
    for (const auto& takeOut : TakeOutOfUse) {
        TwoBoxes boxes;
        boxes.events.attach(boxes.a, boxes.Logging(boxes.a, "a"));
        boxes.a->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        takeOut(boxes.a);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), boxes.a);
        EXPECT_EQ(std::count(boxes.log.begin(), boxes.log.end(), "a lost"), 0);
    }
}

// The whole panel disabled for a search right after the user left a box: that leave still counts.
TEST(BoxEvents, ALeaveBeforeThePanelIsDisabledStillRuns)
{
    TwoBoxes boxes;
    boxes.events.attach(boxes.a, boxes.Logging(boxes.a, "a"));
    boxes.a->setFocus(Qt::TabFocusReason);
    boxes.b->setFocus(Qt::TabFocusReason);
    boxes.window.setEnabled(false);
    QApplication::processEvents();
    boxes.window.setEnabled(true);
    EXPECT_EQ(std::count(boxes.log.begin(), boxes.log.end(), "a lost"), 1);
}

} // namespace

namespace {

// Input that overtakes a waiting leave: a tap on a button, or a key typed into the next box before
// the events have been processed. The leave runs first; a refusal drops the click or the key.
TEST(BoxEvents, ALeaveRunsBeforeTheClickOrKeyThatOvertakesIt)
{
    for (const bool refusing : {false, true}) {
        SCOPED_TRACE(refusing ? "refusing" : "passing");
        TwoBoxes boxes;
        QPushButton* button = boxes.button;
        boxes.refusing = refusing;
        boxes.events.attach(boxes.a, boxes.Logging(boxes.a, "a"));
        boxes.events.attach(boxes.b, boxes.Logging(boxes.b, "b"));
        boxes.a->setText(QStringLiteral("12"));
        boxes.a->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        boxes.log.clear();

        QTest::mouseClick(button, Qt::LeftButton);
        const std::vector<std::string> clicked =
            refusing ? std::vector<std::string>{"a lost", "a got"} : std::vector<std::string>{"a lost", "clicked"};
        EXPECT_EQ(boxes.log, clicked);
        EXPECT_EQ(QApplication::focusWidget(), refusing ? static_cast<QWidget*>(boxes.a) : button);

        boxes.a->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        boxes.b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(boxes.b, Qt::Key_5);
        EXPECT_EQ(boxes.b->text(), refusing ? QString() : QStringLiteral("5"));
        EXPECT_EQ(QApplication::focusWidget(), refusing ? boxes.a : boxes.b);
    }
}

} // namespace

namespace {

using namespace morvex::testing;

// What the click that follows a move out of a: with a refusal, the focus is back in a with its text
// selected, a's window is the active one and the click is dropped; otherwise the click acts.
void ExpectLeftBeforeTheClick(const TwoBoxes& boxes)
{
    const auto count = [&boxes](const char* entry) { return std::count(boxes.log.begin(), boxes.log.end(), entry); };
    ASSERT_FALSE(boxes.log.empty());
    EXPECT_EQ(boxes.log.front(), "a lost");
    EXPECT_EQ(count("a lost"), 1);
    if (!boxes.refusing) {
        EXPECT_EQ(boxes.log.back(), "clicked");
        EXPECT_TRUE(boxes.messages.empty());
        return;
    }
    EXPECT_EQ(count("clicked"), 0);
    EXPECT_EQ(boxes.messages, std::vector<std::string>{"a"});
    EXPECT_EQ(QApplication::activeWindow(), &boxes.window);
    EXPECT_EQ(QApplication::focusWidget(), boxes.a);
    EXPECT_EQ(boxes.a->selectedText(), QStringLiteral("12"));
}

// A menu opened with the mouse and closed with Escape leaves the keyboard with the menu bar; the
// box is left when the next click lands on another control.
TEST(BoxEvents, AMenuClosedWithEscapeLeavesTheBoxAtTheNextClick)
{
    for (const bool refusing : {false, true}) {
        SCOPED_TRACE(refusing ? "refusing" : "passing");
        TwoBoxes boxes;
        boxes.refusing = refusing;
        boxes.InA();
        ASSERT_TRUE(OpenMenu(boxes.window.menuBar(), boxes.menu));
        EscapeMenu();
        EXPECT_EQ(QApplication::focusWidget(), boxes.window.menuBar());
        EXPECT_TRUE(boxes.log.empty()) << "neither the menu nor the menu bar leaves the box";

        QTest::mouseClick(boxes.button, Qt::LeftButton);
        Settle();
        ExpectLeftBeforeTheClick(boxes);
    }
}

// An item chosen from the menu acts with the box still entered; the box is left later, as usual.
TEST(BoxEvents, AChosenMenuItemActsWithoutLeavingTheBox)
{
    TwoBoxes boxes;
    boxes.refusing = true;
    boxes.InA();
    QMenu* open = OpenMenu(boxes.window.menuBar(), boxes.menu);
    ASSERT_TRUE(open);
    ChooseItem(open, boxes.item);
    EXPECT_EQ(boxes.log, std::vector<std::string>{"item"});
    EXPECT_EQ(QApplication::focusWidget(), boxes.a);

    boxes.log.clear();
    QTest::mouseClick(boxes.button, Qt::LeftButton);
    Settle();
    ExpectLeftBeforeTheClick(boxes);
}

// A second window with a box of its own: the user moves to it and clicks its button, after its
// window became the active one or with the press arriving first.
struct OtherWindow {
    explicit OtherWindow(TwoBoxes& boxes)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [&boxes] { boxes.log.push_back("clicked"); });
        boxes.events.attach(box, {});
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Act"), &window);
};

TEST(BoxEvents, AClickInTheOtherWindowLeavesTheBoxFirst)
{
    for (const bool activatedFirst : {true, false}) {
        for (const bool refusing : {false, true}) {
            SCOPED_TRACE(std::string(activatedFirst ? "activated, " : "press first, ") + (refusing ? "refusing" : "passing"));
            TwoBoxes boxes;
            OtherWindow other(boxes);
            ASSERT_TRUE(ActivateWindow(&boxes.window));
            boxes.refusing = refusing;
            boxes.InA();
            ClickIntoWindow(other.button, activatedFirst);
            Settle();
            ExpectLeftBeforeTheClick(boxes);
        }
    }
}

// After a refusal the box is still the one the user is in, however the refusal came: a second try
// at the other window's button is checked again. The window system may still activate the window
// the user had left for; that alone leaves nothing, but a key pressed there leaves the box again
// before it acts.
TEST(BoxEvents, ARefusedBoxIsLeftAgainByTheNextClickOrKeyInTheOtherWindow)
{
    TwoBoxes boxes;
    OtherWindow other(boxes);
    ASSERT_TRUE(ActivateWindow(&boxes.window));
    boxes.refusing = true;
    boxes.InA();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ClickIntoWindow(other.button, false);
        Settle();
        ASSERT_EQ(boxes.messages.size(), static_cast<std::size_t>(attempt));
    }

    ASSERT_TRUE(ActivateWindow(&other.window));
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), other.button);
    EXPECT_EQ(boxes.messages.size(), 2U) << "the late activation leaves nothing";
    QTest::keyClick(other.button, Qt::Key_Space);
    Settle();
    EXPECT_EQ(boxes.messages.size(), 3U);
    EXPECT_EQ(std::count(boxes.log.begin(), boxes.log.end(), "clicked"), 0);
    EXPECT_EQ(QApplication::focusWidget(), boxes.a);
}

// A late activation after a refusal lands on a box of the other window without entering it; the
// first key typed there enters it, so that its own leave is checked in turn.
TEST(BoxEvents, ABoxReachedByALateActivationIsEnteredByTheFirstKey)
{
    TwoBoxes boxes;
    OtherWindow other(boxes);
    boxes.events.attach(other.box, {{}, {}, [&boxes] { boxes.log.push_back("c lost"); }});
    ASSERT_TRUE(ActivateWindow(&boxes.window));
    boxes.refusing = true;
    boxes.InA();
    ClickIntoWindow(other.button, false);
    Settle();
    ASSERT_EQ(boxes.messages, std::vector<std::string>{"a"});

    boxes.refusing = false;
    other.box->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(ActivateWindow(&other.window));
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), other.box);
    boxes.log.clear();
    QTest::keyClick(other.box, Qt::Key_5);
    QTest::mouseClick(other.button, Qt::LeftButton);
    Settle();
    EXPECT_EQ(boxes.log, (std::vector<std::string>{"a lost", "c lost", "clicked"}));
}

// The focus goes to a window without boxes (another application, a help text), to a popup or to a
// message box, and comes back to the same box: nothing is entered or left.
TEST(BoxEvents, FocusAwayFromTheBoxesWindowsAndBackRunsNothing)
{
    TwoBoxes boxes;
    boxes.refusing = true;
    boxes.InA();

    QWidget noBoxes;
    auto* close = new QPushButton(QStringLiteral("Close"), &noBoxes);
    noBoxes.show();
    ASSERT_TRUE(ActivateWindow(&noBoxes));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), close);

    QMenu popup;
    popup.addAction(QStringLiteral("Copy"));
    popup.popup(boxes.a->mapToGlobal(QPoint(2, 2)));
    Settle();
    popup.close();

    ASSERT_TRUE(ActivateWindow(&boxes.window));
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), boxes.a);
    EXPECT_TRUE(boxes.log.empty());
    EXPECT_TRUE(boxes.messages.empty());
}

// Back from a window without boxes straight onto a button of the box's own window.
TEST(BoxEvents, ABoxLeftForAWindowWithoutBoxesIsLeftByTheClickThatComesBack)
{
    for (const bool activatedFirst : {true, false}) {
        for (const bool refusing : {false, true}) {
            SCOPED_TRACE(std::string(activatedFirst ? "activated, " : "press first, ") + (refusing ? "refusing" : "passing"));
            TwoBoxes boxes;
            boxes.refusing = refusing;
            boxes.InA();
            QWidget noBoxes;
            noBoxes.show();
            ASSERT_TRUE(ActivateWindow(&noBoxes));
            ClickIntoWindow(boxes.button, activatedFirst);
            Settle();
            ExpectLeftBeforeTheClick(boxes);
        }
    }
}

// A box taken out of use while the menu bar holds the keyboard is not left by the user: no check
// runs when the next click lands elsewhere.
TEST(BoxEvents, ABoxTakenOutOfUseWhileInAMenuIsNotCheckedLater)
{
    for (const auto& takeOut : TakeOutOfUse) {
        TwoBoxes boxes;
        boxes.refusing = true;
        boxes.InA();
        ASSERT_TRUE(OpenMenu(boxes.window.menuBar(), boxes.menu));
        EscapeMenu();
        takeOut(boxes.a);
        QTest::mouseClick(boxes.button, Qt::LeftButton);
        Settle();
        EXPECT_EQ(boxes.log, std::vector<std::string>{"clicked"});
    }
}

} // namespace
