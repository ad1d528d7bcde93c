// Every box of the main and trend windows whose leave can refuse, left on every path a user takes
// out of it other than a straight move to the next control: through a menu closed with Escape, and
// into the other window, activated first or clicked at once, on a button or a menu title. The check
// runs before the control the user lands on acts; a refusal brings the user back to the box in its
// active window. The window manager's own moves of the focus (the other window activated after a
// minimise) leave nothing until the user's next click or key.
#include "TrendFixture.h"

#include "platform/UserMoves.h"

#include <QMenuBar>

#include <functional>
#include <string>

using namespace morvex;
using namespace morvex::testing;

namespace {

enum class Side { Main, Trend };

struct RefusedBox {
    Side side;
    const char* name;
    const char* typed;
    const char* message;
};

const RefusedBox Boxes[] = {
    {Side::Main, "txtA", "9", "Coefficient 'a' must be between 0 and 1"},
    {Side::Main, "txtVD", "25", "Coefficient 'VD' must be beytween 0.5 and 20"},
    {Side::Main, "txtKD", "0", "Coefficient 'KD' must be between 0.1 and 100"},
    {Side::Main, "txtDiffGain", "0", "Coefficient 'DiffGain' must be between 1 and 10"},
    {Side::Main, "txtSettlingPercentage", "50", "Settling percentage must be between 90 and 99"},
    {Side::Main, "txtPmin", "5000", "Minimum Kc must be less than maximum Kc"},
    {Side::Main, "txtPmax", "0", "Maximum Kc must be greater than minimum Kc"},
    {Side::Main, "txtImin", "5000", "Minimum Ti must be less than maximum Ti"},
    {Side::Main, "txtImax", "0", "Ti cannot be zero minutes"},
    {Side::Main, "txtDmin", "500", "Minimum Td must be less than maximum Td"},
    {Side::Main, "txtDmax", "0", "Maximum Td must be greater than minimum Td"},
    {Side::Trend, "txtA", "9", "Coefficient 'a' must be between 0 and 1"},
    {Side::Trend, "txtVD", "25", "Coefficient 'VD' must be beytween 0.5 and 20"},
    {Side::Trend, "txtKD", "0", "Coefficient 'KD' must be between 0.1 and 100"},
    {Side::Trend, "txtTdf", "0", "Coefficient 'Tdf' must be between 0.1 and 100"},
    {Side::Trend, "txtDiffGain", "0", "Coefficient 'DiffGain' must be between 1 and 10"},
    {Side::Trend, "txtPVupper", "-5", "PV upper plot limit must be greater than lower limit"},
    {Side::Trend, "txtPVlower", "300", "PV lower plot limit must be less than upper limit"},
    {Side::Trend, "txtMVupper", "-5", "MV lower plot limit must be less than upper limit"},
    {Side::Trend, "txtMVlower", "300", "MV upper plot limit must be greater than lower limit"},
    {Side::Trend, "txtEndTime", "0", "End time must be after start"},
};

class LeaveOnEveryPathTest : public TrendFixture {
protected:
    void SetUp() override
    {
        main.Contronic_Click(); // VD is checked under Contronic only
        main.SettlingTime_Click();
        trend = ShowTunedTrend();
        ASSERT_TRUE(trend);
        for (QMainWindow* window : {static_cast<QMainWindow*>(&main), static_cast<QMainWindow*>(trend)}) {
            for (const char* name : {"txtA", "txtVD", "txtKD", "txtTdf", "txtDiffGain"}) {
                QLineEdit* box = Box(window, name);
                box->show();
                box->setEnabled(true);
            }
        }
        trend->txtEndTime->setText("1");
        scripted.dialogs->whileShown = [this](const Message&) {
            activeWhileShown = QApplication::activeWindow();
            focusWhileShown = QApplication::focusWidget();
        };
    }

    static QLineEdit* Box(QMainWindow* window, const char* name)
    {
        return window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    QMainWindow* WindowOf(Side side) { return side == Side::Main ? static_cast<QMainWindow*>(&main) : trend; }
    QMainWindow* OtherOf(Side side) { return WindowOf(side == Side::Main ? Side::Trend : Side::Main); }

    // The button of the window that acts on its boxes.
    QPushButton* ActingButton(QMainWindow* window)
    {
        return window == &main ? main.cmdTune : trend->cmdPlot;
    }

    // The user enters the box and types; the box keeps the focus.
    void TypeInto(QLineEdit* box, const char* typed)
    {
        ASSERT_TRUE(ActivateWindow(box->window()));
        TabInto(box);
        box->clear();
        QTest::keyClicks(box, typed);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }

    // A tuning run or a plot yields as it goes; neither may start after a refusal.
    bool SomethingActed() const { return scripted.yields > 0; }

    // The refusal brought the user back to the box: its message opened over the box's window,
    // already the active one, with the focus in the box, which keeps it with its text selected.
    void ExpectBackIn(QLineEdit* box) const
    {
        EXPECT_EQ(activeWhileShown, box->window());
        EXPECT_EQ(focusWhileShown, box);
        EXPECT_EQ(QApplication::activeWindow(), box->window());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), box->text());
    }

    MorvTrnd* trend = nullptr;
    QWidget* activeWhileShown = nullptr;
    QWidget* focusWhileShown = nullptr;
};

struct Path {
    const char* name;
    std::function<void(QMainWindow* own, QPushButton* ownButton, QPushButton* otherButton)> take;
};

void EscapeFirstMenu(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    ASSERT_TRUE(OpenMenu(bar, bar->actions().front()->menu()));
    EscapeMenu();
    ASSERT_EQ(QApplication::focusWidget(), bar);
}

// A click on the first menu title of the window, which opens that menu.
void ClickFirstMenuTitle(QWidget* window)
{
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
}

const Path Paths[] = {
    {"menu, Escape, own button",
     [](QMainWindow* own, QPushButton* ownButton, QPushButton*) {
         EscapeFirstMenu(own);
         QTest::mouseClick(ownButton, Qt::LeftButton);
     }},
    {"menu, Escape, other window's button",
     [](QMainWindow* own, QPushButton*, QPushButton* otherButton) {
         EscapeFirstMenu(own);
         ClickIntoWindow(otherButton, true);
     }},
    {"other window's button after activating it",
     [](QMainWindow*, QPushButton*, QPushButton* otherButton) {
         ClickIntoWindow(otherButton, true);
     }},
    {"other window's button, the press first",
     [](QMainWindow*, QPushButton*, QPushButton* otherButton) {
         ClickIntoWindow(otherButton, false);
     }},
    // The other window's menus are that window; only the box's own window's menus keep the user in it.
    {"other window's menu title after activating it",
     [](QMainWindow*, QPushButton*, QPushButton* otherButton) {
         ASSERT_TRUE(ActivateWindow(otherButton->window()));
         ClickFirstMenuTitle(otherButton->window());
     }},
    {"other window's menu title, the press first",
     [](QMainWindow*, QPushButton*, QPushButton* otherButton) { ClickFirstMenuTitle(otherButton->window()); }},
};

TEST_F(LeaveOnEveryPathTest, ABoxLeftOnAnyPathIsCheckedBeforeTheControlActs)
{
    for (const RefusedBox& refused : Boxes) {
        QMainWindow* own = WindowOf(refused.side);
        QMainWindow* other = OtherOf(refused.side);
        QLineEdit* box = Box(own, refused.name);
        ASSERT_TRUE(box) << refused.name;
        const QString kept = box->text();
        for (const Path& path : Paths) {
            const std::string name = own->objectName().toStdString() + "." + refused.name + ", " + path.name;
            SCOPED_TRACE(name);
            TypeInto(box, refused.typed);
            scripted.dialogs->clear();
            scripted.yields = 0;
            path.take(own, ActingButton(own), ActingButton(other));
            Settle();
            EXPECT_EQ(Messages(), std::vector<std::string>{refused.message});
            ExpectBackIn(box);
            EXPECT_FALSE(SomethingActed());
            EXPECT_FALSE(QApplication::activePopupWidget()) << "no menu opened";
            EscapeMenu();
            box->setText(kept);
        }
    }
    EXPECT_TRUE(main.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/leave-refused-main.png")));
}

// The trend window's boxes left for the main window's other button, "Copy to trend", which would
// otherwise copy the main window's texts over them.
TEST_F(LeaveOnEveryPathTest, ATrendBoxLeftForCopyToTrendIsCheckedFirst)
{
    QLineEdit* box = trend->txtA;
    for (const bool activatedFirst : {true, false}) {
        SCOPED_TRACE(activatedFirst ? "activated first" : "press first");
        TypeInto(box, "9");
        scripted.dialogs->clear();
        ClickIntoWindow(main.cmdTrend, activatedFirst);
        Settle();
        EXPECT_EQ(Messages(), std::vector<std::string>{"Coefficient 'a' must be between 0 and 1"});
        ExpectBackIn(box);
        EXPECT_EQ(Text(box), "9") << "nothing was copied over the box";
    }
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/leave-refused-trend.png")));
}

// What the window manager does on its own: the focus goes to the other window, with or without
// the box's window minimised, or comes back there from another application.
struct WindowManagerMove {
    const char* name;
    std::function<void(QMainWindow* own, QMainWindow* other)> make;
};

const WindowManagerMove WindowManagerMoves[] = {
    {"own window minimised",
     [](QMainWindow* own, QMainWindow* other) {
         own->showMinimized();
         ASSERT_TRUE(ActivateWindow(other));
     }},
    {"other window activated", [](QMainWindow*, QMainWindow* other) { ASSERT_TRUE(ActivateWindow(other)); }},
    {"back from another application",
     [](QMainWindow*, QMainWindow* other) {
         QWidget elsewhere;
         elsewhere.show();
         ASSERT_TRUE(ActivateWindow(&elsewhere));
         ASSERT_TRUE(ActivateWindow(other));
     }},
};

// The user's next move in the other window, at the control where the window manager left the focus.
struct NextInput {
    const char* name;
    std::function<void(QPushButton* otherButton)> make;
};

const NextInput NextInputs[] = {
    {"click", [](QPushButton* otherButton) { QTest::mouseClick(otherButton, Qt::LeftButton); }},
    {"key", [](QPushButton* otherButton) { QTest::keyClick(otherButton, Qt::Key_Space); }},
};

TEST_F(LeaveOnEveryPathTest, TheWindowManagersMovesLeaveNothingUntilTheNextClickOrKey)
{
    const RefusedBox refusedBoxes[] = {
        {Side::Main, "txtSettlingPercentage", "50", "Settling percentage must be between 90 and 99"},
        {Side::Trend, "txtA", "9", "Coefficient 'a' must be between 0 and 1"},
    };
    for (const RefusedBox& refused : refusedBoxes) {
        QMainWindow* own = WindowOf(refused.side);
        QMainWindow* other = OtherOf(refused.side);
        QLineEdit* box = Box(own, refused.name);
        const QString kept = box->text();
        for (const WindowManagerMove& move : WindowManagerMoves) {
            for (const NextInput& input : NextInputs) {
                SCOPED_TRACE(own->objectName().toStdString() + "." + refused.name + ", " + move.name + ", " +
                             input.name);
                TypeInto(box, refused.typed);
                QPushButton* otherButton = ActingButton(other);
                otherButton->setFocus(Qt::OtherFocusReason); // where the window manager lands the focus
                scripted.dialogs->clear();
                scripted.yields = 0;
                move.make(own, other);
                Settle();
                EXPECT_TRUE(Messages().empty());
                EXPECT_EQ(QApplication::focusWidget(), otherButton);

                input.make(otherButton);
                Settle();
                EXPECT_EQ(Messages(), std::vector<std::string>{refused.message});
                EXPECT_FALSE(own->isMinimized());
                ExpectBackIn(box);
                EXPECT_FALSE(SomethingActed());
                box->setText(kept);
            }
        }
    }
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/window-manager-moves-trend.png")));
}

// The window manager closes the trend window (its close key) with the user in one of its boxes:
// the window is unloaded, its box with it, and the main window it hands the focus to acts at the
// next click.
TEST_F(LeaveOnEveryPathTest, ATrendWindowClosedByTheWindowManagerTakesItsBoxAlong)
{
    TypeInto(trend->txtA, "9");
    scripted.dialogs->clear();
    scripted.yields = 0;
    trend->close();
    ASSERT_TRUE(ActivateWindow(&main));
    Settle();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Trend());

    QTest::mouseClick(main.cmdTune, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(SomethingActed());
}

// A box that passes lets the control act on every path, and an item chosen from a menu acts
// without leaving the box.
TEST_F(LeaveOnEveryPathTest, ABoxThatPassesLetsTheControlActAndAChosenItemLeavesNothing)
{
    TypeInto(main.txtSettlingPercentage, "50");
    scripted.dialogs->clear();
    QMenuBar* bar = main.menuBar();
    QMenu* open = OpenMenu(bar, bar->actions().front()->menu());
    ASSERT_TRUE(open);
    ChooseItem(open, open->actions().front());
    EXPECT_TRUE(Messages().empty()) << "choosing an item leaves no box";
    EXPECT_EQ(QApplication::focusWidget(), main.txtSettlingPercentage);

    main.txtSettlingPercentage->setText("95");
    scripted.yields = 0;
    ClickIntoWindow(trend->cmdPlot, true);
    Settle();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(SomethingActed()) << "the plot runs";
}

} // namespace
