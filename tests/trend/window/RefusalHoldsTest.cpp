// A refusal holds whatever the window system does meanwhile: the window manager answers the click
// that left the box in its own time, a window asks for a context menu after the press of a
// right-click, and a menu's letter reaches the menu bar as a shortcut before any key does. The
// message opens once, over the box's window, and once it is answered the user is in the box, its
// whole text selected, so that the keys he types next replace the refused value.
#include "TrendFixture.h"

#include "platform/AnsweredDialogs.h"
#include "platform/UserMoves.h"

#include <QMenuBar>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace morvex;
using namespace morvex::testing;

namespace {

// Keys as the display delivers them: to the window the window system has made active.
void TypeIntoActiveWindow(const char* typed)
{
    for (const char* key = typed; *key; ++key)
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), *key);
}

class RefusalHoldsTest : public TrendFixture {
protected:
    void SetUp() override
    {
        trend = ShowTunedTrend();
        ASSERT_TRUE(trend);
        trend->txtEndTime->setText(QStringLiteral("121.5"));
        scripted.dialogs->whileShown = [this](const Message&) {
            menuWhileShown = QApplication::activePopupWidget();
            if (answerWhileShown)
                answerWhileShown();
        };
    }

    // The user clicks into the box and types over its text; he is still in the box.
    void TypeInto(QLineEdit* box, const char* typed)
    {
        ASSERT_TRUE(ActivateWindow(box->window()));
        TypeOver(box, typed);
        ASSERT_EQ(QApplication::focusWidget(), box);
        scripted.dialogs->clear();
    }

    // The message opened once, over the box's window, with no menu open; now the user is in the box
    // with its text selected, and what he types goes there.
    void ExpectBackIn(QLineEdit* box, const char* message)
    {
        ASSERT_EQ(Messages(), std::vector<std::string>{message});
        EXPECT_EQ(scripted.dialogs->shown().front().over, box->window());
        EXPECT_FALSE(menuWhileShown) << "a menu was open under the message";
        EXPECT_FALSE(QApplication::activePopupWidget()) << "a menu is open";
        EXPECT_EQ(QApplication::activeWindow(), box->window());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), box->text());
        TypeIntoActiveWindow("2000");
        Settle();
        EXPECT_EQ(Text(box), "2000");
        EXPECT_EQ(Messages().size(), 1U) << "shown once";
    }

    MorvTrnd* trend = nullptr;
    QWidget* menuWhileShown = nullptr;
    std::function<void()> answerWhileShown; // the window manager's move while the message is up
};

// A click on the other window: on its button or its first menu title, with the window activated
// before the press reaches the program or after.
struct OtherWindowClick {
    const char* name;
    bool activatedFirst;
    std::function<QWidget*(QMainWindow* other, QPoint& at)> target;
};

QPushButton* ActingButton(QMainWindow* window)
{
    if (auto* trend = qobject_cast<MorvTrnd*>(window))
        return trend->cmdPlot;
    return static_cast<Morv*>(window)->cmdTune;
}

QWidget* FirstMenuTitle(QMainWindow* window, QPoint& at)
{
    QMenuBar* bar = window->menuBar();
    at = bar->actionGeometry(bar->actions().front()).center();
    return bar;
}

const OtherWindowClick Clicks[] = {
    {"the button, activated first", true, [](QMainWindow* other, QPoint&) { return ActingButton(other); }},
    {"the button, the press first", false, [](QMainWindow* other, QPoint&) { return ActingButton(other); }},
    {"the menu title, activated first", true, FirstMenuTitle},
    {"the menu title, the press first", false, FirstMenuTitle},
};

// When the window manager activates the clicked window: once the program has activated the box's
// window for the refusal and before its message opens, or while the message is up.
enum class Answer { BeforeTheMessage, WhileTheMessageIsUp };

TEST_F(RefusalHoldsTest, TheUserIsBackInTheRefusedBoxWhateverTheWindowManagerDoesWithTheClick)
{
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* message;
        QMainWindow* other;
    } refusals[] = {
        {main.txtPmax, "0", "Maximum Kc must be greater than minimum Kc", trend},
        {trend->txtEndTime, "0", "End time must be after start", &main},
    };
    for (const auto& refusal : refusals) {
        const QString kept = refusal.box->text();
        for (const OtherWindowClick& click : Clicks) {
            for (const Answer answer : {Answer::BeforeTheMessage, Answer::WhileTheMessageIsUp}) {
                // With the press first, the program has no window to activate before its message.
                if (answer == Answer::BeforeTheMessage && !click.activatedFirst)
                    continue;
                SCOPED_TRACE(refusal.box->window()->objectName().toStdString() + "." +
                             refusal.box->objectName().toStdString() + ", " + click.name +
                             (answer == Answer::BeforeTheMessage ? ", answered before the message"
                                                                 : ", answered while it is up"));
                TypeInto(refusal.box, refusal.typed);
                QPoint at;
                QWidget* target = click.target(refusal.other, at);
                if (click.activatedFirst) {
                    ASSERT_TRUE(ActivateWindow(refusal.other));
                }
                QMetaObject::Connection late;
                if (answer == Answer::BeforeTheMessage) {
                    late = QObject::connect(qApp, &QApplication::focusChanged, [&] {
                        if (QApplication::activeWindow() == refusal.box->window() && Messages().empty())
                            refusal.other->activateWindow();
                    });
                } else {
                    answerWhileShown = [&] { ASSERT_TRUE(ActivateWindow(refusal.other)); };
                }
                QTest::mouseClick(target, Qt::LeftButton, {}, at.isNull() ? target->rect().center() : at);
                Settle();
                QObject::disconnect(late);
                answerWhileShown = nullptr;
                ExpectBackIn(refusal.box, refusal.message);
                EXPECT_TRUE(refusal.box->window()->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/refusal-holds-") +
                                                               refusal.box->window()->objectName() + ".png"));
                refusal.box->setText(kept);
            }
        }
    }
}

// The value passes as the user leaves the box for the other window, and the button of the box's own
// window refuses it: "Tune controller" a model with no gain, "Plot" a loop with no lag. The click
// reaches the window before or after the window system activates it, and while the message is up
// the window manager activates the other window.
TEST_F(RefusalHoldsTest, AButtonsRefusalLeavesTheUserInTheBoxWhateverTheWindowManagerDoes)
{
    const struct {
        QLineEdit* box;
        QPushButton* button;
        const char* message;
    } refusals[] = {
        {main.txtKp, main.cmdTune, "Process gain cannot be zero."},
        {trend->txtTau, trend->cmdPlot, "Lag cannot be zero."},
    };
    for (const auto& refusal : refusals) {
        QWidget* own = refusal.box->window();
        QWidget* other = own == &main ? static_cast<QWidget*>(trend) : &main;
        const QString kept = refusal.box->text();
        for (const bool activatedFirst : {true, false}) {
            SCOPED_TRACE(refusal.button->objectName().toStdString() +
                         (activatedFirst ? ", activated first" : ", the press first"));
            TypeInto(refusal.box, "0");
            ASSERT_TRUE(ActivateWindow(other));
            answerWhileShown = [other] { ASSERT_TRUE(ActivateWindow(other)); };
            ClickIntoWindow(refusal.button, activatedFirst);
            Settle();
            answerWhileShown = nullptr;
            ExpectBackIn(refusal.box, refusal.message);
            refusal.box->setText(kept);
        }
    }
}

// A right-click through its window, which asks for the context menu after delivering the press.
void RightClick(QWidget* control)
{
    QTest::mouseClick(control->window()->windowHandle(), Qt::RightButton, {},
                      control->mapTo(control->window(), control->rect().center()));
    Settle();
}

TEST_F(RefusalHoldsTest, ARefusedRightClickOpensNoMenu)
{
    const struct {
        const char* name;
        QLineEdit* clicked;
        bool activatedFirst;
    } clicks[] = {
        {"trend theta, the press first", trend->txtTheta, false},
        {"trend theta, activated first", trend->txtTheta, true},
        {"main theta", main.txtTheta, false},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.name);
        TypeInto(main.txtPmax, "0");
        if (click.activatedFirst) {
            ASSERT_TRUE(ActivateWindow(click.clicked->window()));
        }
        RightClick(click.clicked);
        ExpectBackIn(main.txtPmax, "Maximum Kc must be greater than minimum Kc");

        ASSERT_TRUE(ActivateWindow(click.clicked->window()));
        RightClick(click.clicked);
        EXPECT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget())) << "a later right-click opens the menu";
        EscapeMenu();
        EXPECT_EQ(Messages().size(), 1U);
    }
}

// The user holds Alt in the box and clicks the trend window with it, which the window manager takes
// for its own and activates the window; D, still with Alt, is Disturbance's letter there.
TEST_F(RefusalHoldsTest, ARefusalWithAMenuOpenClosesItFirst)
{
    TypeInto(main.txtImax, "0");
    QTest::keyPress(main.txtImax, Qt::Key_Alt);
    ASSERT_TRUE(ActivateWindow(trend));
    PressWithAltHeld(Qt::Key_D, "d");
    ReleaseWithAltHeld(Qt::Key_D, "d");
    QTest::keyRelease(KeyReceiver(), Qt::Key_Alt);
    Settle();
    if (QWidget* open = QApplication::activePopupWidget()) {
        QTest::keyClick(open, Qt::Key_Down);
        Settle();
    }
    ExpectBackIn(main.txtImax, "Ti cannot be zero minutes");
    EXPECT_TRUE(main.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/refusal-menu-closed-main.png")));
}

// The trend window, activated as the user clicks its "Plot", is activated once more by the window
// manager after the program has brought the main window back for the refusal.
TEST(RefusalHoldsRealMessageBox, TheMessageOpensOverTheBoxsWindowWhicheverWindowIsActive)
{
    auto dialogs = std::make_shared<AnsweredDialogs>();
    ScriptedPlatform scripted;
    Morv main{WithDialogs(scripted, dialogs)};
    MorvTrnd* trend = ShowTrendCopiedFrom(main);
    ASSERT_TRUE(trend);

    ASSERT_TRUE(ActivateWindow(&main));
    TypeOver(main.txtPmax, "0");
    ASSERT_TRUE(ActivateWindow(trend));
    const QMetaObject::Connection late = QObject::connect(qApp, &QApplication::focusChanged, [&] {
        if (QApplication::activeWindow() == &main && dialogs->openedOver.empty())
            trend->activateWindow();
    });
    QTest::mouseClick(trend->cmdPlot, Qt::LeftButton);
    Settle();
    QObject::disconnect(late);

    EXPECT_EQ(dialogs->openedOver, std::vector<QWidget*>{&main});
    EXPECT_EQ(scripted.yields, 0) << "no plot starts";
    ASSERT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(QApplication::focusWidget(), main.txtPmax);
    TypeIntoActiveWindow("2000");
    EXPECT_EQ(Text(main.txtPmax), "2000");
}

} // namespace
