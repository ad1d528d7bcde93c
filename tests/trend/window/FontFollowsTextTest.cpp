// A trend box's font follows the text it holds now, whether "Copy to trend", "Restore" or the user
// put it there: the design's font wherever it holds the text, a smaller one for a text it cannot
// hold unless the user is typing it.
#include "TrendFixture.h"

#include "platform/DesignFont.h"
#include "platform/ShownWhole.h"
#include "platform/UserMoves.h"

#include <QMainWindow>
#include <QMenuBar>

using namespace morvex;
using namespace morvex::testing;

namespace {

class FontFollowsTextTest : public TrendFixture {
protected:
    static void Shot(MorvTrnd* trend, const char* name)
    {
        EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/") + QLatin1String(name)));
    }

    // Both windows shown, the trend window holding a tuning copied from the main window.
    MorvTrnd* BothWindows()
    {
        main.show();
        Tune();
        return CopyToTrend();
    }

    const QFont design = DesignFont(true);
};

TEST_F(FontFollowsTextTest, ABoxShrunkForACopiedTextTakesTheDesignFontBackForATypedOne)
{
    MorvTrnd* trend = TuneLongAndCopy();
    ASSERT_TRUE(trend);
    ExpectShownWhole(trend->txtKc);
    for (QLineEdit* box : {trend->txtKp, trend->txtKc}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_NE(Text(box), "2.5");
        EXPECT_LT(box->font().pointSizeF(), design.pointSizeF());
        TypeOver(box, "2.5");
        TabOn(box);
        EXPECT_EQ(box->font(), design);
        EXPECT_EQ(box->font(), trend->txtTheta->font()) << "as its neighbour";
        ExpectShownWhole(box);
    }
    Shot(trend, "trend-kp-typed-after-long-copy.png");
}

// "Restore" writes into a box that shows the design's font for a short text typed there.
TEST_F(FontFollowsTextTest, RestoreShrinksTheFontOfABoxForALongText)
{
    MorvTrnd* trend = TuneLongAndCopy();
    ASSERT_TRUE(trend);
    TypeOver(trend->txtKp, "1");
    TabOn(trend->txtKp);
    ASSERT_EQ(trend->txtKp->font(), design);
    QTest::mouseClick(trend->cmdRestore, Qt::LeftButton);
    ASSERT_EQ(Text(trend->txtKp), "1.23456789012345");
    EXPECT_LT(trend->txtKp->font().pointSizeF(), design.pointSizeF());
    ExpectShownWhole(trend->txtKp);
}

// While the user types, the box keeps the design's font and scrolls; once he has moved on, it shows
// the whole text from its first character.
TEST_F(FontFollowsTextTest, ALongTypedRangeShowsFromItsFirstDigitOnceLeft)
{
    QLineEdit* box = TrendBoxTyping(&MorvTrnd::txtPVupper, "10000000");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->font(), design) << "while typing";
    TabOn(box);
    ASSERT_EQ(Text(box), "10000000");
    EXPECT_LT(box->font().pointSizeF(), design.pointSizeF());
    ExpectShownWhole(box);
    Shot(Trend(), "trend-pv-upper-typed-long.png");
}

// Leaving a box for the other window, by a click into one of its boxes, is leaving it too.
TEST_F(FontFollowsTextTest, ALongTypedTextShowsFromItsFirstDigitOnceLeftForTheOtherWindow)
{
    MorvTrnd* trend = BothWindows();
    ASSERT_TRUE(trend);
    const struct {
        QLineEdit* box;
        const char* typed;
        QLineEdit* other; // a box of the other window
    } cases[] = {
        {main.txtKp, "1.23456789012345", trend->txtTheta},
        {trend->txtPVupper, "10000000", main.txtTheta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        ASSERT_TRUE(ActivateWindow(c.box->window()));
        TypeOver(c.box, c.typed);
        ASSERT_EQ(c.box->font(), design) << "while typing";
        ClickIntoWindow(c.other, true);
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), c.other);
        EXPECT_LT(c.box->font().pointSizeF(), design.pointSizeF());
        ExpectShownWhole(c.box);
    }
}

// The other window's menu bar is not the menus of the box the user left: bringing back a window
// whose menu bar kept the keyboard (a menu's title clicked, then Escape) takes the user out of the
// box as any other move to that window does.
TEST_F(FontFollowsTextTest, ABoxLeftForTheOtherWindowShowsItsWholeTextWhenThatWindowsMenuBarHoldsTheFocus)
{
    MorvTrnd* trend = BothWindows();
    ASSERT_TRUE(trend);
    const struct {
        QLineEdit* box;
        QMainWindow* other;
        const char* shot;
    } cases[] = {
        {main.txtKp, trend, "main-kp-left-for-trend-menu-bar.png"},
        {trend->txtKp, &main, "trend-kp-left-for-main-menu-bar.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.box->window()->objectName() + '.' + c.box->objectName()).toStdString());
        QMenuBar* bar = c.other->menuBar();
        ASSERT_TRUE(ActivateWindow(c.other));
        ASSERT_TRUE(OpenMenu(bar, bar->actions().front()->menu()));
        EscapeMenu();
        ASSERT_EQ(QApplication::focusWidget(), bar);

        ASSERT_TRUE(ActivateWindow(c.box->window()));
        TypeOver(c.box, "1.23456789012345");
        ASSERT_EQ(c.box->font(), design) << "while typing";
        ASSERT_TRUE(ActivateWindow(c.other));
        ASSERT_EQ(QApplication::focusWidget(), bar) << "the other window's menu bar still holds the keyboard";
        Paint(c.box);
        EXPECT_LT(c.box->font().pointSizeF(), design.pointSizeF());
        ExpectShownWhole(c.box);
        EXPECT_TRUE(c.box->window()->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/") + QLatin1String(c.shot)));
    }
}

// Texts the design's font holds in these narrow boxes by the width of their characters, though not
// with room for the widest overhang any glyph of the font has.
TEST_F(FontFollowsTextTest, ATextThatFitsAtTheDesignSizeKeepsIt)
{
    Tune("0.767", "121.5");
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend && ActivateWindow(trend));
    for (QLineEdit* box : {trend->txtKp, trend->txtTheta})
        EXPECT_EQ(box->font(), design) << "copied " << Text(box);
    for (auto [box, typed] : {std::pair{trend->txtTs, "0.767"}, std::pair{trend->txtPVupper, "121.5"}}) {
        TypeOver(box, typed);
        TabOn(box);
        EXPECT_EQ(box->font(), design) << "typed " << typed;
        ExpectShownWhole(box);
    }
}

} // namespace
