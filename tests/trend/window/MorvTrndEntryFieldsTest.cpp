// The trend window's boxes as the user types into them and leaves them, on a shown window.
#include "TrendFixture.h"

#include "platform/AnsweredDialogs.h"

#include <QAction>

using namespace morvex;

namespace {

class MorvTrndEntryFieldsTest : public TrendFixture {
protected:
    void SetUp() override
    {
        trend = ShowTunedTrend();
        ASSERT_TRUE(trend);
        // The trend window can hide these boxes, and a hidden widget cannot take the focus, so
        // TabInto and key clicks would not reach them otherwise.
        for (QLineEdit* box : {trend->txtA, trend->txtVD, trend->txtKD, trend->txtTfil, trend->txtTdf,
                               trend->txtDiffGain})
            box->show();
        // Messages raised while the window was brought up are dropped, so each test counts only
        // its own.
        scripted.dialogs->clear();
    }

    // The box entered by the user: the focus moves to it as a tab moves it.
    static void Type(QLineEdit* box, const char* keys)
    {
        // The box is cleared after it gets the focus, so the typed keys are checked against an
        // empty text.
        TabInto(box);
        box->clear();
        QTest::keyClicks(box, keys);
    }

    // The focus moves on to another box, and the check of the box left runs.
    void Leave(QLineEdit* box) { TabInto(box == trend->txtKp ? trend->txtTheta : trend->txtKp); }

    // Set in SetUp; every test reaches the window's boxes and buttons through it.
    MorvTrnd* trend = nullptr;
};

TEST_F(MorvTrndEntryFieldsTest, EachBoxTakesOnlyTheKeysOfItsKind)
{
    struct Case {
        QLineEdit* MorvTrnd::*box;
        const char* kept; // what of "1a-2.,3 e" is taken
    };
    const Case cases[] = {
        {&MorvTrnd::txtKp, "12.3"},          {&MorvTrnd::txtTheta, "12.3"},   {&MorvTrnd::txtTau, "12.3"},
        {&MorvTrnd::txtTs, "12.3"},          {&MorvTrnd::txtKc, "12.3"},      {&MorvTrnd::txtTi, "12.3"},
        {&MorvTrnd::txtTd, "12.3"},          {&MorvTrnd::txtA, "12.3"},       {&MorvTrnd::txtVD, "12.3"},
        {&MorvTrnd::txtKD, "12.3"},          {&MorvTrnd::txtTdf, "12.3"},     {&MorvTrnd::txtDiffGain, "12.3"},
        {&MorvTrnd::txtEndTime, "12.3"},     {&MorvTrnd::txtTfil, "123"},     {&MorvTrnd::txtPVupper, "1-2.3"},
        {&MorvTrnd::txtPVlower, "1-2.3"},    {&MorvTrnd::txtMVupper, "1-2.3"}, {&MorvTrnd::txtMVlower, "1-2.3"},
        {&MorvTrnd::txtNoiseStandardDeviation, "1a-2.,3 e"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = trend->*c.box;
        scripted.beeps = 0;
        box->setFocus(Qt::TabFocusReason);
        box->clear();
        QTest::keyClicks(box, "1a-2.,3 e");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(Text(box), c.kept) << box->objectName().toStdString();
        // The input has 9 characters: a box keeping "12.3" refuses 5 keys plus Enter, giving 6
        // beeps; txtTfil keeping "123" gives 7; a plot limit keeping "1-2.3" gives 5; the noise
        // box takes all 9 and Enter without a beep, giving 0.
        EXPECT_EQ(scripted.beeps, 9 - static_cast<int>(std::string(c.kept).size()) + (box == trend->txtNoiseStandardDeviation ? 0 : 1))
            << box->objectName().toStdString() << ": one beep a refused key, Enter included";
        // Each box is reset to a passing text, 0 for the lower limits and 1 for the rest, so that
        // when the focus moves to the next case's box, leaving this one raises nothing.
        box->setText(box == trend->txtPVlower || box == trend->txtMVlower ? "0" : "1");
    }
}

TEST_F(MorvTrndEntryFieldsTest, LeavingABoxChecksItsRangeOrOrderAndRefusesWithTheTextSelected)
{
    struct Case {
        QLineEdit* MorvTrnd::*box;
        const char* typed;
        const char* title;
        const char* message; // nullptr: passes
    };
    const char* failure = "Morvex failure";
    const char* results = "Trend results";
    // Coefficient boxes refuse under one title, plot limits and end time under another; the bounds
    // pass inclusively (1, 100, 0.1, 10), and an empty text passes for txtA but is refused by
    // txtKD, txtTdf and txtEndTime.
    const Case cases[] = {
        {&MorvTrnd::txtA, "", failure, nullptr},
        {&MorvTrnd::txtA, "1", failure, nullptr},
        {&MorvTrnd::txtA, "1.5", failure, "Coefficient 'a' must be between 0 and 1"},
        {&MorvTrnd::txtKD, "", failure, "Coefficient 'KD' must be between 0.1 and 100"},
        {&MorvTrnd::txtKD, "100", failure, nullptr},
        {&MorvTrnd::txtTdf, "0.1", failure, nullptr},
        {&MorvTrnd::txtTdf, "", failure, "Coefficient 'Tdf' must be between 0.1 and 100"},
        {&MorvTrnd::txtDiffGain, "10", failure, nullptr},
        {&MorvTrnd::txtDiffGain, "0.5", failure, "Coefficient 'DiffGain' must be between 1 and 10"},
        {&MorvTrnd::txtVD, "0", failure, nullptr}, // the standard system does not check VD
        {&MorvTrnd::txtPVupper, "0", results, "PV upper plot limit must be greater than lower limit"},
        {&MorvTrnd::txtPVlower, "200", results, "PV lower plot limit must be less than upper limit"},
        {&MorvTrnd::txtPVlower, "-50", results, nullptr},
        {&MorvTrnd::txtMVupper, "-1", results, "MV lower plot limit must be less than upper limit"},
        {&MorvTrnd::txtMVlower, "250", results, "MV upper plot limit must be greater than lower limit"},
        {&MorvTrnd::txtEndTime, "0", results, "End time must be after start"},
        {&MorvTrnd::txtEndTime, "", results, "End time must be after start"},
        {&MorvTrnd::txtEndTime, "0.1", results, nullptr},
    };
    for (const Case& c : cases) {
        QLineEdit* box = trend->*c.box;
        const std::string name = box->objectName().toStdString() + " \"" + c.typed + "\"";
        const QString kept = box->text();
        scripted.dialogs->clear();
        QString focusAtMessage;
        // Runs while the message is up, so it records the focus and selection the user sees at
        // that moment, not after the message closes.
        scripted.dialogs->whileShown = [&](const Message&) {
            focusAtMessage = QApplication::focusWidget()->objectName();
            EXPECT_EQ(box->selectedText(), box->text()) << name << ": the whole text selected";
        };
        Type(box, c.typed);
        Leave(box);
        // A passing box has already let the focus go, so no restore is needed before the next
        // case.
        if (!c.message) {
            EXPECT_TRUE(scripted.dialogs->shown().empty()) << name;
            continue;
        }
        ASSERT_EQ(scripted.dialogs->shown().size(), 1U) << name;
        const Message& shown = scripted.dialogs->shown()[0];
        EXPECT_EQ(shown.title, c.title) << name;
        EXPECT_EQ(shown.text, c.message) << name;
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation) << name;
        EXPECT_EQ(focusAtMessage, box->objectName()) << name;
        EXPECT_EQ(QApplication::focusWidget(), box) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(c.typed)) << name << ": the text is not corrected";
        // The hook is cleared and the kept text left again, so the next case starts with this box
        // passing and the focus elsewhere.
        scripted.dialogs->whileShown = nullptr;
        box->setText(kept);
        Leave(box);
    }
}

TEST_F(MorvTrndEntryFieldsTest, VDIsCheckedByTheSystemCheckedInTheTrendWindow)
{
    struct Case {
        MenuItem MorvTrnd::*system;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {&MorvTrnd::Contronic, "25", "Coefficient 'VD' must be beytween 0.5 and 20"},
        {&MorvTrnd::Contronic, "0.5", nullptr},
        {&MorvTrnd::Contronic, "20", nullptr},
        {&MorvTrnd::Melody, "", "Coefficient 'VD' must be greater than 0"},
        {&MorvTrnd::Melody, "0.0001", nullptr},
    };
    for (const Case& c : cases) {
        // Standard is unchecked and the two system items are set directly, so only the case's
        // system is marked when the box is left.
        trend->Standard.setChecked(false);
        trend->Contronic.setChecked(c.system == &MorvTrnd::Contronic);
        trend->Melody.setChecked(c.system == &MorvTrnd::Melody);
        scripted.dialogs->clear();
        Type(trend->txtVD, c.typed);
        Leave(trend->txtVD);
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        // At most one message, whatever the system, shows that the leave runs a single VD check.
        EXPECT_EQ(Messages(), expected) << c.typed << ": one message at most";
        trend->txtVD->setText("1");
        Leave(trend->txtVD);
    }
}

TEST_F(MorvTrndEntryFieldsTest, MovingBetweenTheBoxesOfAnOutOfOrderPairRefusesOnce)
{
    // With both limits at 0 the pair is out of order whichever box is left.
    trend->txtPVupper->setText("0");
    trend->txtPVlower->setText("0");
    TabInto(trend->txtPVupper);
    scripted.dialogs->clear();
    TabInto(trend->txtPVlower);
    // Several passes let the queued focus moves finish; the lower box losing the focus back to the
    // upper one must not add a second message.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{"PV upper plot limit must be greater than lower limit"});
    EXPECT_EQ(QApplication::focusWidget(), trend->txtPVupper) << "the focus ends in the pair, its text selected";
    EXPECT_EQ(trend->txtPVupper->selectedText(), "0");

    // Raising PV upper makes the PV pair pass, so only the MV boxes can refuse below.
    trend->txtPVupper->setText("200");
    trend->txtMVupper->setText("0");
    trend->txtMVlower->setText("0");
    TabInto(trend->txtMVlower);
    scripted.dialogs->clear();
    // Here the lower box is left, by a mouse focus reason rather than a tab, and its refusal
    // carries the text txtMVlower has in the table above.
    trend->txtMVupper->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{"MV upper plot limit must be greater than lower limit"});
}

// A tap on a button delivers its press and release together; the box left for the button is
// checked before the button acts, and a refusal keeps the button from acting at all.
TEST_F(MorvTrndEntryFieldsTest, AFastClickOnPlotOrRestoreChecksTheBoxLeftFirst)
{
    struct Case {
        QLineEdit* MorvTrnd::*box;
        const char* typed;
        QPushButton* MorvTrnd::*button;
        const char* message;
    };
    const Case cases[] = {
        {&MorvTrnd::txtA, "9", &MorvTrnd::cmdPlot, "Coefficient 'a' must be between 0 and 1"},
        {&MorvTrnd::txtVD, "25", &MorvTrnd::cmdPlot, "Coefficient 'VD' must be beytween 0.5 and 20"},
        {&MorvTrnd::txtKD, "0", &MorvTrnd::cmdPlot, "Coefficient 'KD' must be between 0.1 and 100"},
        {&MorvTrnd::txtTdf, "0", &MorvTrnd::cmdPlot, "Coefficient 'Tdf' must be between 0.1 and 100"},
        {&MorvTrnd::txtDiffGain, "0", &MorvTrnd::cmdPlot, "Coefficient 'DiffGain' must be between 1 and 10"},
        {&MorvTrnd::txtPVlower, "300", &MorvTrnd::cmdPlot, "PV lower plot limit must be less than upper limit"},
        {&MorvTrnd::txtEndTime, "0", &MorvTrnd::cmdPlot, "End time must be after start"},
        {&MorvTrnd::txtA, "9", &MorvTrnd::cmdRestore, "Coefficient 'a' must be between 0 and 1"},
    };
    trend->Standard.setChecked(false);
    // Under Contronic the VD box is checked, so its case of 25 is refused.
    trend->Contronic.setChecked(true);
    trend->txtKp->setText("7"); // "Restore" would overwrite it with the main window's Kp of 1
    for (const Case& c : cases) {
        QLineEdit* box = trend->*c.box;
        const std::string name = box->objectName().toStdString() + " then " + (trend->*c.button)->objectName().toStdString();
        const QString kept = box->text();
        Type(box, c.typed);
        scripted.dialogs->clear();
        scripted.yields = 0;
        QTest::mouseClick(trend->*c.button, Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << name;
        EXPECT_EQ(QApplication::focusWidget(), box) << name;
        // The refused box has the focus back with its typed text selected, after the button
        // received both press and release.
        EXPECT_EQ(box->selectedText(), QString::fromUtf8(c.typed)) << name;
        EXPECT_EQ(scripted.yields, 0) << name << ": no plot starts";
        EXPECT_EQ(Text(trend->txtKp), "7") << name << ": nothing is restored";
        // One screenshot for each button, taken on its txtA case.
        if (c.box == &MorvTrnd::txtA) {
            EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-tap-refused-") +
                                           (trend->*c.button)->objectName() + ".png"));
        }
        box->setText(kept);
        Leave(box);
    }

    // With txtA at a passing 0.5 and the end time at 1, neither box refuses when the click leaves
    // txtA.
    Type(trend->txtA, "0.5");
    trend->txtEndTime->setText("1");
    scripted.dialogs->clear();
    QTest::mouseClick(trend->cmdPlot, Qt::LeftButton);
    EXPECT_GT(scripted.yields, 0) << "a box that passes its check lets the plot run";
}

TEST_F(MorvTrndEntryFieldsTest, ABoxDisabledWhileItHoldsTheFocusIsNotChecked)
{
    TabInto(trend->txtEndTime);
    trend->txtEndTime->setText("0");
    // txtMVlower is also given a failing text, so a check of either box would show as a message.
    trend->txtMVlower->setText("300");
    // Disabling a focused widget makes Qt move the focus on; that move must not check the disabled
    // box.
    trend->txtEndTime->setEnabled(false); // as a plot disables it
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(trend->txtEndTime->hasFocus());
}

} // namespace

namespace {

// Real message boxes take the window's focus and give it back; this checks those moves raise no
// second refusal and let no plot start.
TEST(MorvTrndRealMessageBoxes, TheRefusalsOwnMessageBoxTakingAndGivingBackTheFocusRefusesNothingMore)
{
    auto dialogs = std::make_shared<morvex::testing::AnsweredDialogs>();
    ScriptedPlatform scripted;
    // The main window is built over AnsweredDialogs, which records each message box it opens in
    // openedOver.
    Morv main{WithDialogs(scripted, dialogs)};
    MorvTrnd* trend = ShowTrendCopiedFrom(main);
    ASSERT_TRUE(trend);

    trend->txtEndTime->setText("0");
    TabInto(trend->txtEndTime);
    TabInto(trend->txtKp);
    for (int i = 0; i < 20; ++i)
        QTest::qWait(5);
    EXPECT_EQ(dialogs->openedOver.size(), 1U);
    // The trend window's own focus widget stays on the refused box while the message box holds the
    // application's focus.
    EXPECT_EQ(trend->focusWidget(), trend->txtEndTime) << "the refused box keeps the window's focus";

    // The refusal's message box opens while the tap on "Plot" is being delivered.
    trend->txtEndTime->setText("1");
    // The window is activated again and waited on so the tab and the click below reach it as the
    // active window.
    trend->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(trend));
    trend->txtA->show();
    TabInto(trend->txtA);
    QTest::keyClicks(trend->txtA, "9");
    scripted.yields = 0;
    QTest::mouseClick(trend->cmdPlot, Qt::LeftButton);
    for (int i = 0; i < 20; ++i)
        QTest::qWait(5);
    // The count is cumulative: one box from the end-time refusal, one from this one.
    EXPECT_EQ(dialogs->openedOver.size(), 2U);
    EXPECT_EQ(scripted.yields, 0) << "no plot starts";
    EXPECT_EQ(trend->focusWidget(), trend->txtA);
}

} // namespace
