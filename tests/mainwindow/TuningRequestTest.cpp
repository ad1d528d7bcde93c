#include "mainwindow/Morv.h"

#include "database/OwnMethodEstimate.h"
#include "display/General.h"
#include "display/NumberText.h"
#include "platform/Colours.h"
#include "platform/ScriptedPlatform.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

using namespace morvex;

namespace {

constexpr ColourCode Yellow = 0x00FFFF;

void Check(MenuItem& item, std::initializer_list<MenuItem*> group)
{
    for (MenuItem* other : group)
        other->setChecked(other == &item);
}

struct Box {
    QString title;
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
};

const Box kScanNotDefined{"Morvex failure", "Scan interval not defined.", MessageIcon::Information, MessageButtons::Ok};
const Box kUnexpected{"Morvex failure", "Unexpected error", MessageIcon::Critical, MessageButtons::Ok};

Box Question(const QString& text)
{
    return {"Morvex", text, MessageIcon::None, MessageButtons::YesNo};
}

Box Refusal(const QString& text)
{
    return {"Morvex failure", text, MessageIcon::Information, MessageButtons::Ok};
}

Box ManualStartWarning(const QString& term)
{
    return {"Morvex warning",
            "You have selected iteration based on a manual estimate but have not provided a valid value for " + term
                + "\rDo you want to iterate with automatically selected estimates?",
            MessageIcon::None, MessageButtons::YesNo};
}

std::string Shown3(double x)
{
    return GeneralText(SigFig3(x));
}

// The worked example of the set-up: a self-regulating process, τ 10 min, θ 2.5 min, ts 8 s.
void TypeWorkedExample(Morv& m)
{
    m.txtKp->setText("1");
    m.txtTau->setText("10");
    m.txtTheta->setText("2.5");
    m.txtTs->setText("8");
}

class TuningRequestTest : public ::testing::Test {
protected:
    TuningRequestTest() { TypeWorkedExample(w); }

    void ManualStart(const char* kc, const char* ti, const char* td)
    {
        Check(w.IterateManualStart, {&w.EstimateOnly, &w.IterateAutoStart, &w.IterateManualStart});
        w.txtKc->setText(kc);
        w.txtTi->setText(ti);
        w.txtTd->setText(td);
    }

    void ExpectBoxes(const std::vector<Box>& expected)
    {
        const auto& shown = scripted.dialogs->shown();
        ASSERT_EQ(shown.size(), expected.size()) << (shown.empty() ? "" : shown.back().text.toStdString());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].title, expected[i].title) << i;
            EXPECT_EQ(shown[i].text, expected[i].text) << i;
            EXPECT_EQ(shown[i].icon, expected[i].icon) << i;
            EXPECT_EQ(shown[i].buttons, expected[i].buttons) << i;
            if (shown[i].buttons == MessageButtons::YesNo) {
                EXPECT_EQ(shown[i].defaultAnswer, MessageAnswer::Yes) << i;
            }
        }
    }

    void ExpectIdle()
    {
        EXPECT_EQ(w.Tag, "Stop");
        EXPECT_TRUE(w.picDisplay->isEnabled());
        EXPECT_TRUE(w.cmdTune->isEnabled());
        EXPECT_TRUE(w.cmdClose->isEnabled());
        EXPECT_FALSE(w.cmdStop->isEnabled());
        for (QMenu* menu : SettingsMenus())
            EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
        EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    }

    std::vector<QMenu*> SettingsMenus()
    {
        return {w.Process, w.System, w.Algorithm, w.Disturbance, w.Method, w.Criterion, w.Iteration, w.Units};
    }

    ScriptedPlatform scripted;
    Morv w{scripted.platform()};
};

TEST_F(TuningRequestTest, CommonChecksRefuseOrAskBeforeAnyMethod)
{
    const QString load = "Tuning a proportional on error controller\rfor load changes will mean that it may\r"
                         "respond too rapidly to set-point changes.\r\rDo you want to proceed anyway?";
    const QString tdc = "In TDC2000 Basic Controller, proportional\rand derivative actions must both be based\r"
                        "on error or both based on PV.\r\rDo you want to proceed?";
    const Box integralOnly = Refusal("Vossmere cannot tune an 'integral only'\rcontroller on an integrating process.");
    const auto integrating = [](Morv& m) {
        Check(m.Integrating, {&m.SelfRegulating, &m.Integrating});
        m.txtTau->clear();
        m.txtTheta->setText("0");
    };
    const auto pOnErrorForLoad = [](Morv& m) {
        Check(m.ProportionalOnError, {&m.ProportionalOnError, &m.ProportionalOnPV});
        Check(m.ChangeLoad, {&m.ChangeSP, &m.ChangeLoad});
    };
    const auto tdc2000 = [](Morv& m) { Check(m.HoneywellTDC2000, {&m.Standard, &m.HoneywellTDC2000}); };
    const auto noScan = [](Morv& m) { m.txtTs->clear(); };

    const struct {
        const char* what;
        std::function<void(Morv&)> set;
        std::vector<MessageAnswer> answers;
        std::vector<Box> boxes;
        QLineEdit* Morv::*focus;
        bool painted; // the limit highlights were reset
    } cases[] = {
        {"empty gain", [](Morv& m) { m.txtKp->clear(); }, {}, {Refusal("Process gain cannot be zero.")}, &Morv::txtKp, false},
        {"zero lag", [](Morv& m) { m.txtTau->setText("0"); }, {}, {Refusal("Lag cannot be zero.")}, &Morv::txtTau, false},
        {"integrating without deadtime, scan 0.049", [&](Morv& m) { integrating(m); m.txtTs->setText("0.049"); }, {},
         {Refusal("If deadtime is zero, scan interval\rmust be at least 0.05 seconds")}, &Morv::txtTheta, false},
        {"integrating without deadtime, scan 0.05 goes on", [&](Morv& m) {
             integrating(m);
             m.txtTs->setText("0.05");
             Check(m.Ionly, {&m.PID, &m.Ionly});
         }, {}, {integralOnly}, nullptr, true},
        {"P only on PV for SP changes", [](Morv& m) { Check(m.Ponly, {&m.PID, &m.Ponly}); }, {},
         {Refusal("Proportional only controller based on\rPV will not respond to SP changes.")}, nullptr, false},
        {"P on error for load changes, No", pOnErrorForLoad, {MessageAnswer::No}, {Question(load)}, nullptr, false},
        {"P on error for load changes, Yes, then TDC2000, Yes", [&](Morv& m) { pOnErrorForLoad(m); tdc2000(m); noScan(m); },
         {MessageAnswer::Yes, MessageAnswer::Yes}, {Question(load), Question(tdc), kScanNotDefined}, nullptr, true},
        {"TDC2000 with D on error only", [&](Morv& m) {
             tdc2000(m);
             Check(m.DerivativeOnError, {&m.DerivativeOnError, &m.DerivativeOnPV});
             noScan(m);
         }, {MessageAnswer::Yes}, {Question(tdc), kScanNotDefined}, nullptr, true},
        {"TDC2000 with both on error", [&](Morv& m) {
             tdc2000(m);
             Check(m.ProportionalOnError, {&m.ProportionalOnError, &m.ProportionalOnPV});
             Check(m.DerivativeOnError, {&m.DerivativeOnError, &m.DerivativeOnPV});
             noScan(m);
         }, {}, {kScanNotDefined}, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform local;
        Morv m{local.platform()};
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        TypeWorkedExample(m);
        c.set(m);
        SetBackColor(m.txtPmin, Yellow);
        for (MessageAnswer answer : c.answers)
            local.dialogs->queueAnswer(answer);
        m.txtTs->setFocus(); // where the user left it
        QWidget* focused = nullptr;
        bool selectedAll = false;
        local.dialogs->whileShown = [&](const Message&) {
            if (focused)
                return;
            focused = QApplication::focusWidget();
            const auto* box = qobject_cast<QLineEdit*>(focused);
            selectedAll = box && box->selectedText() == box->text();
        };
        const auto before = static_cast<int>(local.dialogs->shown().size());
        m.cmdTune_Click();
        const auto& shown = local.dialogs->shown();
        ASSERT_EQ(static_cast<int>(shown.size()) - before, static_cast<int>(c.boxes.size()));
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(shown[i].title, c.boxes[i].title);
            EXPECT_EQ(shown[i].text, c.boxes[i].text);
            EXPECT_EQ(shown[i].icon, c.boxes[i].icon);
            EXPECT_EQ(shown[i].buttons, c.boxes[i].buttons);
        }
        if (c.focus) {
            EXPECT_EQ(focused, m.*c.focus);
            EXPECT_TRUE(selectedAll);
        } else {
            EXPECT_EQ(focused, m.txtTs);
        }
        EXPECT_EQ(BackColor(m.txtPmin), c.painted ? Colour::White : Yellow);
        EXPECT_EQ(local.yields, 0);
    }
}

TEST_F(TuningRequestTest, ManualStartWithoutValuesOffersTheAutomaticStart)
{
    ManualStart("", "", "");
    scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    scripted.dialogs->queueAnswer(MessageAnswer::No);
    w.cmdTune_Click();
    ExpectBoxes({ManualStartWarning("controller gain."), ManualStartWarning("integral time.")});
    EXPECT_TRUE(w.IterateAutoStart.isChecked());
    EXPECT_FALSE(w.IterateManualStart.isChecked());

    // A P-only controller needs no times.
    ManualStart("2", "", "");
    Check(w.Ponly, {&w.PID, &w.Ponly});
    Check(w.ChangeLoad, {&w.ChangeSP, &w.ChangeLoad});
    w.txtMaxIterations->setText("1");
    scripted.dialogs->clear();
    w.cmdTune_Click();
    ExpectBoxes({});
    EXPECT_EQ(w.txtIterations->text(), "1");
}

TEST_F(TuningRequestTest, ManualStartReadsTheBoxesInTheCheckedUnits)
{
    const struct {
        const char* what;
        std::function<void(Morv&)> set;
        const char *kc, *ti, *td;
        TuningResult start;
        const char *kcText, *tiText, *tdText; // the boxes as the search starts
    } cases[] = {
        {"gain and minutes", [](Morv&) {}, "1", "10", "1", {1, false, 10, 1}, "1", "10", "1"},
        {"band", [](Morv& m) { Check(m.PB, {&m.Gain, &m.PB}); }, "50", "10", "1", {2, false, 10, 1}, "50", "10", "1"},
        {"repeats and seconds", [](Morv& m) {
             Check(m.TiRepeats, {&m.TiMinutes, &m.TiRepeats});
             Check(m.TdSeconds, {&m.TdMinutes, &m.TdSeconds});
         }, "1", "0.5", "120", {1, false, 2, 2}, "1", "0.5", "120"},
        {"parallel", [](Morv& m) { Check(m.Parallel, {&m.NonInteractive, &m.Parallel}); }, "2", "3", "4",
         {2, false, 6, 2}, "2", "3", "4"},
        {"parallel band and repeats", [](Morv& m) {
             Check(m.Parallel, {&m.NonInteractive, &m.Parallel});
             Check(m.PB, {&m.Gain, &m.PB});
             Check(m.TiRepeats, {&m.TiMinutes, &m.TiRepeats});
         }, "50", "1", "4", {2, false, 2, 2}, "50", "1", "4"},
        {"P only in repeats", [](Morv& m) {
             m.Ponly_Click(); // the I and D limits out of use
             Check(m.ChangeLoad, {&m.ChangeSP, &m.ChangeLoad});
             Check(m.TiRepeats, {&m.TiMinutes, &m.TiRepeats});
             Check(m.TdRepeats, {&m.TdMinutes, &m.TdRepeats});
         }, "2", "", "", {2, false, 0, 0}, "2", "maximum", "maximum"},
        {"I only in band, parallel", [](Morv& m) {
             Check(m.Ionly, {&m.PID, &m.Ionly});
             Check(m.PB, {&m.Gain, &m.PB});
             Check(m.Parallel, {&m.NonInteractive, &m.Parallel});
         }, "", "3", "", {0, false, 3, 0}, "maximum", "3", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform local;
        Morv m{local.platform()};
        TypeWorkedExample(m);
        m.txtMaxIterations->setText("1");
        Check(m.IterateManualStart, {&m.IterateAutoStart, &m.IterateManualStart});
        c.set(m);
        m.txtKc->setText(c.kc);
        m.txtTi->setText(c.ti);
        m.txtTd->setText(c.td);
        std::optional<TuningResult> start;
        std::vector<std::string> texts;
        local.onYield = [&] {
            if (start)
                return;
            start = m.TuningResult;
            texts = {m.txtKc->text().toStdString(), m.txtTi->text().toStdString(), m.txtTd->text().toStdString()};
        };
        m.cmdTune_Click();
        ASSERT_TRUE(start);
        EXPECT_DOUBLE_EQ(start->TuningKc, c.start.TuningKc);
        EXPECT_DOUBLE_EQ(start->TuningTi, c.start.TuningTi);
        EXPECT_DOUBLE_EQ(start->TuningTd, c.start.TuningTd);
        EXPECT_EQ(texts, (std::vector<std::string>{c.kcText, c.tiText, c.tdText}));
    }
}

TEST_F(TuningRequestTest, SearchesTheWorkedExampleToItsBestTuning)
{
    ManualStart("1", "10", "1");
    SetBackColor(w.txtMaxIterations, Yellow);
    w.cmdTune_Click();

    ExpectBoxes({});
    EXPECT_EQ(w.txtIterations->text(), "401");
    EXPECT_EQ(w.txtKc->text(), "3.02");
    EXPECT_EQ(w.txtTi->text(), "8.89");
    EXPECT_EQ(w.txtTd->text(), "1.12");
    EXPECT_EQ(w.txtPenalty->text(), "2.0482204 E-01");
    EXPECT_EQ(w.txtMVovershoot->text(), "15.00");
    EXPECT_EQ(w.txtPVovershoot->text(), "0.00");
    EXPECT_GE(Val(w.txtToleranceActual->text().toStdString()), 7);
    EXPECT_EQ(BackColor(w.txtMVovershootMax), Yellow); // 15.00 reaches the limit 15
    EXPECT_EQ(BackColor(w.txtPVovershootMax), Colour::White);
    EXPECT_EQ(BackColor(w.txtMaxIterations), Colour::White);
    for (QLineEdit* box : {w.txtPmin, w.txtPmax, w.txtImin, w.txtImax, w.txtDmin, w.txtDmax})
        EXPECT_EQ(BackColor(box), Colour::White);

    EXPECT_EQ(w.TuningResult.TuningKc, w.BestTuning.BestKc);
    EXPECT_EQ(w.TuningResult.TuningTi, w.BestTuning.BestTi);
    EXPECT_EQ(w.TuningResult.TuningTd, w.BestTuning.BestTd);
    EXPECT_NEAR(*w.EstimatedOvershoots.MV, (w.BestTuning.BestMVovershoot - 1) * 100, 1e-9);
    ExpectIdle();
    EXPECT_TRUE(w.cmdTrend->isEnabled());
    EXPECT_FALSE(w.cmdCopy->isEnabled()); // the controller's location is "unknown"
    EXPECT_EQ(scripted.yields, 402);       // the set-up's and one per iteration

    // The same request gives the same search.
    const BestTuning first = w.BestTuning;
    ManualStart("1", "10", "1");
    w.cmdTune_Click();
    EXPECT_EQ(w.txtIterations->text(), "401");
    EXPECT_EQ(w.BestTuning.BestKc, first.BestKc);
    EXPECT_EQ(w.BestTuning.BestPenalty, first.BestPenalty);
}

// Optima stored from an earlier, independent implementation of the search and the model run.
TEST_F(TuningRequestTest, FindsTheStoredOptima)
{
    const struct {
        const char* what;
        bool integrating;
        const char *kp, *theta, *tau, *ts, *kc, *ti, *td;
        double bestKc, bestTi, bestTd;
    } cases[] = {
        {"self-regulating, θ = τ", false, "1", "1", "1", "0.6", "1", "1", "0.2", 1.079, 1.238, 0.264},
        {"integrating", true, "0.1", "1", "", "6", "11.149", "2.489", "0.3988", 11.36, 2.44, 0.39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.integrating)
            Check(w.Integrating, {&w.SelfRegulating, &w.Integrating});
        w.txtKp->setText(c.kp);
        w.txtTheta->setText(c.theta);
        w.txtTau->setText(c.tau);
        w.txtTs->setText(c.ts);
        ManualStart(c.kc, c.ti, c.td);
        w.cmdTune_Click();
        EXPECT_NEAR(w.BestTuning.BestKc, c.bestKc, 0.03 * c.bestKc);
        EXPECT_NEAR(w.BestTuning.BestTi, c.bestTi, 0.03 * c.bestTi);
        EXPECT_NEAR(w.BestTuning.BestTd, c.bestTd, 0.03 * c.bestTd);
    }
    // The integrating optimum's gain is above 10: the advice comes with it.
    ExpectBoxes({{"Morvex",
                  "Controller gain is large, apply with caution.\rConsider setting a maximum limit and retune.\r"
                  "Reduction in controller performance may be negligible.",
                  MessageIcon::Information, MessageButtons::Ok}});
}

TEST_F(TuningRequestTest, BusyWhileSearchingAndCannotBeClosed)
{
    ManualStart("1", "10", "1");
    w.txtMaxIterations->setText("3");
    w.txtPenalty->setText("old");
    w.show();
    bool checked = false;
    scripted.onYield = [&] {
        if (checked)
            return;
        checked = true;
        EXPECT_EQ(w.Tag, "Tune");
        EXPECT_FALSE(w.picDisplay->isEnabled());
        for (QPushButton* button : {w.cmdTune, w.cmdTrend, w.cmdCopy, w.cmdClose})
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_TRUE(w.cmdStop->isEnabled());
        for (QMenu* menu : SettingsMenus())
            EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
        EXPECT_TRUE(w.Help->menuAction()->isEnabled());
        EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
        // An arrow while the pointer is over "Stop", the hourglass again once it leaves.
        const auto moveOver = [](QWidget* widget) {
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        };
        moveOver(w.cmdStop);
        EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
        moveOver(w.centralWidget());
        EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
        for (QLineEdit* box : {w.txtMVovershoot, w.txtPVovershoot, w.txtIterations, w.txtToleranceActual, w.txtPenalty})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_FALSE(w.close());
    };
    w.cmdTune_Click();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(scripted.app->isEnding());
    ExpectBoxes({{"PID Morvex", "To exit first wait for tuning to finish or click on Stop", MessageIcon::Information,
                  MessageButtons::Ok}});
    ExpectIdle();
}

TEST_F(TuningRequestTest, IterationLimitMarksTheLimitBox)
{
    for (const char* limit : {"0", "1"}) {
        ManualStart("1", "10", "1");
        w.txtMaxIterations->setText(limit);
        w.cmdTune_Click();
        EXPECT_EQ(w.txtIterations->text(), "1");
        EXPECT_EQ(BackColor(w.txtMaxIterations), Yellow);
    }
}

TEST_F(TuningRequestTest, StopEndsTheSearchWithTheBestTrialSoFar)
{
    ManualStart("1", "10", "1");
    Check(w.ChangeLoad, {&w.ChangeSP, &w.ChangeLoad});
    SetBackColor(w.txtMaxIterations, Yellow);
    std::string pvAtStop;
    scripted.onYield = [&] {
        if (scripted.yields != 3) // the set-up's yield, then iterations 1 and 2
            return;
        w.txtToleranceActual->setText("5");
        w.cmdStop->click();
        const BestTuning& best = w.BestTuning;
        EXPECT_EQ(w.Tag, "Stop");
        EXPECT_TRUE(w.txtToleranceActual->text().isEmpty());
        EXPECT_EQ(w.txtKc->text().toStdString(), Shown3(best.BestKc));
        EXPECT_EQ(w.txtTi->text().toStdString(), Shown3(best.BestTi));
        EXPECT_EQ(w.txtTd->text().toStdString(), Shown3(best.BestTd));
        EXPECT_EQ(w.txtPenalty->text().toStdString(), FormatNumber(best.BestPenalty, "#.0000000 E+00#"));
        EXPECT_EQ(w.txtMVovershoot->text().toStdString(), FormatNumber((best.BestMVovershoot - 1) * 100, "###.00"));
        pvAtStop = FormatNumber(best.BestPVovershoot * 100, "##0.00");
        EXPECT_EQ(w.txtPVovershoot->text().toStdString(), pvAtStop);
    };
    w.cmdTune_Click();
    EXPECT_EQ(w.txtIterations->text(), "2");
    EXPECT_EQ(BackColor(w.txtMaxIterations), Colour::White);
    EXPECT_EQ(w.TuningResult.TuningKc, w.BestTuning.BestKc);
    EXPECT_TRUE(w.txtToleranceActual->text().isEmpty());
    EXPECT_EQ(w.txtPVovershoot->text().toStdString(), pvAtStop); // a load change shows no PV overshoot
    ExpectIdle();
}

TEST_F(TuningRequestTest, UnexpectedErrorEndsTheRequestAndLeavesStopDisabled)
{
    ManualStart("1", "10", "1");
    w.txtMaxIterations->setText("1");
    w.cmdTune_Click();
    const TuningSnapshot before = w.TuningSnapshot;
    ASSERT_EQ(before.SnapTau, "10");

    // A failure inside the search that no check foresaw.
    scripted.onYield = [] { throw std::runtime_error("failure during the search"); };
    w.txtTau->setText("20");
    w.cmdTune_Click();
    ExpectBoxes({kUnexpected});
    ExpectIdle();
    EXPECT_FALSE(w.cmdTrend->isEnabled());
    EXPECT_FALSE(w.cmdCopy->isEnabled());
    EXPECT_EQ(w.TuningSnapshot.SnapTau, "10");
}

TEST_F(TuningRequestTest, ShowsTheResultInTheCheckedUnitsAndMarksTheLimitsReached)
{
    ManualStart("100", "0.1", "60"); // 1, 10 and 1 minute
    Check(w.PB, {&w.Gain, &w.PB});
    Check(w.TiRepeats, {&w.TiMinutes, &w.TiRepeats});
    Check(w.TdSeconds, {&w.TdMinutes, &w.TdSeconds});
    w.txtPmin->setText("50"); // a gain of 2, below the unbounded optimum of about 3
    w.cmdTune_Click();

    const TuningResult& r = w.TuningResult;
    EXPECT_EQ(w.txtKc->text().toStdString(), Shown3(100 / r.TuningKc));
    EXPECT_EQ(w.txtTi->text().toStdString(), Shown3(1 / r.TuningTi));
    EXPECT_EQ(w.txtTd->text().toStdString(), Shown3(60 * r.TuningTd));
    EXPECT_GE(r.TuningKc, 0.99 * 2);
    EXPECT_EQ(BackColor(w.txtPmin), Yellow); // in a band the upper gain limit is the minimum box
    EXPECT_EQ(BackColor(w.txtPmax), Colour::White);
}

TEST_F(TuningRequestTest, PublishedMethodShowsItsTuningAndRecordsTheSnapshot)
{
    Check(w.ZieglerNicholsOpen, {&w.Vossmere, &w.ZieglerNicholsOpen});
    w.ITAE.setChecked(false);
    w.QuarterDecay.setChecked(true);
    SetBackColor(w.txtPmin, Yellow);
    w.txtCallSource->setText("plant loop");
    w.cmdTune_Click();

    EXPECT_EQ(scripted.yields, 0);
    EXPECT_EQ(BackColor(w.txtPmin), Colour::White);
    EXPECT_EQ(w.txtKc->text().toStdString(), Shown3(w.TuningResult.TuningKc));
    EXPECT_TRUE(w.cmdTrend->isEnabled());
    EXPECT_TRUE(w.cmdCopy->isEnabled());
    const TuningSnapshot& snap = w.TuningSnapshot;
    EXPECT_EQ(snap.SnapProcess, "self-regulating");
    EXPECT_EQ(snap.SnapKp, "1");
    EXPECT_EQ(snap.SnapTheta, "2.5");
    EXPECT_EQ(snap.SnapTs, "8");
    EXPECT_EQ(snap.SnapA, "0.1");
    EXPECT_EQ(snap.SnapSystem, "Standard");
    EXPECT_EQ(snap.SnapController, "non-interactivePonPVDonPVPID");
    EXPECT_EQ(snap.SnapMethod, "ZieglerNicholsOpen");
    EXPECT_EQ(snap.SnapCriterion, "QuarterDecay");
    EXPECT_EQ(snap.SnapSettlingPercentage, 98);
}

TEST_F(TuningRequestTest, CopyToPidFollowsTheControllersLocation)
{
    Check(w.ZieglerNicholsOpen, {&w.Vossmere, &w.ZieglerNicholsOpen});
    for (const char* source : {"unknown", "manual process model", "external process model", "Unknown"}) {
        SCOPED_TRACE(source);
        w.txtCallSource->setText(source);
        w.cmdTune_Click();
        EXPECT_EQ(w.cmdCopy->isEnabled(), std::string(source) == "Unknown");
    }
}

TEST_F(TuningRequestTest, AutomaticStartSearchesFromTheDatabaseEstimate)
{
    const EstimateOutcome expected =
        OwnMethodEstimate(w.TuningDatabase, w.CheckedSettings(), {1, 2.5, 10, 8}, w.SearchLimits);
    ASSERT_TRUE(expected.estimate);
    std::optional<TuningResult> start;
    scripted.onYield = [&] {
        if (!start)
            start = w.TuningResult;
    };
    w.cmdTune_Click();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->TuningKc, expected.estimate->tuning.TuningKc);
    EXPECT_EQ(start->TuningTi, expected.estimate->tuning.TuningTi);
    EXPECT_EQ(start->TuningTd, expected.estimate->tuning.TuningTd);
    EXPECT_GT(scripted.yields, 1);
    ExpectBoxes({});
}

TEST_F(TuningRequestTest, EstimateOnlyShowsTheEstimateWithoutASearch)
{
    Check(w.Integrating, {&w.SelfRegulating, &w.Integrating});
    w.txtTau->clear();
    w.txtKp->setText("0.1");
    w.txtTheta->setText("1");
    w.txtTs->setText("6");
    Check(w.EstimateOnly, {&w.EstimateOnly, &w.IterateAutoStart, &w.IterateManualStart});
    for (int i = 0; i < 10; ++i)
        scripted.dialogs->queueAnswer(MessageAnswer::No);
    w.cmdTune_Click();

    EXPECT_EQ(scripted.yields, 0);
    EXPECT_GT(w.TuningResult.TuningKc, 0);
    EXPECT_EQ(w.txtKc->text().toStdString(), Shown3(w.TuningResult.TuningKc));
    EXPECT_EQ(w.TuningSnapshot.SnapProcess, "integrating");
    EXPECT_EQ(w.TuningSnapshot.SnapTau, "");
    EXPECT_TRUE(w.cmdTrend->isEnabled());
}

} // namespace
