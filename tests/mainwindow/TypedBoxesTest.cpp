// A box of the main window that the user types into: the design's font while he types and for any
// text that font holds; once he has moved on, a text it cannot hold shows whole, from its first
// character, in a smaller size, until he types in it again.
#include "SettingsFixture.h"

#include "platform/DesignFont.h"
#include "platform/ShownWhole.h"
#include "platform/UserMoves.h"

#include <functional>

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

// The user selects the tail of a long number he has just typed and goes to another application: the
// box shows the whole number meanwhile, and on his return the selection is where he left it,
// growing from the same end.
TEST_F(TypedBoxesTest, ASelectionInALongTypedNumberIsKeptAcrossAnotherApplication)
{
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> key;
        const char* text;
        const char* selected;
    } nextKeys[] = {
        {"a digit typed over the selection", [](QLineEdit* box) { QTest::keyClicks(box, "6"); }, "1.23456789016", ""},
        {"Shift+Left once more", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier); },
         "1.23456789012345", "12345"},
    };
    ShowWindow();
    QWidget elsewhere;
    elsewhere.show();
    QLineEdit* box = window.txtKp;
    for (const auto& next : nextKeys) {
        SCOPED_TRACE(next.name);
        ASSERT_TRUE(ActivateWindow(&window));
        TypeOver(box, "1.23456789012345");
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        Paint(box);
        ASSERT_TRUE(ActivateWindow(&elsewhere));
        EXPECT_LT(box->font().pointSizeF(), design.pointSizeF()) << "shown whole while the user is elsewhere";
        ASSERT_TRUE(ActivateWindow(&window));
        Paint(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText().toStdString(), "2345");
        EXPECT_EQ(box->cursorPosition(), 12);

        next.key(box);
        EXPECT_EQ(Text(box), next.text);
        EXPECT_EQ(box->selectedText().toStdString(), next.selected);
    }
}

} // namespace
