/*
 * Checks how the process type and the disturbance enable, grey and refill boxes on the
 * SettingsFixture window. Integrating blanks and greys the lag box and relabels Kp, and the
 * disturbance chooses which overshoot limit is in use. A box taken out of use twice must still
 * restore the value it held first.
 */
#include "SettingsFixture.h"

#include <QLabel>

using morvex::BackColor;
namespace Colour = morvex::Colour;

namespace {

class MorvProcessTest : public SettingsFixture {};

TEST_F(MorvProcessTest, TheProcessTypeRelabelsKpAndTakesTheLagBoxOutOfUse)
{
    // The typed lag of 4 is discarded by Integrating and not restored by SelfRegulating; only the
    // colour and enabled state come back.
    window.txtTau->setText(QStringLiteral("4"));
    window.Integrating_Click();
    EXPECT_EQ(window.lblKp->text(), "Kp (/minute)");
    EXPECT_TRUE(window.txtTau->text().isEmpty());
    EXPECT_FALSE(window.txtTau->isEnabled());
    EXPECT_EQ(BackColor(window.txtTau), Colour::LightGrey);

    window.SelfRegulating_Click();
    EXPECT_EQ(window.lblKp->text(), "Kp");
    EXPECT_TRUE(window.txtTau->isEnabled());
    EXPECT_EQ(BackColor(window.txtTau), Colour::WindowBackground);
    EXPECT_TRUE(window.txtTau->text().isEmpty());
    EXPECT_TRUE(window.ChangeSP.isChecked());
}

TEST_F(MorvProcessTest, TheDisturbanceDecidesWhichOvershootLimitIsInUse)
{
    window.ChangeLoad_Click();
    EXPECT_FALSE(window.txtPVovershootMax->isEnabled());
    EXPECT_EQ(BackColor(window.txtPVovershootMax), Colour::LightGrey);
    EXPECT_EQ(BackColor(window.txtPVovershoot), Colour::LightGrey);
    EXPECT_EQ(Text(window.txtMVovershootMax), "15");
    EXPECT_EQ(BackColor(window.txtMVovershootMax), Colour::White);

    window.ChangeSP_Click();
    EXPECT_EQ(Text(window.txtPVovershootMax), "100");
    EXPECT_TRUE(window.txtPVovershootMax->isEnabled());

    // An edited MV limit of 25 survives Integrating taking the box out of use and returns when a
    // load change brings it back; Kp keeps its integrating caption throughout.
    window.txtMVovershootMax->setText(QStringLiteral("25"));
    window.Integrating_Click();
    EXPECT_FALSE(window.txtMVovershootMax->isEnabled());
    EXPECT_TRUE(window.txtPVovershootMax->isEnabled());
    window.ChangeLoad_Click();
    EXPECT_EQ(Text(window.txtMVovershootMax), "25");
    EXPECT_FALSE(window.txtPVovershootMax->isEnabled());
    EXPECT_TRUE(window.lblKp->text() == "Kp (/minute)");
}

// A box that is blanked already has no value to keep: its kept value survives.
TEST_F(MorvProcessTest, BlankingABlankedBoxKeepsItsKeptValue)
{
    // IMC and Integrating each take the MV box out of use. After ChangeSP, Vossmere and
    // SelfRegulating bring it back, the text and SavedSettings still hold the start value 15.
    window.IMC_Click();
    window.Integrating_Click();
    EXPECT_EQ(BackColor(window.txtMVovershootMax), Colour::LightGrey);
    EXPECT_EQ(BackColor(window.txtPVovershootMax), Colour::ButtonFace);
    window.ChangeSP_Click();
    window.Vossmere_Click();
    window.SelfRegulating_Click();
    EXPECT_EQ(Text(window.txtMVovershootMax), "15");
    EXPECT_EQ(window.SavedSettings.SavedMVovershootMax, 15);
}

} // namespace
