/*
 * Checks that message boxes are built as described. Also checks that the scripted dialog service
 * records every box while answering yes/no questions from a queue.
 */
#include "platform/QtDialogService.h"
#include "platform/ScriptedDialogService.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(QtDialogService, BuildsTheBoxAsAsked)
{
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon qtIcon;
    };
    for (Case c : {Case{MessageIcon::None, QMessageBox::NoIcon}, {MessageIcon::Information, QMessageBox::Information},
                   {MessageIcon::Exclamation, QMessageBox::Warning}, {MessageIcon::Critical, QMessageBox::Critical}}) {
        auto box = BuildMessageBox({"Units change", "first\rsecond", c.icon, MessageButtons::YesNo, MessageAnswer::No},
                                   nullptr);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->windowTitle(), "Units change");
        // Carriage returns in the text become line feeds.
        EXPECT_EQ(box->text(), "first\nsecond");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // The default button is the given default answer, No here.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    }
    // A message with only a title, text and icon gets a lone OK button, which is also the default.
    auto box = BuildMessageBox({"PID Morvex", "wait", MessageIcon::Information}, nullptr);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Ok));
}

TEST(ScriptedDialogService, RecordsEveryBoxAndAnswersYesNoFromTheQueue)
{
    ScriptedDialogService dialogs;
    dialogs.queueAnswer(MessageAnswer::No);
    dialogs.inform("Morvex failure", "refused", MessageIcon::Exclamation);
    // inform shows an OK box and leaves the queued No in place.
    EXPECT_EQ(dialogs.answersLeft(), 1) << "an OK box takes no answer";
    // The first question takes the queued No; the second finds the queue empty and returns its
    // default Yes.
    EXPECT_FALSE(dialogs.askYes("Morvex", "go on?", MessageIcon::None, MessageAnswer::Yes));
    EXPECT_TRUE(dialogs.askYes("Morvex", "go on?", MessageIcon::None, MessageAnswer::Yes)) << "empty queue: default";
    // All three boxes are recorded, the OK box included.
    ASSERT_EQ(dialogs.shown().size(), 3U);
    EXPECT_EQ(dialogs.shown()[0].title, "Morvex failure");
    EXPECT_EQ(dialogs.shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.shown()[1].buttons, MessageButtons::YesNo);
}

} // namespace
} // namespace morvex
