// The boxes of the main window that the program writes show the widest text their display rules
// give, whole and from its first character.
#include "SettingsFixture.h"

#include "mainwindow/BoxValues.h"
#include "model/ModelRun.h"
#include "platform/DesignFont.h"
#include "platform/ShownWhole.h"
#include "platform/UserMoves.h"

#include <QAction>
#include <QPushButton>

#include <functional>

using namespace morvex;
using namespace morvex::testing;

namespace {

class WrittenBoxesTest : public SettingsFixture {
protected:
    void SaveShot(const char* name)
    {
        EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/") + QLatin1String(name)));
    }
};

// Three significant figures are written out in full up to fifteen digits.
TEST_F(WrittenBoxesTest, AResultConvertedToOtherUnitsShowsEveryDigit)
{
    window.show();
    const struct {
        QLineEdit* Morv::*box;
        const char* typed;
        MenuItem Morv::*unit;
        const char* shown;
    } cases[] = {
        {&Morv::txtKc, "0.0000000000002", &Morv::PB, "500000000000000"},
        {&Morv::txtTi, "0.000000000000002", &Morv::TiRepeats, "500000000000000"},
        {&Morv::txtTd, "9990000000000", &Morv::TdSeconds, "599000000000000"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shown);
        (window.*k.box)->setText(QString::fromLatin1(k.typed));
        scripted.dialogs->queueAnswer(MessageAnswer::Yes);
        (window.*k.unit).action()->trigger();
        ASSERT_EQ(Text(window.*k.box), k.shown);
        ExpectShownWhole(window.*k.box);
    }
    SaveShot("main-converted-results.png");
}

// A unit item rewrites the result the user is typing: the program's text shows whole, from its first
// character, though the user's typing had scrolled the box. Offscreen, an open submenu takes the
// window's activation, and the user out of the box; a window manager's does not, and the item
// acts with the focus still in the box, which the second case does.
TEST_F(WrittenBoxesTest, AResultConvertedWhileTheUserTypesItShowsEveryDigit)
{
    ShowWindow();
    const std::function<void()> chooseTheItem[] = {
        [this] { ASSERT_TRUE(ChooseFromMenuBar(window.menuBar(), window.PB.action())); },
        [this] { window.PB.action()->trigger(); },
    };
    for (const auto& choose : chooseTheItem) {
        ASSERT_TRUE(ActivateWindow(&window));
        window.Gain.action()->trigger();
        TypeOver(window.txtKc, "0.0000000000002");
        ASSERT_EQ(window.txtKc->font(), DesignFont(true)) << "while typing";
        scripted.dialogs->queueAnswer(MessageAnswer::Yes);
        choose();
        ASSERT_EQ(Text(window.txtKc), "500000000000000");
        ExpectShownWhole(window.txtKc);
    }
}

// A proportional-only loop on a process of gain 1E-09 ends a billionth of the step away from where
// it started, so an output at its clamp overshoots that by ten trillion percent.
TEST_F(WrittenBoxesTest, ATrialOfTheSearchShowsEveryDigitOfItsResults)
{
    window.show();
    window.BestTuning.BestMVovershoot = 100;
    window.BestTuning.BestPVovershoot = 100;
    ModelRunResult run;
    run.PenaltyTrial = 8.8888888e300;
    run.POnlyOffset = 1 - 1e-9;
    window.ShowTrial(window.CheckedSettings(), 999e12, 999e12, 999e12, run);
    EXPECT_EQ(Text(window.txtKc), "999000000000000");
    EXPECT_EQ(Text(window.txtPenalty), "8.8888888 E+300");
    EXPECT_EQ(Text(window.txtMVovershoot), "10000000282719.30");
    for (QLineEdit* box : {window.txtKc, window.txtTi, window.txtTd, window.txtPenalty, window.txtMVovershoot,
                           window.txtPVovershoot})
        ExpectShownWhole(box);
    SaveShot("main-trial-results.png");
}

// The search writes the tolerance it reached to three figures at every iteration: a spread of
// penalties just above 1 gives a small negative number. A load change on a ten-minute lag with a
// dead time of 12 s, scanned every minute, passes through a spread of 1.0013 at its fifteenth.
TEST_F(WrittenBoxesTest, TheSearchProgressShowsEveryDigit)
{
    ShowWindow();
    window.txtKp->setText(QStringLiteral("1"));
    window.txtTheta->setText(QStringLiteral("0.2"));
    window.txtTau->setText(QStringLiteral("10"));
    window.txtTs->setText(QStringLiteral("60"));
    window.ChangeLoad.action()->trigger();
    bool written = false;
    scripted.onYield = [&] {
        if (Text(window.txtToleranceActual) != "-0.000553")
            return;
        written = true;
        EXPECT_EQ(Text(window.txtIterations), "15");
        ExpectShownWhole(window.txtToleranceActual);
        SaveShot("main-search-progress.png");
    };
    QTest::mouseClick(window.cmdTune, Qt::LeftButton);
    EXPECT_TRUE(written);
}

// A limit box out of use is blank; put back in use, it shows the value kept for it: a limit the
// user typed, converted to other units, or an overshoot limit written back on leaving.
TEST_F(WrittenBoxesTest, AKeptLimitPutBackInUseShowsEveryDigit)
{
    ShowWindow();
    const struct {
        QLineEdit* Morv::*box;
        const char* typed;
        MenuItem Morv::*unit; // nullptr: none
        MenuItem Morv::*away;
        MenuItem Morv::*back;
    } cases[] = {
        {&Morv::txtDmax, "99999999.9999", &Morv::TdSeconds, &Morv::PI, &Morv::PID},
        {&Morv::txtMVovershootMax, "999999999", nullptr, &Morv::IMC, &Morv::Vossmere},
    };
    for (const auto& k : cases) {
        QLineEdit* box = window.*k.box;
        SCOPED_TRACE(box->objectName().toStdString());
        TypeOver(box, k.typed);
        TabOn(box);
        if (k.unit)
            (window.*k.unit).action()->trigger();
        const double kept = ValueOf(box);
        (window.*k.away).action()->trigger();
        ASSERT_FALSE(box->isEnabled());
        ASSERT_EQ(box->font(), DesignFont(true)) << "blank";
        (window.*k.back).action()->trigger();
        ASSERT_EQ(ValueOf(box), kept);
        EXPECT_LT(box->font().pointSizeF(), DesignFont(true).pointSizeF());
        ExpectShownWhole(box);
    }
    SaveShot("main-limits-back-in-use.png");
}

// The limits follow a change of units: a minimum gain of 2E-13 is a maximum band of fifteen digits.
TEST_F(WrittenBoxesTest, LimitsConvertedToOtherUnitsShowEveryDigit)
{
    window.show();
    window.txtPmin->setText(QStringLiteral("0.0000000000002"));
    window.txtImax->setText(QStringLiteral("0.000000000000002"));
    window.PB.action()->trigger();
    window.TiRepeats.action()->trigger();
    EXPECT_EQ(Text(window.txtPmax), "500000000000000");
    EXPECT_EQ(Text(window.txtImin), "500000000000000");
    for (QLineEdit* box : {window.txtPmin, window.txtPmax, window.txtImin, window.txtImax})
        ExpectShownWhole(box);
    SaveShot("main-converted-limits.png");
}

// Leaving an overshoot limit writes it back with two decimals.
TEST_F(WrittenBoxesTest, AnOvershootLimitWrittenBackShowsEveryDigit)
{
    ShowWindow();
    for (QLineEdit* box : {window.txtMVovershootMax, window.txtPVovershootMax}) {
        box->setFocus(Qt::TabFocusReason);
        box->clear();
        QTest::keyClicks(box, "99999999");
        window.txtKp->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(Text(box), "99999999.00");
        ExpectShownWhole(box);
    }
    SaveShot("main-overshoot-limits.png");
}

// The suggested lambda, three figures written out in full, for a lag of a hundred trillion minutes.
TEST_F(WrittenBoxesTest, TheSuggestedLambdaShowsEveryDigit)
{
    window.show();
    window.txtTheta->setText(QStringLiteral("1"));
    window.txtTau->setText(QStringLiteral("99900000000000"));
    window.IMC.action()->trigger();
    ASSERT_EQ(window.txtLambda->text().size(), 15);
    ExpectShownWhole(window.txtLambda);
    SaveShot("main-lambda.png");
}

// A box whose text fits keeps the design's font, also after a text that did not.
TEST_F(WrittenBoxesTest, AShorterTextGetsTheDesignFontBack)
{
    const QFont design = window.txtToleranceActual->font();
    SetText(window.txtToleranceActual, "-0.000999");
    ASSERT_LT(window.txtToleranceActual->font().pointSizeF(), design.pointSizeF());
    SetText(window.txtToleranceActual, "7.2");
    EXPECT_EQ(window.txtToleranceActual->font(), design);
}

} // namespace
