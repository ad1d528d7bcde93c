/*
 * Drives the Tune button with published tuning methods chosen. The fixture sets menu marks, types
 * a process model and reads the shown Kc, Ti and Td. The tests check the rounded tuning and the
 * question raised when the txtTs value breaks a method's formulae. They also check that Lambda
 * must be filled in, with its failure message, and how zero deadtime is shown for gain and for PB.
 */
#include "mainwindow/Morv.h"

#include "platform/ScriptedPlatform.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <initializer_list>

using namespace morvex;

namespace {

class PublishedMethodRequest : public ::testing::Test {
protected:
    // Checks only the given item of the group by setting every mark directly, without running any
    // click handler.
    static void Choose(MenuItem& item, std::initializer_list<MenuItem*> group)
    {
        for (MenuItem* other : group)
            other->setChecked(other == &item);
    }

    void ChooseMethod(MenuItem& method)
    {
        Choose(method, {&w.Vossmere, &w.IMC, &w.SmithMurrill, &w.CohenCoon, &w.ZieglerNicholsOpen,
                        &w.ZieglerNicholsClosed});
    }

    // The series form and a load change: what the Ziegler-Nichols methods assume.
    void ChooseSeriesForLoadChanges()
    {
        Choose(w.Interactive, {&w.NonInteractive, &w.Interactive, &w.Parallel});
        Choose(w.ChangeLoad, {&w.ChangeSP, &w.ChangeLoad});
    }

    // Fills txtKp, txtTheta, txtTau and txtTs with the given texts.
    void TypeModel(const char* kp, const char* theta, const char* tau, const char* ts)
    {
        w.txtKp->setText(kp);
        w.txtTheta->setText(theta);
        w.txtTau->setText(tau);
        w.txtTs->setText(ts);
    }

    void ExpectShown(const char* kc, const char* ti, const char* td)
    {
        EXPECT_EQ(w.txtKc->text(), kc);
        EXPECT_EQ(w.txtTi->text(), ti);
        EXPECT_EQ(w.txtTd->text(), td);
    }

    ScriptedPlatform scripted;
    Morv w{scripted.platform()};
};

TEST_F(PublishedMethodRequest, UltimateFrequencyScanGivesTheRoundedTuningAndNoKeepsIt)
{
    ChooseMethod(w.ZieglerNicholsClosed);
    ChooseSeriesForLoadChanges();
    // With 0.6 in txtTs, tuning runs without a question and shows rounded results.
    TypeModel("1", "1", "1", "0.6");
    w.cmdTune_Click();
    EXPECT_TRUE(scripted.dialogs->shown().empty());
    ExpectShown("1.36", "1.55", "0.387");

    // At 0.61 a question is asked; answering No leaves the earlier tuning shown unchanged.
    w.txtTs->setText("0.61");
    scripted.dialogs->queueAnswer(MessageAnswer::No);
    w.cmdTune_Click();
    ASSERT_EQ(scripted.dialogs->shown().size(), 1u);
    EXPECT_EQ(scripted.dialogs->shown()[0].title, "Morvex");
    EXPECT_TRUE(scripted.dialogs->shown()[0].text.startsWith("The formulae for the derivation of Ziegler-Nichols\r"));
    ExpectShown("1.36", "1.55", "0.387");
}

TEST_F(PublishedMethodRequest, LambdaComesFromItsBoxAndAnEmptyBoxIsRefusedAfterTheQuestion)
{
    ChooseMethod(w.IMC);
    TypeModel("2", "2", "10", "1");
    // An empty Lambda is refused only after the Yes/No question, so two messages are recorded.
    w.txtLambda->setText("");
    w.cmdTune_Click(); // proportional on PV: the question, answered Yes by default
    const auto& shown = scripted.dialogs->shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown[1].title, "Morvex failure");
    EXPECT_EQ(shown[1].text, "Lambda not defined.");
    EXPECT_EQ(shown[1].icon, MessageIcon::Information);

    // With Lambda 4 the same model tunes to the shown values.
    w.txtLambda->setText("4");
    w.cmdTune_Click();
    ExpectShown("0.917", "11", "0.909");
}

TEST_F(PublishedMethodRequest, ZeroDeadtimeShowsMaximumGain)
{
    ChooseMethod(w.ZieglerNicholsOpen);
    ChooseSeriesForLoadChanges();
    // Deadtime 0 shows the gain as the word maximum, with Ti and Td 0; in PB units the same result
    // reads minimum.
    TypeModel("2", "0", "5", "1");
    w.cmdTune_Click();
    ExpectShown("maximum", "0", "0");

    Choose(w.PB, {&w.Gain, &w.PB});
    w.cmdTune_Click();
    EXPECT_EQ(w.txtKc->text(), "minimum");
}

} // namespace
