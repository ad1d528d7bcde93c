/*
 * Checks that an estimate-only tuning request asks Yes/No questions offering full iteration, in
 * the cases and order its inputs call for, and that a No keeps the estimate on screen without
 * starting a search. The fixture sets up an integrating process with estimate only checked. Each
 * test then checks more menu items, fills boxes, queues the dialog answers and calls
 * cmdTune_Click. Asked gathers the texts of the shown messages and checks that each is a Yes/No
 * warning. scripted.yields stays 0 unless the search ran.
 */
#include "mainwindow/Morv.h"

#include "platform/ScriptedPlatform.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace morvex;

namespace {

// Works like a radio group: only item stays checked. If item is not in group, every member ends up
// unchecked.
void Check(MenuItem& item, std::initializer_list<MenuItem*> group)
{
    for (MenuItem* other : group)
        other->setChecked(other == &item);
}

// Every expected text ends with the same offer of full iteration, joined to its reason by a
// carriage return.
std::string Offer(const char* line)
{
    return std::string(line) + "\rDo you want full iteration rather than just an estimate?";
}

const std::string mvViolated = Offer("Estimated MV overshoot has violated the limit you set.");
const std::string mvRaised =
    Offer("You have increased the MV overshoot limit - better tuning may be possible.");
const std::string pvViolated = Offer("Estimated PV overshoot has violated the limit you set.");
const std::string notItae = Offer("Estimate is based on minimising ITAE.");
const std::string deadtimeLarge = Offer("Deadtime much larger than lag - tuning may be unreliable.");

// An estimate-only request of the own method on an integrating process: Kp 0.1 per minute,
// θ 1 min, ts 6 s, ideal PID.
class EstimateOnlyTest : public ::testing::Test {
protected:
    EstimateOnlyTest()
    {
        Check(w.Integrating, {&w.SelfRegulating, &w.Integrating});
        Check(w.EstimateOnly, {&w.EstimateOnly, &w.IterateAutoStart, &w.IterateManualStart});
        w.txtKp->setText("0.1");
        w.txtTheta->setText("1");
        w.txtTs->setText("6");
        // τ is left empty for the integrating process, and the tests still expect an estimate from
        // Kp, θ and ts alone.
        w.txtTau->clear();
    }

    void Answer(std::initializer_list<MessageAnswer> answers)
    {
        // The scripted dialogs give these answers to the questions in the order queued. More
        // answers may be queued than questions asked.
        for (const MessageAnswer answer : answers)
            scripted.dialogs->queueAnswer(answer);
    }

    std::vector<std::string> Asked() const
    {
        std::vector<std::string> texts;
        // Each shown message is checked for the warning title and Yes/No buttons, so a wrong kind
        // of dialog fails here as well as by its text.
        for (const Message& shown : scripted.dialogs->shown()) {
            EXPECT_EQ(shown.title, QStringLiteral("Morvex warning"));
            EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
            texts.push_back(shown.text.toStdString());
        }
        return texts;
    }

    ScriptedPlatform scripted;
    Morv w{scripted.platform()};
};

} // namespace

TEST_F(EstimateOnlyTest, LoadChangeAsksTheMVQuestionsThatItsLimitCalls)
{
    Check(w.ChangeLoad, {&w.ChangeSP, &w.ChangeLoad});
    const struct {
        const char* limit;
        std::vector<std::string> asked;
    } cases[] = {{"15", {}}, {"10", {mvViolated}}, {"20", {mvRaised}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        scripted.dialogs->clear();
        w.txtMVovershootMax->setText(c.limit);
        Answer({MessageAnswer::No, MessageAnswer::No});
        w.cmdTune_Click();
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(scripted.yields, 0) << "no search";
        EXPECT_EQ(w.txtKc->text(), QStringLiteral("6.57"));
        EXPECT_EQ(w.txtMVovershoot->text(), QStringLiteral("15.00"));
    }
}

TEST_F(EstimateOnlyTest, SetPointChangeAsksInOrderAndShowsTheEstimateAfterTheLastNo)
{
    Check(w.ChangeSP, {&w.ChangeSP, &w.ChangeLoad});
    Check(w.ProportionalOnPV, {&w.ProportionalOnError, &w.ProportionalOnPV});
    Check(w.DerivativeOnPV, {&w.DerivativeOnError, &w.DerivativeOnPV});
    Check(w.IAE, {&w.IAE, &w.ISE, &w.ITAE, &w.ITSE, &w.SettlingTime, &w.QuarterDecay});
    w.txtKp->setText("1");
    w.txtMVovershootMax->setText("10"); // no MV overshoot is estimated for a set-point change
    w.txtPVovershootMax->setText("3");
    Answer({MessageAnswer::No, MessageAnswer::No});
    w.cmdTune_Click();

    // The PV overshoot of 3.35 is over the limit of 3, so that question comes first. IAE rather
    // than ITAE adds the second.
    EXPECT_EQ(Asked(), (std::vector<std::string>{pvViolated, notItae}));
    EXPECT_EQ(scripted.yields, 0);
    EXPECT_EQ(w.txtKc->text(), QStringLiteral("1.11"));
    EXPECT_EQ(w.txtPVovershoot->text(), QStringLiteral("3.35"));
}

TEST_F(EstimateOnlyTest, YesStartsTheSearchFromTheEstimateAndAsksNoMore)
{
    Check(w.ChangeSP, {&w.ChangeSP, &w.ChangeLoad});
    Check(w.IAE, {&w.IAE, &w.ISE, &w.ITAE, &w.ITSE, &w.SettlingTime, &w.QuarterDecay});
    // A PV limit of 0 makes sure a question is asked. A Yes to it starts the search, and nothing
    // further is asked.
    w.txtPVovershootMax->setText("0");
    Answer({MessageAnswer::Yes});
    w.cmdTune_Click();

    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_GT(scripted.yields, 0) << "the search ran";
}

TEST_F(EstimateOnlyTest, SelfRegulatingProcessFirstAsksAboutALongDeadtime)
{
    Check(w.SelfRegulating, {&w.SelfRegulating, &w.Integrating});
    w.txtKp->setText("1");
    w.txtTau->setText("10");
    // θ 46 against τ 10 sets off the long-deadtime question first. The Nos queued after it decline
    // whatever follows, and an estimate is still shown.
    w.txtTheta->setText("46");
    w.txtTs->setText("0");
    Answer({MessageAnswer::No, MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});
    w.cmdTune_Click();

    const std::vector<std::string> asked = Asked();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), deadtimeLarge);
    EXPECT_EQ(scripted.yields, 0);
    EXPECT_FALSE(w.txtKc->text().isEmpty());
}
