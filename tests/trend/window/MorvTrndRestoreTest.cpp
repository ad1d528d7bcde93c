// "Restore" reads the main window's model, noise, scan interval, tuning and algorithm back.
#include "TrendFixture.h"

#include "platform/Colours.h"

#include <QAction>

using namespace morvex;

namespace {

// Each test starts from a tuned main window that has been copied to a trend window through Open.
class MorvTrndRestoreTest : public TrendFixture {
protected:
    // Tunes the main window and copies it to a trend window. EXPECT_TRUE does not abort, so a
    // missing window comes back as null and each caller still ASSERTs on it.
    MorvTrnd* Open()
    {
        Tune();
        MorvTrnd* trend = CopyToTrend();
        EXPECT_TRUE(trend);
        return trend;
    }
};

TEST_F(MorvTrndRestoreTest, PutsBackTheMainWindowsTextsAsTheyStandNow)
{
    MorvTrnd* trend = Open();
    ASSERT_TRUE(trend);
    // Every model and tuning box is set to "9". A box that Restore failed to read back would still
    // show "9".
    for (QLineEdit* box : {trend->txtKp, trend->txtTheta, trend->txtTau, trend->txtTs,
                           trend->txtNoiseStandardDeviation, trend->txtKc, trend->txtTi, trend->txtTd})
        box->setText("9");
    // Noise changes only in the main window after the copy. This proves Restore reads the main
    // window's boxes as they are at the click, not what the copy took.
    main.txtNoiseStandardDeviation->setText("0.5");
    main.txtTheta->setText("1.5"); // changed in the main window after the copy
    // The trend window's algorithm buttons are flipped away from the main window's choice. Restore
    // must check NonInteractive again and clear Interactive.
    trend->Interactive.setChecked(true);
    trend->NonInteractive.setChecked(false);
    // The disturbance is chosen in the main window after the copy. Restore must carry it into the
    // trend window's ChangeLoad item and clear ChangeSP.
    main.ChangeLoad.action()->trigger();
    trend->txtMVupper->setText("150");
    // The result box's background is captured before Restore, so the check below can prove Restore
    // changes no colours.
    const ColourCode pvOvershoot = BackColor(trend->txtPVovershoot);

    trend->cmdRestore->click();
    EXPECT_EQ(Text(trend->txtKp), "1");
    EXPECT_EQ(Text(trend->txtTheta), "1.5");
    EXPECT_EQ(Text(trend->txtTau), "4");
    EXPECT_EQ(Text(trend->txtTs), "1");
    EXPECT_EQ(Text(trend->txtNoiseStandardDeviation), "0.5");
    EXPECT_EQ(Text(trend->txtKc), "2.5");
    EXPECT_EQ(Text(trend->txtTi), "3.2");
    EXPECT_EQ(Text(trend->txtTd), "0.4");
    EXPECT_TRUE(trend->NonInteractive.isChecked());
    EXPECT_FALSE(trend->Interactive.isChecked());
    EXPECT_FALSE(trend->Parallel.isChecked());
    EXPECT_TRUE(trend->ChangeLoad.isChecked());
    EXPECT_FALSE(trend->ChangeSP.isChecked());
    EXPECT_EQ(BackColor(trend->txtPVovershoot), pvOvershoot) << "no colour changes";
    EXPECT_EQ(Text(trend->txtMVupper), "150") << "the plot ranges stay";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MorvTrndRestoreTest, ReadsBackOnlyTheBoxesTheTrendWindowsSettingsUse)
{
    // Holds the pointer to the main-window algorithm item to trigger, whether the process is
    // integrating, and the texts expected in Kc, Ti, Td and Tau after Restore.
    struct Case {
        const char* name;
        MenuItem Morv::*actions;
        bool integrating;
        const char *kc, *ti, *td, *tau;
    };
    const Case cases[] = {
        {"P only", &Morv::Ponly, false, "2.5", "", "", "4"},
        {"I only", &Morv::Ionly, false, "", "3.2", "", "4"},
        {"PI", &Morv::PI, false, "2.5", "3.2", "", "4"},
        {"integrating PID", &Morv::PID, true, "2.5", "3.2", "0.4", ""},
    };
    // Each case builds its own platform and main window, so the menu state of one case cannot
    // carry into the next.
    for (const Case& c : cases) {
        ScriptedPlatform platform;
        Morv window{platform.platform()};
        (window.*c.actions).action()->trigger();
        if (c.integrating)
            window.Integrating.action()->trigger();
        window.txtKp->setText("1");
        window.txtTheta->setText("1");
        // An integrating process is entered with an empty lag box. Its Tau still comes back empty
        // after Restore, although the main window shows "4" by then.
        window.txtTau->setText(c.integrating ? "" : "4");
        window.txtTs->setText("1");
        RecordTuning(window);
        MorvTrnd* trend = ClickCopyToTrend(window);
        ASSERT_TRUE(trend) << c.name;
        // These texts are typed only after the copy, so a trend box that shows them after Restore
        // got them from the main window. For example, P only gets Kc "2.5" but leaves Ti and Td
        // empty.
        window.txtKc->setText("2.5");
        window.txtTi->setText("3.2");
        window.txtTd->setText("0.4");
        window.txtTau->setText("4");

        trend->cmdRestore->click();
        EXPECT_EQ(Text(trend->txtKc), c.kc) << c.name;
        EXPECT_EQ(Text(trend->txtTi), c.ti) << c.name;
        EXPECT_EQ(Text(trend->txtTd), c.td) << c.name;
        EXPECT_EQ(Text(trend->txtTau), c.tau) << c.name;
    }
}

// The a box is shown in the trend window, and Restore reads it back. VD and Tdf are hidden there,
// so they keep the trend window's "3" and "10" although the main window holds "4" and "20".
TEST_F(MorvTrndRestoreTest, ACoefficientBoxIsReadBackOnlyWhenTheTrendWindowShowsIt)
{
    main.Interactive.action()->trigger(); // shows a in the main window
    MorvTrnd* trend = Open();
    ASSERT_TRUE(trend);
    ASSERT_FALSE(trend->txtA->isHidden());
    main.txtA->setText("0.3");
    main.txtVD->setText("4");
    main.txtTdf->setText("20");
    trend->txtA->setText("0.9");
    trend->txtVD->setText("3");

    trend->cmdRestore->click();
    EXPECT_EQ(Text(trend->txtA), "0.3");
    EXPECT_EQ(Text(trend->txtVD), "3") << "hidden in the trend window";
    EXPECT_EQ(Text(trend->txtTdf), "10") << "hidden in the trend window";
}

} // namespace
