// A box whose text its design's font cannot hold shows it whole, from its first character, however
// the user leaves it and however the focus comes back into it: a key, a click or a drag, keys that
// only move the caret, the program after a tuning or a refusal, the window's return. A click lands
// on the character the user saw under the pointer, and the digit typed next goes there. A box left
// by way of a menu or the menu bar keeps the user's edit while he is in the menus, and shows its
// whole text once he goes on, when its leave check runs.
#include "TrendFixture.h"

#include "platform/DesignFont.h"
#include "platform/ShownWhole.h"
#include "platform/UserMoves.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

using namespace morvex;
using namespace morvex::testing;

namespace {

// Where the caret stands, or what is selected from where, once the user is in the box.
struct Caret {
    int start;
    int length; // 0 for a caret without a selection
};

class BoxWays;

// A box given a long text, with the user out of it.
struct LongBox {
    const char* name;
    std::function<QLineEdit*(BoxWays&)> prepare;
};

// A way of the focus into the box; the caret the user must then find there.
struct Way {
    const char* name;
    std::function<Caret(BoxWays&, QLineEdit*)> enter;
};

struct Case {
    LongBox box;
    Way way;
    // The window shot once the user is in the box, and again after his digit.
    const char* shot = nullptr;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.box.name << ", " << c.way.name;
}

// The first control before (or after) the box that a Tab (or Shift+Tab) lands on.
QWidget* NeighbourInTabOrder(QWidget* box, bool before)
{
    for (QWidget* w = before ? box->previousInFocusChain() : box->nextInFocusChain(); w != box;
         w = before ? w->previousInFocusChain() : w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(box->window()) && w->isEnabled())
            return w;
    return nullptr;
}

// The x at which the text as drawn has its character boundary after `count` characters.
int BoundaryAt(QLineEdit* box, int count)
{
    const DrawnText drawn = DrawnTextOf(box);
    const QFontMetrics metrics(box->font());
    const int origin = drawn.columns.first - metrics.leftBearing(box->text().front());
    return origin + metrics.horizontalAdvance(box->text().left(count));
}

int Whole(QLineEdit* box)
{
    return static_cast<int>(box->text().size());
}

// The caret's place as drawn lies left of where it stands in the text: the first characters are
// scrolled out of the box.
bool ScrolledPastItsStart(QLineEdit* box)
{
    const int caretX = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const int slack = box->fontMetrics().averageCharWidth();
    return caretX + slack < box->fontMetrics().horizontalAdvance(box->text().left(box->cursorPosition()));
}

void Click(QLineEdit* box, int x)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
    Settle();
}

class BoxWays : public TrendFixture {
public:
    using TrendFixture::main;
    using TrendFixture::TrendBoxTyping;
    using TrendFixture::TuneLongAndCopy;

    // A model the main window can tune, and the long text typed into the box; the user is still in it.
    QLineEdit* MainBoxTyping(QLineEdit* box, const char* typed)
    {
        TypeModel("1");
        TypeOver(box, typed);
        return box;
    }

    // The same, left by Tab.
    QLineEdit* MainBoxTypedLong(QLineEdit* box, const char* typed)
    {
        TabOn(MainBoxTyping(box, typed));
        return box;
    }

    void ClickTune()
    {
        QTest::mouseClick(main.cmdTune, Qt::LeftButton);
        Settle();
    }

    // Another application's window, to go to and come back from.
    QWidget elsewhere;
};

class WaysIntoABoxTest : public BoxWays, public ::testing::WithParamInterface<Case> {};

const LongBox MainKp{"main Kp",
                     [](BoxWays& t) { return t.MainBoxTypedLong(t.main.txtKp, "1.23456789012345"); }};
// The user's correction inside the text scrolled it in the design's font, with the caret there.
const LongBox MainKpCorrected{"main Kp corrected inside", [](BoxWays& t) -> QLineEdit* {
                                  QLineEdit* box = t.MainBoxTypedLong(t.main.txtKp, "1.23456789012345");
                                  Click(box, BoundaryAt(box, 14));
                                  QTest::keyClicks(box, "9");
                                  Paint(box);
                                  if (!ScrolledPastItsStart(box)) {
                                      ADD_FAILURE() << "the correction did not scroll the box";
                                      return nullptr;
                                  }
                                  TabOn(box);
                                  return box;
                              }};
// A text the smaller font holds with no room to spare: Qt does not take the scroll of the user's
// typing back by itself.
const LongBox MainKc{"main Kc",
                     [](BoxWays& t) { return t.MainBoxTypedLong(t.main.txtKc, "500000000000000"); }};
const LongBox MainPmax{"main Pmax",
                       [](BoxWays& t) { return t.MainBoxTypedLong(t.main.txtPmax, "1234567.8912"); }};
const LongBox TrendKp{"trend Kp after a long copy", [](BoxWays& t) -> QLineEdit* {
                          MorvTrnd* trend = t.TuneLongAndCopy();
                          if (!trend)
                              return nullptr;
                          TabOn(trend->txtKp);
                          return trend->txtKp;
                      }};
const LongBox TrendPVupper{"trend PV upper", [](BoxWays& t) -> QLineEdit* {
                               QLineEdit* box = t.TrendBoxTyping(&MorvTrnd::txtPVupper, "10000000");
                               if (box)
                                   TabOn(box);
                               return box;
                           }};

Caret All(QLineEdit* box)
{
    return {0, Whole(box)};
}

const Way Tab{"Tab", [](BoxWays&, QLineEdit* box) {
                  QWidget* before = NeighbourInTabOrder(box, true);
                  before->setFocus(Qt::TabFocusReason);
                  TabOn(before);
                  return All(box);
              }};
const Way ShiftTab{"Shift+Tab", [](BoxWays&, QLineEdit* box) {
                       QWidget* after = NeighbourInTabOrder(box, false);
                       after->setFocus(Qt::TabFocusReason);
                       QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
                       Settle();
                       return All(box);
                   }};
const Way ClickAtStart{"a click on the first character", [](BoxWays&, QLineEdit* box) {
                           Click(box, BoundaryAt(box, 0));
                           return Caret{0, 0};
                       }};
const Way ClickInside{"a click after the sixth character", [](BoxWays&, QLineEdit* box) {
                          Click(box, BoundaryAt(box, 6));
                          return Caret{6, 0};
                      }};
const Way ClickAfterEnd{"a click just after the last character", [](BoxWays&, QLineEdit* box) {
                            Click(box, BoundaryAt(box, Whole(box)) + 2);
                            return Caret{Whole(box), 0};
                        }};
// Keys that only move the caret change nothing of what the user sees.
const Way ClickEndLeft{"a click, then End and Left", [](BoxWays&, QLineEdit* box) {
                           Click(box, BoundaryAt(box, 0));
                           QTest::keyClick(box, Qt::Key_End);
                           Paint(box);
                           QTest::keyClick(box, Qt::Key_Left);
                           Paint(box);
                           return Caret{Whole(box) - 1, 0};
                       }};
const Way DragOverSix{"a drag over the first six characters", [](BoxWays&, QLineEdit* box) {
                          const int y = box->height() / 2;
                          QTest::mousePress(box, Qt::LeftButton, {}, QPoint(BoundaryAt(box, 0), y));
                          QTest::mouseMove(box, QPoint(BoundaryAt(box, 3), y));
                          QTest::mouseMove(box, QPoint(BoundaryAt(box, 6), y));
                          QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(BoundaryAt(box, 6), y));
                          Settle();
                          return Caret{0, 6};
                      }};
const Way Activation{"the window's return from another application", [](BoxWays& t, QLineEdit* box) {
                         Tab.enter(t, box);
                         t.elsewhere.show();
                         EXPECT_TRUE(ActivateWindow(&t.elsewhere));
                         EXPECT_TRUE(ActivateWindow(box->window()));
                         return All(box);
                     }};
const Way AfterTune{"the program's move after Tune controller", [](BoxWays& t, QLineEdit* box) {
                        t.ClickTune();
                        return All(box);
                    }};

// A value the box refuses on leaving, typed over the long one.
Way RefusedOnLeaving(const char* typed)
{
    return {"a refusal on leaving", [typed](BoxWays&, QLineEdit* box) {
                EXPECT_TRUE(ActivateWindow(box->window()));
                TypeOver(box, typed);
                TabOn(box);
                return All(box);
            }};
}

// Refused on leaving, then again by the tuning's own check of the limits.
const Way RefusedAtTune{"a refusal at Tune controller", [](BoxWays& t, QLineEdit* box) {
                            RefusedOnLeaving("0.000012345678").enter(t, box);
                            t.ClickTune();
                            return All(box);
                        }};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const LongBox& box : {MainKp, MainKpCorrected, MainKc, MainPmax, TrendKp, TrendPVupper})
        for (const Way& way : {Tab, ShiftTab, ClickAtStart, ClickInside, ClickAfterEnd, ClickEndLeft, DragOverSix,
                               Activation}) {
            const char* shot = nullptr;
            if (box.name == MainKp.name && way.name == ClickAfterEnd.name)
                shot = "main-kp-click-at-end";
            if (box.name == TrendKp.name && way.name == Tab.name)
                shot = "trend-kp-tab-after-long-copy";
            cases.push_back({box, way, shot});
        }
    cases.push_back({MainKp, AfterTune, "main-kp-after-tune"});
    cases.push_back({MainPmax, RefusedOnLeaving("0.000012345678")});
    cases.push_back({MainPmax, RefusedAtTune});
    cases.push_back({TrendPVupper, RefusedOnLeaving("-1234567.8")});
    return cases;
}

// A test's name made of the case's index and its parts' names, in the characters a name may hold.
std::string TestName(std::size_t index, std::initializer_list<const char*> parts)
{
    std::string name = std::to_string(index);
    for (const char* part : parts)
        name += std::string("_") + part;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return TestName(info.index, {info.param.box.name, info.param.way.name});
}

void Shoot(QLineEdit* box, const char* shot, const char* moment)
{
    if (shot) {
        EXPECT_TRUE(box->window()->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/%1-%2.png")
                                                   .arg(QLatin1String(shot), QLatin1String(moment))));
    }
}

// The box drawn with its selection taken off for a moment: the selection's ground would count as ink.
void ExpectShownWholeUnderTheCaret(QLineEdit* box)
{
    const int start = box->selectionStart();
    const int length = box->selectionLength();
    const bool caretAtEnd = box->cursorPosition() == start + length;
    box->deselect();
    ExpectShownWhole(box);
    if (length > 0) {
        if (caretAtEnd)
            box->setSelection(start, length);
        else
            box->setSelection(start + length, -length);
    }
}

// The user in the box, entered by a way that left the caret or selection there: the text drawn whole
// under it, and the digit typed next where the user saw the caret.
void ExpectEnteredAsShown(QLineEdit* box, Caret caret, const char* shot)
{
    ASSERT_EQ(QApplication::focusWidget(), box);
    Shoot(box, shot, "entered");
    ExpectShownWholeUnderTheCaret(box);
    EXPECT_EQ(box->selectionStart(), caret.length > 0 ? caret.start : -1);
    EXPECT_EQ(box->selectionLength(), caret.length);
    EXPECT_EQ(box->cursorPosition(), caret.start + caret.length);

    const QString before = box->text();
    QTest::keyClicks(box, "0");
    EXPECT_EQ(Text(box), (before.left(caret.start) + '0' + before.mid(caret.start + caret.length)).toStdString());
    EXPECT_EQ(box->font(), DesignFont(box->font().bold())) << "the user's own text, while he types";
    Shoot(box, shot, "typed");
}

TEST_P(WaysIntoABoxTest, TheBoxShowsItsWholeTextAndTheDigitTypedNextLandsWhereTheUserSawTheCaret)
{
    const Case& c = GetParam();
    QLineEdit* box = c.box.prepare(*this);
    ASSERT_TRUE(box);
    ASSERT_NE(QApplication::focusWidget(), box);
    ASSERT_LT(box->font().pointSizeF(), DesignFont(true).pointSizeF()) << "a text too long for the design's font";
    ExpectShownWhole(box);

    const Caret caret = c.way.enter(*this, box);
    ExpectEnteredAsShown(box, caret, c.shot);
}

// The trend window opens with the focus in its Kp box, just copied.
TEST_F(WaysIntoABoxTest, TheTrendWindowOpensOnTheWholeCopiedGain)
{
    MorvTrnd* trend = TuneLongAndCopy();
    ASSERT_TRUE(trend);
    ASSERT_LT(trend->txtKp->font().pointSizeF(), DesignFont(true).pointSizeF());
    ExpectEnteredAsShown(trend->txtKp, {Whole(trend->txtKp), 0}, "trend-kp-opened");
}

INSTANTIATE_TEST_SUITE_P(Cases, WaysIntoABoxTest, ::testing::ValuesIn(Cases()), CaseName);

// A box the user has typed a long text into and is still in, and the message its leave check
// refuses that text with, if it does.
struct TypedBox {
    const char* name;
    std::function<QLineEdit*(BoxWays&)> type;
    const char* refusal = nullptr;
};

const TypedBox TypedMainKp{"main Kp",
                           [](BoxWays& t) { return t.MainBoxTyping(t.main.txtKp, "1.23456789012345"); }};
const TypedBox TypedMainPmax{"main Pmax refused",
                             [](BoxWays& t) { return t.MainBoxTyping(t.main.txtPmax, "0.000012345678"); },
                             "Maximum Kc must be greater than minimum Kc"};
const TypedBox TypedTrendKp{"trend Kp",
                            [](BoxWays& t) { return t.TrendBoxTyping(&MorvTrnd::txtKp, "1.23456789012345"); }};
const TypedBox TypedTrendPVupper{"trend PV upper refused",
                                 [](BoxWays& t) { return t.TrendBoxTyping(&MorvTrnd::txtPVupper, "-1234567.8"); },
                                 "PV upper plot limit must be greater than lower limit"};

QMenuBar* BarOf(QLineEdit* box)
{
    return static_cast<QMainWindow*>(box->window())->menuBar();
}

// A move of the user from the box into the menus, which does not leave the box.
struct MenuStep {
    const char* name;
    std::function<void(QLineEdit* box)> take;
};

const MenuStep MenuEscaped{"a menu closed with Escape", [](QLineEdit* box) {
                               QMenuBar* bar = BarOf(box);
                               ASSERT_TRUE(OpenMenu(bar, bar->actions().front()->menu()));
                               Paint(box);
                               EXPECT_EQ(box->font(), DesignFont(true)) << "the user's edit, while a menu is open";
                               EscapeMenu();
                               ASSERT_EQ(QApplication::focusWidget(), bar);
                           }};
const MenuStep AltPressed{"Alt alone", [](QLineEdit* box) {
                              AltAlone(box);
                              ASSERT_EQ(QApplication::focusWidget(), BarOf(box));
                          }};
const MenuStep ItemChosen{"a menu item chosen", [](QLineEdit* box) {
                              ASSERT_TRUE(ChooseFromMenuBar(BarOf(box), box->window()->findChild<QAction*>("ChangeSP")));
                              ASSERT_EQ(QApplication::focusWidget(), box);
                          }};

// The Disturbance menu, which both windows have, opened from the keyboard: the user's edit while
// the open menu holds the keyboard.
QWidget* DisturbanceOpenedByKeys(QLineEdit* box)
{
    QWidget* open = OpenMenuByKeys(box, Qt::Key_D);
    if (!open)
        return nullptr;
    EXPECT_EQ(QApplication::focusWidget(), open) << "the open menu holds the keyboard";
    Paint(box);
    EXPECT_EQ(box->font(), DesignFont(true)) << "the user's edit, while a menu is open";
    return open;
}
const MenuStep KeysThenReturn{"a menu opened from the keyboard, an item chosen with Return", [](QLineEdit* box) {
                                  QWidget* open = DisturbanceOpenedByKeys(box);
                                  ASSERT_TRUE(open);
                                  QTest::keyClick(open, Qt::Key_Return);
                                  Settle();
                                  ASSERT_EQ(QApplication::focusWidget(), box);
                              }};
const MenuStep KeysThenEscape{"a menu opened from the keyboard, closed with Escape", [](QLineEdit* box) {
                                  ASSERT_TRUE(DisturbanceOpenedByKeys(box));
                                  EscapeMenu();
                                  ASSERT_EQ(QApplication::focusWidget(), BarOf(box));
                              }};

// The user's next move, on from the menus.
struct GoOn {
    const char* name;
    std::function<void(QLineEdit* box)> take;
};

const GoOn ClickOnTheta{"a click on theta", [](QLineEdit* box) {
                            QTest::mouseClick(box->window()->findChild<QLineEdit*>("txtTheta"), Qt::LeftButton);
                        }};
const GoOn TabFromTheMenus{"Tab", [](QLineEdit* box) {
                               // The menu bar keeps Tab to itself; Escape gives the keyboard back to the box.
                               if (QApplication::focusWidget() == BarOf(box)) {
                                   QTest::keyClick(BarOf(box), Qt::Key_Escape);
                                   Settle();
                                   ASSERT_EQ(QApplication::focusWidget(), box);
                                   Paint(box);
                                   EXPECT_EQ(box->font(), DesignFont(true)) << "back in the box, the user's edit";
                               }
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                           }};
const GoOn ClickOnTheButton{"a click on Tune controller or Plot", [](QLineEdit* box) {
                                QWidget* window = box->window();
                                auto* button = window->findChild<QPushButton*>("cmdTune");
                                QTest::mouseClick(button ? button : window->findChild<QPushButton*>("cmdPlot"),
                                                  Qt::LeftButton);
                            }};

struct OutCase {
    TypedBox box;
    MenuStep menu;
    GoOn goOn;
    // The window shot once the user has gone on.
    const char* shot = nullptr;
};

void PrintTo(const OutCase& c, std::ostream* out)
{
    *out << c.box.name << ", " << c.menu.name << ", " << c.goOn.name;
}

std::vector<OutCase> OutCases()
{
    std::vector<OutCase> cases;
    for (const TypedBox& box : {TypedMainKp, TypedMainPmax, TypedTrendKp, TypedTrendPVupper})
        for (const MenuStep& menu : {MenuEscaped, AltPressed, ItemChosen, KeysThenReturn, KeysThenEscape})
            for (const GoOn& goOn : {ClickOnTheta, TabFromTheMenus, ClickOnTheButton}) {
                const char* shot = nullptr;
                if (menu.name == MenuEscaped.name && goOn.name == ClickOnTheta.name && box.name == TypedMainKp.name)
                    shot = "main-kp-menu-escape-theta";
                if (menu.name == MenuEscaped.name && goOn.name == ClickOnTheta.name && box.name == TypedTrendKp.name)
                    shot = "trend-kp-menu-escape-theta";
                if (menu.name == MenuEscaped.name && goOn.name == ClickOnTheButton.name && box.name == TypedMainKp.name)
                    shot = "main-kp-menu-escape-tune";
                cases.push_back({box, menu, goOn, shot});
            }
    return cases;
}

std::string OutCaseName(const ::testing::TestParamInfo<OutCase>& info)
{
    return TestName(info.index, {info.param.box.name, info.param.menu.name, info.param.goOn.name});
}

class WaysOutOfABoxTest : public BoxWays, public ::testing::WithParamInterface<OutCase> {};

// The menus keep the user's edit, in the design's font; going on from them leaves the box, once,
// and it shows its whole text from the first character, as on every other way out.
TEST_P(WaysOutOfABoxTest, ABoxLeftByWayOfTheMenusShowsItsWholeTextOnceTheUserGoesOn)
{
    const OutCase& c = GetParam();
    QLineEdit* box = c.box.type(*this);
    ASSERT_TRUE(box);
    ASSERT_EQ(QApplication::focusWidget(), box);
    scripted.dialogs->clear();
    c.menu.take(box);
    Paint(box);
    EXPECT_EQ(box->font(), DesignFont(true)) << "the user's edit, while he is in the menus";
    EXPECT_TRUE(Messages().empty()) << "the box is not left yet";

    c.goOn.take(box);
    Settle();
    Shoot(box, c.shot, "left");
    EXPECT_EQ(Messages(), c.box.refusal ? std::vector<std::string>{c.box.refusal} : std::vector<std::string>{});
    EXPECT_LT(box->font().pointSizeF(), DesignFont(true).pointSizeF());
    ExpectShownWholeUnderTheCaret(box);
    if (c.box.refusal) {
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), box->text());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaysOutOfABoxTest, ::testing::ValuesIn(OutCases()), OutCaseName);

} // namespace
