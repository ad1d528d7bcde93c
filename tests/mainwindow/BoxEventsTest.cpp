#include "mainwindow/BoxEvents.h"

#include <QApplication>
#include <QLineEdit>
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

// Two boxes on a shown, active window, each logging its events.
struct TwoBoxes {
    TwoBoxes()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(a);
        layout->addWidget(b);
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
                        events.refuse(box, [this, name] { messages.push_back(name); });
                }};
    }

    QWidget window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* b = new QLineEdit(&window);
    morvex::BoxEvents events{&window};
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

TEST(BoxEvents, AWindowOrPopupTakingTheFocusLeavesNoBox)
{
    TwoBoxes boxes;
    boxes.events.attach(boxes.a, boxes.Logging(boxes.a, "a"));
    boxes.a->setFocus(Qt::TabFocusReason);
    boxes.log.clear();
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(boxes.a, &out);
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(boxes.a, &in);
    }
    QApplication::processEvents();
    EXPECT_TRUE(boxes.log.empty());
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

// A window that disables or hides the box holding the focus moves the focus on; the user left
// nothing, so the box's leave check does not run.
TEST(BoxEvents, ABoxTakenOutOfUseWithTheFocusIsNotLeft)
{
    const std::vector<std::function<void(QLineEdit*)>> takeOutOfUse = {
        [](QLineEdit* box) { box->setEnabled(false); },
        [](QLineEdit* box) { box->hide(); },
    };
    for (const auto& takeOut : takeOutOfUse) {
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
        auto* button = new QPushButton(QStringLiteral("Go"), &boxes.window);
        boxes.window.layout()->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [&boxes] { boxes.log.push_back("clicked"); });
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
