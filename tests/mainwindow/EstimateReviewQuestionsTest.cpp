/*
 * Tests that AskFullIteration shows the questions one at a time through a scripted dialog service
 * and stops at the first Yes. It returns true on a Yes, and false when every answer is No or when
 * there are no questions. Each case queues its answers, then checks how many messages were shown
 * and the title, text, icon, buttons and default answer of each.
 */
#include "mainwindow/EstimateReviewQuestions.h"

#include "platform/ScriptedDialogService.h"

#include <gtest/gtest.h>

using namespace morvex;

TEST(EstimateReviewQuestions, AsksUntilTheFirstYes)
{
    const std::vector<std::string> questions = {"first\rDo you want?", "second\rDo you want?",
                                                "third\rDo you want?"};
    // One scenario: the queued answers, the expected return value, and how many questions should
    // have been shown before asking stopped.
    struct Case {
        std::vector<MessageAnswer> answers;
        bool iterate;
        int asked;
    } const cases[] = {
        {{MessageAnswer::No, MessageAnswer::Yes}, true, 2},
        {{MessageAnswer::No, MessageAnswer::No, MessageAnswer::No}, false, 3},
        {{}, true, 1}, // Enter takes the default, Yes
    };
    for (const Case& c : cases) {
        // A fresh service for each case, so messages shown in one case are not counted in the
        // next.
        ScriptedDialogService dialogs;
        for (const MessageAnswer answer : c.answers)
            dialogs.queueAnswer(answer);
        EXPECT_EQ(AskFullIteration(dialogs, questions), c.iterate);
        // ASSERT rather than EXPECT, so the loop below never indexes past the shown list.
        ASSERT_EQ(static_cast<int>(dialogs.shown().size()), c.asked);
        for (int i = 0; i < c.asked; ++i) {
            const Message& shown = dialogs.shown()[i];
            EXPECT_EQ(shown.title, QStringLiteral("Morvex warning"));
            EXPECT_EQ(shown.text.toStdString(), questions[i]);
            EXPECT_EQ(shown.icon, MessageIcon::None);
            EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
            EXPECT_EQ(shown.defaultAnswer, MessageAnswer::Yes);
        }
    }
}

TEST(EstimateReviewQuestions, NoQuestionShowsTheEstimate)
{
    ScriptedDialogService dialogs;
    // An empty question list returns false without showing any message.
    EXPECT_FALSE(AskFullIteration(dialogs, {}));
    EXPECT_TRUE(dialogs.shown().empty());
}
