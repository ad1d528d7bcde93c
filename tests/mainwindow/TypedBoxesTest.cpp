// A box of the main window that the user types into: the design's font while he types and for any
// text that font holds; once he has moved on, a text it cannot hold shows whole, from its first
// character, in a smaller size, until he types in it again.
#include "SettingsFixture.h"

#include "platform/DesignFont.h"
#include "platform/ShownWhole.h"
#include "platform/UserMoves.h"

using namespace morvex;
using namespace morvex::testing;

namespace {

class TypedBoxesTest : public SettingsFixture {
protected:
    const QFont design = DesignFont(true);
};

TEST_F(TypedBoxesTest, ALongTypedGainShowsFromItsFirstDigitOnceLeft)
{
    ShowWindow();
    TypeOver(window.txtKp, "1.23456789012345");
    EXPECT_EQ(window.txtKp->font(), design) << "while typing";
    TabOn(window.txtKp);
    ASSERT_EQ(QApplication::focusWidget(), window.txtTheta);
    EXPECT_LT(window.txtKp->font().pointSizeF(), design.pointSizeF());
    ExpectShownWhole(window.txtKp);
    EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/main-kp-typed-long.png")));

    const QFont shown = window.txtKp->font();
    QTest::mouseClick(window.txtKp, Qt::LeftButton);
    EXPECT_EQ(window.txtKp->font(), shown) << "back in the box, as it was shown";
    QTest::keyClicks(window.txtKp, "6");
    EXPECT_EQ(window.txtKp->font(), design) << "typing again";
}

} // namespace
