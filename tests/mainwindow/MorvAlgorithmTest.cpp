#include "SettingsFixture.h"

#include <QLabel>
#include <QMenu>

#include <cmath>
#include <limits>

using morvex::BackColor;
using morvex::ForeColor;
namespace Colour = morvex::Colour;

namespace {

// Fixture adding ModelOf, which fills in a process model under IMC.
class MorvAlgorithmTest : public SettingsFixture {
protected:
    // IMC is clicked before the boxes are filled, so setting the text renews nothing by itself.
    // The λ suggestion changes only when a later handler runs.
    void ModelOf(const char* tau, const char* theta)
    {
        window.IMC_Click();
        window.txtTau->setText(QString::fromUtf8(tau));
        window.txtTheta->setText(QString::fromUtf8(theta));
    }
};

TEST_F(MorvAlgorithmTest, ItemsRenewTheLambdaSuggestionUnderIMC)
{
    // With tau 2 and theta 1, each form or actions change renews λ: 2.07 for proportional on
    // error, then 1.63 for interactive and 1.78 for PI.
    ModelOf("2", "1");
    window.ProportionalOnError_Click();
    EXPECT_EQ(Text(window.txtLambda), "2.07");
    window.Interactive_Click();
    EXPECT_EQ(Text(window.txtLambda), "1.63");
    window.PI_Click();
    EXPECT_EQ(Text(window.txtLambda), "1.78");
    // Leaving the tau box renews λ as well, giving 6 here.
    window.txtTau_LostFocus();
    EXPECT_EQ(Text(window.txtLambda), "6");

    // With theta blank no suggestion is made, so PID keeps the 3 typed by hand.
    window.txtTheta->clear();
    window.txtLambda->setText(QStringLiteral("3"));
    window.PID_Click();
    EXPECT_EQ(Text(window.txtLambda), "3");
}

TEST_F(MorvAlgorithmTest, ALagOfZeroGivesNoSuggestionWhereTheFormulaDividesByIt)
{
    // Tau 0: PI leaves the typed λ alone, while PID still computes 0.31.
    ModelOf("0", "1");
    window.ProportionalOnError_Click();
    window.txtLambda->setText(QStringLiteral("3"));
    window.PI_Click();
    EXPECT_EQ(Text(window.txtLambda), "3");
    window.PID_Click();
    EXPECT_EQ(Text(window.txtLambda), "0.31");
}

TEST_F(MorvAlgorithmTest, TheTypeItemsTreatTheCoefficientBoxBySystem)
{
    // Returning to Interactive after PI must show and enable the a box again.
    window.Interactive_Click();
    window.PI_Click();
    window.Interactive_Click();
    EXPECT_FALSE(window.txtA->isHidden());
    EXPECT_TRUE(window.txtA->isEnabled());

    window.PID_Click();
    window.Emerson_Click();
    ModelOf("2", "1");
    window.txtLambda->setText(QStringLiteral("3"));
    // Under Emerson the a box stays shown, and the non-interactive click keeps the hand-typed λ.
    window.NonInteractive_Click();
    EXPECT_FALSE(window.txtA->isHidden());
    EXPECT_EQ(Text(window.txtLambda), "3");

    // Under HoneywellHPM the a box takes a value that depends on the form: 0.1 for interactive and
    // 0.0625 for non-interactive.
    window.HoneywellHPM_Click();
    window.Interactive_Click();
    EXPECT_EQ(Text(window.txtA), "0.1");
    window.NonInteractive_Click();
    EXPECT_EQ(Text(window.txtA), "0.0625");
    EXPECT_FALSE(window.txtA->isHidden());
}

TEST_F(MorvAlgorithmTest, ParallelTurnsTheLimitsIntoIdealOnesAndLeavingItTurnsThemBack)
{
    // Parallel replaces the search limits with fixed wide ones.
    window.Parallel_Click();
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMin, 0.0000001);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMax, 1000000);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TdMin, 0);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TdMax, 1000000);
    EXPECT_DOUBLE_EQ(window.SearchLimits.KcMin, 0.0001);
    EXPECT_DOUBLE_EQ(window.SearchLimits.KcMax, 1000);

    // Leaving parallel restores Ti limits of 0.001 to 1000 and a Td maximum of 100.
    window.NonInteractive_Click();
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMin, 0.001);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMax, 1000);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TdMax, 100);
}

// Under the parallel form the search limits follow from what the boxes mean, not from the units
// or the actions item that last rewrote them.
TEST_F(MorvAlgorithmTest, UnderParallelUnitAndActionsItemsKeepTheSearchLimits)
{
    // A Pmin of 0.5 is stored first, so the snapshot after Parallel reflects a non-default gain
    // range.
    window.txtPmin->setText(QStringLiteral("0.5"));
    window.txtPmin_LostFocus();
    window.Parallel_Click();
    // Every handler below must leave these limits as they were. Kc is compared absolutely, and the
    // time limits by ratio because they span many decades.
    const morvex::SearchLimits before = window.SearchLimits;

    void (Morv::*const items[])() = {&Morv::TiSeconds_Click, &Morv::TdRepeats_Click, &Morv::PB_Click,
                                     &Morv::PI_Click,        &Morv::PID_Click,       &Morv::Gain_Click,
                                     &Morv::TiMinutes_Click, &Morv::TdMinutes_Click};
    for (void (Morv::*item)() : items) {
        (window.*item)();
        EXPECT_NEAR(window.SearchLimits.KcMin, before.KcMin, 1e-12);
        EXPECT_NEAR(window.SearchLimits.KcMax, before.KcMax, 1e-9);
        EXPECT_NEAR(window.SearchLimits.TiMin / before.TiMin, 1, 1e-6);
        EXPECT_NEAR(window.SearchLimits.TiMax / before.TiMax, 1, 1e-6);
        EXPECT_NEAR(window.SearchLimits.TdMax / before.TdMax, 1, 1e-6);
    }
}

// Blank P boxes read as 0; the kept gains stand in for them, and no limit becomes infinite.
TEST_F(MorvAlgorithmTest, ParallelWithBlankLimitBoxesUsesTheKeptValues)
{
    // The kept gains 0.5 and 2 replace the blank boxes: 0.0005 = 0.5 × 0.001, 2000 = 2 × 1000, and
    // 200 = 100 / 0.5.
    window.SavedSettings.SavedPmin = 0.5;
    window.SavedSettings.SavedPmax = 2;
    window.IMC_Click();
    window.Parallel_Click();
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMin, 0.0005);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMax, 2000);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TdMax, 200);

    // With a kept minimum gain of 0, TdMax comes out infinite while TiMin stays finite.
    window.SavedSettings.SavedPmin = 0;
    window.Parallel_Click();
    EXPECT_EQ(window.SearchLimits.TdMax, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isfinite(window.SearchLimits.TiMin));
}

// One row per actions handler. Each three-character string reads P, I, D in order, with '1' where
// that box, menu or result is expected to be live.
struct ActionsRow {
    void (Morv::*click)();
    const char* name;
    const char* pairsLive; // P, I, D
    const char* unitMenusEnabled;
    const char* resultsShown; // Kc, Ti, Td
    // How many yields the scripted platform should record during the click.
    int yields;
};

TEST_F(MorvAlgorithmTest, ActionsItemsPutThePairsTheyUseInUseUnderTheOwnMethod)
{
    const ActionsRow rows[] = {
        {&Morv::PI_Click, "PI", "110", "110", "110", 1},
        {&Morv::Ponly_Click, "Ponly", "100", "100", "100", 1},
        {&Morv::Ionly_Click, "Ionly", "010", "010", "010", 0},
        {&Morv::PID_Click, "PID", "111", "111", "111", 0},
    };
    const std::array<QLineEdit*, 3> minima{window.txtPmin, window.txtImin, window.txtDmin};
    const std::array<QLineEdit*, 3> results{window.txtKc, window.txtTi, window.txtTd};
    const std::array<QMenu*, 3> menus{window.ProportionalActionUnits, window.IntegralActionUnits,
                                      window.DerivativeActionUnits};
    for (const ActionsRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each row, so the count covers only this click.
        scripted.yields = 0;
        (window.*row.click)();
        for (std::size_t i = 0; i < 3; ++i) {
            const bool live = row.pairsLive[i] == '1';
            EXPECT_EQ(minima[i]->isEnabled(), live);
            // A live minimum box has the window background and holds text; an unused one is
            // ButtonFace and empty.
            EXPECT_EQ(BackColor(minima[i]), live ? Colour::WindowBackground : Colour::ButtonFace);
            EXPECT_EQ(minima[i]->text().isEmpty(), !live);
            EXPECT_EQ(menus[i]->menuAction()->isEnabled(), row.unitMenusEnabled[i] == '1');
            // A result box in use is drawn in WindowText; one not in use is drawn in ButtonFace,
            // which hides its text.
            EXPECT_EQ(ForeColor(results[i]), row.resultsShown[i] == '1' ? Colour::WindowText : Colour::ButtonFace);
        }
        EXPECT_EQ(scripted.yields, row.yields);
    }
    // After the last row (PID), Td shows 0, the Ti minimum box shows 0.001, and the Ti limits are
    // back at 0.001 to 1000.
    EXPECT_EQ(Text(window.txtTd), "0");
    EXPECT_EQ(Text(window.txtImin), "0.001");
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMin, 0.001);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMax, 1000);
}

TEST_F(MorvAlgorithmTest, ActionsItemsLeaveTheLimitsAloneUnderAPublishedMethod)
{
    // Repeats is chosen first, so the Ti limit recomputed later under Vossmere goes through the
    // repeats conversion.
    window.TiRepeats_Click();
    window.IMC_Click();
    const morvex::SearchLimits before = window.SearchLimits;
    // Under IMC, Ponly and PID empty and disable the limit boxes but leave SearchLimits untouched.
    window.Ponly_Click();
    window.PID_Click();
    EXPECT_EQ(window.SearchLimits.TiMin, before.TiMin);
    EXPECT_EQ(window.SearchLimits.KcMax, before.KcMax);
    EXPECT_TRUE(window.txtPmin->text().isEmpty());
    EXPECT_FALSE(window.txtPmin->isEnabled());

    window.Vossmere_Click();
    window.txtTi->setText(QStringLiteral("5"));
    // Under Vossmere, Ponly clears the Ti result box.
    window.Ponly_Click();
    EXPECT_TRUE(window.txtTi->text().isEmpty());
    window.PID_Click();
    // In repeats, the minimum box value 0.001 becomes TiMax in minutes. The added 1e-7 keeps the
    // division finite when the box is 0.
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMax, 1 / (0.001 + 0.0000001));
}

TEST_F(MorvAlgorithmTest, PIDShowsTheSystemsCoefficientBoxAgain)
{
    // Each system paired with the coefficient box that PI hides and PID shows again.
    const std::pair<void (Morv::*)(), QLineEdit* Morv::*> systems[] = {
        {&Morv::ABBMOD300_Click, &Morv::txtA}, {&Morv::ABB800xA_Click, &Morv::txtTfil},
        {&Morv::Foxboro_Click, &Morv::txtKD},  {&Morv::Valmet_Click, &Morv::txtTdf},
        {&Morv::Melody_Click, &Morv::txtVD},
    };
    for (auto [click, box] : systems) {
        (window.*click)();
        window.PI_Click();
        EXPECT_TRUE((window.*box)->isHidden());
        (window.*box)->setText(QStringLiteral("7"));
        window.PID_Click();
        EXPECT_FALSE((window.*box)->isHidden()) << (window.*box)->objectName().toStdString();
    }
    // Melody ran last, and its PID click rewrote VD to 2. The 7 typed into KD under Foxboro was
    // kept.
    EXPECT_EQ(Text(window.txtVD), "2");
    EXPECT_EQ(Text(window.txtKD), "7");
}

} // namespace
