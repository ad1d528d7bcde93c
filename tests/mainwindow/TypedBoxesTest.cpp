// A box of the main window that the user types into: the design's font while he types and for any
// text that font holds; once he has moved on, a text it cannot hold shows whole, from its first
// character, in a smaller size, until he types in it again.
#include "SettingsFixture.h"

#include "platform/DesignFont.h"
#include "platform/ShownWhole.h"
#include "platform/UserMoves.h"

#include <QImage>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// Whether the box as drawn shows a caret: a read-only box draws none, and nothing else of it.
bool CaretDrawn(QLineEdit* box)
{
    const QImage drawn = box->grab().toImage();
    box->setReadOnly(true);
    const QImage withoutCaret = box->grab().toImage();
    box->setReadOnly(false);
    return drawn != withoutCaret;
}

// A caret that does not blink for as long as it lives, so that what is drawn does not depend on the
// moment of the blink.
class SteadyCaret {
public:
    SteadyCaret() { QApplication::setCursorFlashTime(0); }
    ~SteadyCaret() { QApplication::setCursorFlashTime(flashTime_); }
    SteadyCaret(const SteadyCaret&) = delete;
    SteadyCaret& operator=(const SteadyCaret&) = delete;

private:
    const int flashTime_ = QApplication::cursorFlashTime();
};

// The user types a long number, perhaps selects its tail, and goes to another application: the box
// shows the whole number meanwhile, and on his return the caret is where he left it, the selection
// growing from the same end, and drawn as he goes on.
TEST_F(TypedBoxesTest, TheCaretAndSelectionInALongTypedNumberAreKeptAcrossAnotherApplication)
{
    const auto typeSix = [](QLineEdit* box) { QTest::keyClicks(box, "6"); };
    const struct {
        const char* name;
        int shiftLefts; // the tail selected from the end, one character for each
        std::function<void(QLineEdit*)> key;
        const char* text;
        const char* selected;
    } cases[] = {
        {"the caret at the end, a digit typed", 0, typeSix, "1.234567890123456", ""},
        {"the tail selected, a digit typed over it", 4, typeSix, "1.23456789016", ""},
        {"the tail selected, Shift+Left once more", 4,
         [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier); }, "1.23456789012345", "12345"},
        {"the tail selected, Left", 4, [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Left); }, "1.23456789012345",
         ""},
    };
    const SteadyCaret steady;
    ShowWindow();
    QWidget elsewhere;
    elsewhere.show();
    QLineEdit* box = window.txtKp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ActivateWindow(&window));
        TypeOver(box, "1.23456789012345");
        for (int i = 0; i < c.shiftLefts; ++i)
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        Paint(box);
        ASSERT_TRUE(ActivateWindow(&elsewhere));
        EXPECT_LT(box->font().pointSizeF(), design.pointSizeF()) << "shown whole while the user is elsewhere";
        ASSERT_TRUE(ActivateWindow(&window));
        Paint(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText().toStdString(), std::string("12345").substr(5 - c.shiftLefts));
        EXPECT_EQ(box->cursorPosition(), 16 - c.shiftLefts);

        c.key(box);
        EXPECT_EQ(Text(box), c.text);
        EXPECT_EQ(box->selectedText().toStdString(), c.selected);
        Paint(box);
        EXPECT_TRUE(CaretDrawn(box)) << "the user is in the box";
    }
}

// The keys go elsewhere while the box's window is not active: the box keeps its selection and draws
// no caret, and the caret is back once the user is.
TEST_F(TypedBoxesTest, ABoxWithASelectionDrawsNoCaretWhileItsWindowIsInactive)
{
    const SteadyCaret steady;
    ShowWindow();
    QWidget elsewhere;
    elsewhere.show();
    QLineEdit* box = window.txtKp;
    TypeOver(box, "1.23456789012345");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    Paint(box);

    ASSERT_TRUE(ActivateWindow(&elsewhere));
    Paint(box);
    EXPECT_EQ(box->selectedText().toStdString(), "2345");
    EXPECT_FALSE(CaretDrawn(box)) << "while the window is inactive";
    EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/main-kp-selection-inactive.png")));

    ASSERT_TRUE(ActivateWindow(&window));
    Paint(box);
    EXPECT_TRUE(CaretDrawn(box)) << "back in the box";
    EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/main-kp-selection-active.png")));
}

// A click on "Tune controller" reaches the window before the window system has activated it, and
// the tuning refuses a box. The window manager keeps another window active until the message is up:
// the box selected for the user's return draws no caret while the keys still go elsewhere. Once the
// message is answered the user is in the box.
TEST_F(TypedBoxesTest, ABoxSelectedByTheProgramInAnInactiveWindowDrawsNoCaret)
{
    const SteadyCaret steady;
    ShowWindow();
    for (auto [box, typed] : {std::pair{window.txtKp, "0"}, std::pair{window.txtTheta, "1"},
                              std::pair{window.txtTau, "4"}, std::pair{window.txtTs, "1"}})
        TypeOver(box, typed);
    TabOn(window.txtTs);
    QWidget elsewhere;
    elsewhere.show();
    ASSERT_TRUE(ActivateWindow(&elsewhere));
    scripted.dialogs->clear();
    const QMetaObject::Connection heldOff = QObject::connect(qApp, &QApplication::focusChanged, [&] {
        if (QApplication::activeWindow() == &window && scripted.dialogs->shown().empty())
            elsewhere.activateWindow();
    });
    bool activeWhileShown = true;
    bool caretWhileShown = true;
    scripted.dialogs->whileShown = [&](const Message&) {
        activeWhileShown = window.isActiveWindow();
        Paint(window.txtKp);
        caretWhileShown = CaretDrawn(window.txtKp);
        EXPECT_EQ(window.focusWidget(), window.txtKp);
        EXPECT_EQ(Text(window.txtKp), window.txtKp->selectedText().toStdString());
        EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/main-kp-refused-inactive.png")));
    };

    QTest::mouseClick(window.cmdTune, Qt::LeftButton);
    Settle();
    QObject::disconnect(heldOff);
    ASSERT_EQ(Messages(), std::vector<std::string>{"Process gain cannot be zero."});
    ASSERT_FALSE(activeWhileShown);
    EXPECT_FALSE(caretWhileShown) << "while the window is inactive";

    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), window.txtKp);
    EXPECT_EQ(Text(window.txtKp), window.txtKp->selectedText().toStdString());
    EXPECT_TRUE(CaretDrawn(window.txtKp)) << "back in the box";
}

} // namespace
