// The request that every start of the program is set up for, asked for an estimate only.
#include "mainwindow/Morv.h"

#include "platform/Colours.h"
#include "platform/ScriptedPlatform.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace morvex;

TEST(DefaultEstimate, ShowsTheStoredTuningOfTheIdealPidOnPVAtZeroDeadtime)
{
    ScriptedPlatform scripted;
    Morv w{scripted.platform()};
    // Only EstimateOnly ends up checked among the three run modes, so tuning stops at the
    // estimate.
    for (MenuItem* item : {&w.EstimateOnly, &w.IterateAutoStart, &w.IterateManualStart})
        item->setChecked(item == &w.EstimateOnly);
    // Kp 2, θ 0, τ 1 and ts 0 make the zero-deadtime case whose stored tuning the test expects.
    w.txtKp->setText("2");
    w.txtTheta->setText("0");
    w.txtTau->setText("1");
    w.txtTs->setText("0");
    w.cmdTune_Click();

    EXPECT_TRUE(scripted.dialogs->shown().empty()) << "no offer of full iteration at the limits' defaults";
    EXPECT_EQ(w.txtKc->text(), QStringLiteral("3.06")); // 6.11 / Kp, shown to three figures
    EXPECT_EQ(w.txtTi->text(), QStringLiteral("0.843"));
    EXPECT_EQ(w.txtTd->text(), QStringLiteral("0.148"));
    // The estimated MV overshoot equals the default limit of 15. That is why no violation is
    // offered and the limit box only turns yellow.
    EXPECT_EQ(w.txtMVovershoot->text(), QStringLiteral("15.00"));
    EXPECT_EQ(w.txtPVovershoot->text(), QStringLiteral("0.00"));
    EXPECT_EQ(BackColor(w.txtMVovershootMax), 0x00FFFF) << "yellow: the limit 15 is not above 15.00";
    EXPECT_EQ(BackColor(w.txtPVovershootMax), Colour::White);
}
