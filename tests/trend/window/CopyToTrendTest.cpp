// "Copy to trend" as the user clicks it: refusals and questions through the dialog service, and
// the hand-over of the main window's marks, enabled states and boxes.
#include "TrendFixture.h"

#include "platform/Colours.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <functional>

using namespace morvex;

namespace {

// Works on the fixture's main window and scripted platform; tests that need a fresh window for
// each case build their own instead.
class CopyToTrendTest : public TrendFixture {
protected:
    void ShowMain()
    {
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    // The control that holds the focus while each message is shown.
    std::vector<QString> focusAtMessages;
    void WatchFocus()
    {
        // Records the focused control's name each time a message is shown, or an empty name when
        // nothing holds the focus, one entry per message until a test clears the list.
        scripted.dialogs->whileShown = [this](const Message&) {
            QWidget* focus = QApplication::focusWidget();
            focusAtMessages.push_back(focus ? focus->objectName() : QString());
        };
    }
};

// Each refusal shows one OK-only "Trend failure" message with the exclamation icon, puts the focus
// on the control it names, and leaves the trend window unloaded.
TEST_F(CopyToTrendTest, RefusalsPutTheFocusOnTheirControlAndCopyNothing)
{
    struct Case {
        const char* name;
        std::function<void(Morv&)> change; // after the tuning
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"empty gain", [](Morv& m) { m.txtKp->clear(); }, "Process gain is zero", "txtKp"},
        {"zero gain", [](Morv& m) { m.txtKp->setText("0.0"); }, "Process gain is zero", "txtKp"},
        {"empty lag", [](Morv& m) { m.txtTau->clear(); }, "Process lag is zero", "txtTau"},
        {"integrating now", [](Morv& m) { m.Integrating.action()->trigger(); }, "Not tuned for integrating process",
         "cmdTune"},
    };
    for (const Case& c : cases) {
        // A fresh platform and window for each case, so that the dialog log, the focus and a
        // loaded trend window cannot carry from one case into the next.
        ScriptedPlatform platform;
        Morv window{platform.platform()};
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QString focus;
        // Reads the focus while the message is up, not after the click returns.
        platform.dialogs->whileShown = [&](const Message&) { focus = QApplication::focusWidget()->objectName(); };
        // A self-regulating model is tuned first, so the only cause of refusal is the change each
        // case makes afterwards.
        window.txtKp->setText("1");
        window.txtTheta->setText("1");
        window.txtTau->setText("4");
        window.txtTs->setText("1");
        RecordTuning(window);
        c.change(window);
        window.cmdTrend->click();

        // An empty gain box and "0.0" give the same refusal, and an emptied lag gives its own.
        ASSERT_EQ(platform.dialogs->shown().size(), 1U) << c.name;
        const Message& shown = platform.dialogs->shown()[0];
        EXPECT_EQ(shown.title, "Trend failure");
        EXPECT_EQ(shown.text, c.message) << c.name;
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(focus, c.focus) << c.name;
        EXPECT_FALSE(window.LoadedWindows.isLoaded(MorvTrnd::WindowName)) << c.name;
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            EXPECT_FALSE(box->hasSelectedText()) << c.name << ": the focus without a selection";
        }
    }
}

// The copy turns every empty model box into "0", and a refusal does not undo that.
TEST_F(CopyToTrendTest, EmptyModelBoxesBecomeZeroEvenWhenRefused)
{
    Tune();
    // IMC is chosen so that the lambda box is among those the copy fills.
    main.IMC.action()->trigger();
    main.txtKp->clear();
    main.txtTheta->clear();
    main.txtTau->clear();
    main.txtTs->clear();
    main.txtLambda->clear();
    // Only the zero gain is reported, though theta, tau, ts and lambda are empty too, so the first
    // refusal ends the copy.
    CopyToTrend();
    for (QLineEdit* box : {main.txtKp, main.txtTheta, main.txtTau, main.txtTs, main.txtLambda})
        EXPECT_EQ(Text(box), "0") << box->objectName().toStdString();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Process gain is zero"});

    // Now an integrating model under Vossmere, with lambda cleared again and the state recorded as
    // tuned, so the copy asks nothing about changes.
    main.Integrating.action()->trigger();
    main.Vossmere.action()->trigger();
    main.txtLambda->clear();
    main.txtKp->setText("1");
    RecordAsTuned();
    scripted.dialogs->clear();
    // Tau is emptied after the tuning is recorded, and still no question follows, as the empty
    // message log below requires.
    main.txtTau->clear();
    EXPECT_TRUE(CopyToTrend()) << "an integrating process has no lag to refuse: " << ::testing::PrintToString(Messages());
    EXPECT_EQ(Text(main.txtTau), "") << "nor to fill";
    EXPECT_EQ(Text(main.txtLambda), "") << "lambda is filled only for IMC";
    EXPECT_TRUE(Messages().empty());
}

// Three changes made after tuning are asked about in turn: dynamics, system, then scan interval. A
// No ends the copy there, and three Yes answers let it through.
TEST_F(CopyToTrendTest, EachQuestionIsAskedWithTheFocusOnTuneAndNoEndsTheCopy)
{
    ShowMain();
    WatchFocus();
    Tune();
    main.txtKp->setText("1.0");       // same value, other text
    main.Foxboro.action()->trigger(); // another system, whose units it asks about
    main.txtTs->setText("2");
    scripted.dialogs->clear();
    focusAtMessages.clear();
    // Answers are taken in queue order, one for each question.
    scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    scripted.dialogs->queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(CopyToTrend()) << "No to the scan interval copies nothing";
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Not tuned for changed process dynamics - proceed anyway?",
                                                    "Not tuned for changed system - proceed anyway?",
                                                    "Not tuned for changed scan interval - proceed anyway?"}))
        << "and nothing further is asked";
    for (const Message& message : scripted.dialogs->shown()) {
        EXPECT_EQ(message.title, "Trend warning");
        EXPECT_EQ(message.icon, MessageIcon::Information);
        EXPECT_EQ(message.buttons, MessageButtons::YesNo);
        EXPECT_EQ(message.defaultAnswer, MessageAnswer::No);
    }
    // The focus sits on the Tune button for every question.
    EXPECT_EQ(focusAtMessages, (std::vector<QString>{"cmdTune", "cmdTune", "cmdTune"}));

    // The refused copy changed nothing, so the same three questions come again. Three Yes answers
    // let the copy through, and the trend window takes the Foxboro mark and ts "2".
    scripted.dialogs->clear();
    for (int i = 0; i < 3; ++i)
        scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend) << "Yes to every question copies";
    EXPECT_EQ(Messages().size(), 3U);
    EXPECT_TRUE(trend->Foxboro.isChecked());
    EXPECT_EQ(Text(trend->txtTs), "2");
}

// Each case builds a fresh window, so every click finds the trend window not showing and proposes
// a run and an MV range: 0 to 200 for a self-regulating model, -100 to 100 for an integrating one.
TEST_F(CopyToTrendTest, ProposesTheRunLengthAndMVRangeOnlyWhileTheWindowIsNotShowing)
{
    struct Case {
        bool integrating;
        const char *theta, *tau, *ts;
        std::int32_t runLength;
        const char *endTime, *scale, *mvUpper, *mvLower;
    };
    // In the last row 2000000 × 1755 s would pass the int32 limit, so the run is held at
    // 2147483647 s, which shows as 596523.2 hours.
    const Case cases[] = {
        {false, "1", "4", "1", 7290, "121.5", "minutes", "200", "0"},
        {false, "1", "34", "1", 59940, "999.0", "minutes", "200", "0"},
        {false, "0", "35", "1", 61425, "17.1", "hours", "200", "0"},
        {true, "0", "", "1", 60, "1.0", "minutes", "100", "-100"},
        {false, "0", "2000000", "1", 2147483647, "596523.2", "hours", "200", "0"},
    };
    for (const Case& c : cases) {
        ScriptedPlatform platform;
        Morv window{platform.platform()};
        if (c.integrating)
            window.Integrating.action()->trigger();
        window.txtKp->setText("1");
        window.txtTheta->setText(c.theta);
        window.txtTau->setText(c.tau);
        window.txtTs->setText(c.ts);
        RecordTuning(window);
        // The integrating row leaves tau empty and gets a run of 60 s, one minute.
        MorvTrnd* trend = ClickCopyToTrend(window);
        ASSERT_TRUE(trend) << c.tau;
        EXPECT_EQ(window.SimulationSetup.RunLength, c.runLength) << c.tau;
        EXPECT_EQ(Text(trend->txtEndTime), c.endTime) << c.tau;
        EXPECT_EQ(trend->lblTrendScale->text(), c.scale) << c.tau;
        EXPECT_EQ(Text(trend->txtMVupper), c.mvUpper) << c.tau;
        EXPECT_EQ(Text(trend->txtMVlower), c.mvLower) << c.tau;
    }
}

// Copying again into the showing window keeps the MV range, the end time and the main window's run
// length. It rewrites the model boxes and the algorithm marks, and it applies the switch to
// integrating.
TEST_F(CopyToTrendTest, ASecondCopyIntoTheShowingWindowKeepsTheRangesAndEndTimeButOverwritesTheRest)
{
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    // User edits in the trend window: the second copy must keep the range and end time, and must
    // undo the Kp and Interactive changes.
    trend->txtMVupper->setText("150");
    trend->txtMVlower->setText("-50");
    trend->txtEndTime->setText("30");
    trend->txtKp->setText("7");
    trend->Interactive.setChecked(true);
    trend->NonInteractive.setChecked(false);

    main.Integrating.action()->trigger();
    RecordAsTuned();
    // No copy would propose 123 seconds, so keeping it shows that the second copy proposed
    // nothing.
    main.SimulationSetup.RunLength = 123;
    EXPECT_EQ(CopyToTrend(), trend) << "the same window";
    EXPECT_EQ(Text(trend->txtMVupper), "150");
    EXPECT_EQ(Text(trend->txtMVlower), "-50");
    EXPECT_EQ(Text(trend->txtEndTime), "30");
    EXPECT_EQ(main.SimulationSetup.RunLength, 123);
    EXPECT_EQ(Text(trend->txtKp), "1");
    EXPECT_TRUE(trend->NonInteractive.isChecked());
    EXPECT_FALSE(trend->Interactive.isChecked());
    EXPECT_TRUE(trend->Integrating.isChecked());
    EXPECT_FALSE(trend->txtTau->isEnabled());
}

// Every item of the trend window with a counterpart in the main window.
std::vector<std::pair<QAction*, QAction*>> ItemPairs(Morv& main, MorvTrnd& trend)
{
    // Pairs each named trend-window action with the main-window action of the same object name,
    // and leaves out actions that have no counterpart.
    std::vector<std::pair<QAction*, QAction*>> pairs;
    for (QAction* to : trend.findChildren<QAction*>()) {
        // Submenu actions, unnamed actions and those under trend.Trends never enter the pairs, so
        // they add nothing to the count checked in ExpectHandedOver.
        if (to->menu() || to->objectName().isEmpty() || to->parent()->parent() == trend.Trends)
            continue;
        const QString name = to->objectName() == "DecayRatio" ? QStringLiteral("QuarterDecay") : to->objectName();
        QAction* from = main.findChild<QAction*>(name);
        if (from)
            pairs.emplace_back(from, to);
    }
    return pairs;
}

// Compares a freshly filled trend window with the main window it came from. It checks the marks
// and enabled states of the paired items, the model, tuning, overshoot and coefficient boxes, and
// the Kc caption.
void ExpectHandedOver(Morv& main, MorvTrnd& trend, const char* scenario)
{
    // The trend window shows these choices enabled only while they are checked, so every unchosen
    // system, action, tuning rule or unit reads as disabled.
    const QStringList enabledWhenChecked = {"Standard", "ABBMOD300", "ABB800xA", "Emerson", "Eurotherm",
                                            "Foxboro", "Contronic", "Melody", "HoneywellTDC2000", "HoneywellAM",
                                            "HoneywellHPM", "Siemens", "Valmet", "Yokogawa", "PID", "PI", "Ponly",
                                            "Ionly", "Vossmere", "IMC", "SmithMurrill", "CohenCoon",
                                            "ZieglerNicholsOpen", "ZieglerNicholsClosed", "Gain", "PB",
                                            "TiMinutes", "TiRepeats", "TiSeconds", "TdMinutes", "TdRepeats",
                                            "TdSeconds"};
    const QStringList enabledAsMain = {"NonInteractive", "Interactive", "Parallel", "ProportionalOnError",
                                       "ProportionalOnPV", "DerivativeOnError", "DerivativeOnPV"};
    const auto pairs = ItemPairs(main, trend);
    // There are 49 shared items, so adding or dropping one in either window's menus changes the
    // count.
    EXPECT_EQ(pairs.size(), 49U);
    const bool selfRegulating = main.SelfRegulating.isChecked();
    for (auto [from, to] : pairs) {
        const QString name = to->objectName();
        const std::string where = std::string(scenario) + " " + name.toStdString();
        EXPECT_EQ(to->isChecked(), from->isChecked()) << where;
        if (enabledWhenChecked.contains(name))
            EXPECT_EQ(to->isEnabled(), to->isChecked()) << where;
        else if (enabledAsMain.contains(name))
            EXPECT_EQ(to->isEnabled(), from->isEnabled()) << where;
        else if (name == "SelfRegulating" || name == "Integrating")
            EXPECT_EQ(to->isEnabled(), to->isChecked()) << where;
        else
            EXPECT_TRUE(to->isEnabled()) << where;
    }
    for (auto [from, to] : {std::pair{main.txtKp, trend.txtKp}, std::pair{main.txtTheta, trend.txtTheta},
                            std::pair{main.txtTs, trend.txtTs},
                            std::pair{main.txtNoiseStandardDeviation, trend.txtNoiseStandardDeviation}})
        EXPECT_EQ(Text(to), Text(from)) << scenario << " " << to->objectName().toStdString();
    // Tau is live only for a self-regulating model. For an integrating one the box is disabled,
    // empty and painted ButtonFace.
    EXPECT_EQ(trend.txtTau->isEnabled(), selfRegulating) << scenario;
    EXPECT_EQ(Text(trend.txtTau), selfRegulating ? Text(main.txtTau) : "") << scenario;
    EXPECT_EQ(BackColor(trend.txtTau), selfRegulating ? Colour::WindowBackground : Colour::ButtonFace) << scenario;

    const std::tuple<QLineEdit*, QLineEdit*, bool> tuning[] = {
        {main.txtKc, trend.txtKc, !main.Ionly.isChecked()},
        {main.txtTi, trend.txtTi, !main.Ponly.isChecked()},
        {main.txtTd, trend.txtTd, main.PID.isChecked()},
    };
    for (auto [from, to, used] : tuning) {
        const std::string where = std::string(scenario) + " " + to->objectName().toStdString();
        EXPECT_EQ(Text(to), used ? Text(from) : "") << where;
        EXPECT_EQ(to->isEnabled(), used) << where;
        EXPECT_EQ(BackColor(to), used ? Colour::WindowBackground : Colour::ButtonFace) << where;
        EXPECT_EQ(ForeColor(to), used ? Colour::WindowText : Colour::ButtonFace) << where;
    }

    // The MV overshoot box looks active for a self-regulating model or when ChangeSP is unchecked,
    // so it is greyed only for an integrating set-point change. The PV overshoot box looks active
    // only for a set-point change.
    const bool setPoint = main.ChangeSP.isChecked();
    const bool mvOvershootUsed = selfRegulating || !setPoint;
    EXPECT_EQ(BackColor(trend.txtMVovershoot), mvOvershootUsed ? Colour::WindowBackground : Colour::ButtonFace)
        << scenario;
    EXPECT_EQ(BackColor(trend.txtPVovershoot), setPoint ? Colour::WindowBackground : Colour::ButtonFace) << scenario;
    EXPECT_FALSE(trend.txtMVovershoot->isEnabled());

    // Each coefficient box and its label are shown or hidden as in the main window and hold the
    // same text.
    const std::tuple<QLineEdit*, QLabel*, QLineEdit*, QLabel*> coefficients[] = {
        {main.txtA, main.lblA, trend.txtA, trend.lblA},
        {main.txtVD, main.lblVD, trend.txtVD, trend.lblVD},
        {main.txtKD, main.lblKD, trend.txtKD, trend.lblKD},
        {main.txtTfil, main.lblTfil, trend.txtTfil, trend.lblTfil},
        {main.txtTdf, main.lblTdf, trend.txtTdf, trend.lblTdf},
        {main.txtDiffGain, main.lblDiffGain, trend.txtDiffGain, trend.lblDiffGain},
    };
    for (auto [fromBox, fromLabel, toBox, toLabel] : coefficients) {
        const std::string where = std::string(scenario) + " " + toBox->objectName().toStdString();
        EXPECT_EQ(toBox->isHidden(), fromBox->isHidden()) << where;
        EXPECT_EQ(toLabel->isHidden(), fromLabel->isHidden()) << where;
        EXPECT_EQ(Text(toBox), Text(fromBox)) << where;
    }
    EXPECT_EQ(trend.txtA->isEnabled(), main.txtA->isEnabled()) << scenario;
    // The caption reads "PB" when the PB item is checked, and "Kc" otherwise.
    EXPECT_EQ(trend.lblKc->text(), main.PB.isChecked() ? "PB" : "Kc") << scenario;
}

// Each of seven setups of the main window is copied once into a new trend window, checked with
// ExpectHandedOver, and then the penalty caption is checked.
TEST_F(CopyToTrendTest, HandsOverEveryMarkEnabledStateAndBoxOfTheMainWindow)
{
    struct Scenario {
        const char* name;
        std::function<void(Morv&)> set;
        const char* penaltyCaption;
    };
    auto click = [](MenuItem& item) { item.action()->trigger(); };
    const Scenario scenarios[] = {
        {"defaults", [](Morv&) {}, "ITAE (%)"},
        {"integrating, series, I only, load, Cohen-Coon, PB, repeats and seconds",
         [&](Morv& m) {
             click(m.Integrating);
             click(m.Interactive);
             click(m.ProportionalOnError);
             click(m.Ionly);
             click(m.ChangeLoad);
             click(m.CohenCoon);
             click(m.PB);
             click(m.TiRepeats);
             click(m.TdSeconds);
         },
         "decay ratio (%)"},
        {"integrating set point, P only, IAE",
         [&](Morv& m) {
             click(m.Integrating);
             click(m.Ponly);
             click(m.IAE);
         },
         "IAE (%)"},
        {"self-regulating load change, Siemens, PI, settling time",
         [&](Morv& m) {
             click(m.Siemens);
             click(m.PI);
             click(m.ChangeLoad);
             click(m.SettlingTime);
         },
         "settling time (mins)"},
        {"Contronic, parallel, decay ratio",
         [&](Morv& m) {
             click(m.Contronic);
             click(m.Parallel);
             click(m.ZieglerNicholsClosed);
             click(m.QuarterDecay);
         },
         "decay ratio (%)"},
        {"IMC keeps the penalty caption", [&](Morv& m) { click(m.IMC); }, "ITAE (%)"},
        {"Emerson, ISE then ITSE",
         [&](Morv& m) {
             click(m.Emerson);
             click(m.ITSE);
         },
         "ITSE (%)"},
    };
    for (const Scenario& scenario : scenarios) {
        ScriptedPlatform platform;
        Morv window{platform.platform()};
        scenario.set(window);
        window.txtKp->setText("2");
        window.txtTheta->setText("1");
        if (window.SelfRegulating.isChecked())
            window.txtTau->setText("4");
        window.txtTs->setText("1");
        window.txtLambda->setText("2");
        window.txtNoiseStandardDeviation->setText("0.5");
        window.txtKc->setText("1.5");
        window.txtTi->setText("2.5");
        window.txtTd->setText("0.5");
        RecordTuning(window);
        // Every box is filled and the tuning recorded before the click, so any message at all
        // fails the scenario.
        platform.dialogs->whileShown = [&](const Message& m) { ADD_FAILURE() << m.text.toStdString(); };
        MorvTrnd* trend = ClickCopyToTrend(window);
        ASSERT_TRUE(trend) << scenario.name;
        ExpectHandedOver(window, *trend, scenario.name);
        // IMC keeps the default "ITAE (%)", while the Cohen-Coon scenario gets "decay ratio (%)"
        // though it picks no penalty item.
        EXPECT_EQ(trend->lblPenalty->text().toStdString(), scenario.penaltyCaption) << scenario.name;
    }
}

} // namespace
