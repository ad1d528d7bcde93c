// The own method searches within the limits the limit boxes show when "Tune controller" is clicked,
// whichever settings item or leave last wrote the boxes; limits that no tuning can meet are
// refused as on leaving a box, and nothing is tuned.
#include "SettingsFixture.h"

#include "platform/UserMoves.h"

#include <QPushButton>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using morvex::BackColor;
using morvex::SearchLimits;
using morvex::testing::ActivateWindow;
using morvex::testing::ChooseFromMenuBar;
using morvex::testing::Settle;
using morvex::testing::TabOn;
using morvex::testing::TypeOver;

// The moves of a user in one main window: typing into a box, Tab, a menu item, a button.
struct User {
    Morv& window;

    // The click into the box activates its window, as a window system does.
    void TypeInto(QLineEdit* box, const char* typed) const
    {
        ASSERT_TRUE(ActivateWindow(box->window()));
        TypeOver(box, typed);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }

    void PressTab() const { TabOn(QApplication::focusWidget()); }

    void Choose(const MenuItem& item) const { ASSERT_TRUE(ChooseFromMenuBar(window.menuBar(), item.action())); }

    // A limit typed and left, then the own method chosen again by way of another method, which
    // puts the kept limits back into the boxes.
    void TypeThenChooseOwnMethodAgain(QLineEdit* box, const char* typed) const
    {
        TypeInto(box, typed);
        PressTab();
        Choose(window.CohenCoon);
        Choose(window.Vossmere);
    }

    void ClickTune() const
    {
        QTest::mouseClick(window.cmdTune, Qt::LeftButton);
        Settle();
    }
};

void EnterModel(Morv& window, const char* kp, const char* theta, const char* tau, const char* ts)
{
    window.txtKp->setText(kp);
    window.txtTheta->setText(theta);
    window.txtTau->setText(tau);
    window.txtTs->setText(ts);
}

class SearchLimitsAtTuneTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        ShowWindow();
        EnterModel(window, "1", "1", "5", "1");
    }

    void Shoot(const char* name)
    {
        EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/") + QString::fromLatin1(name) + ".png"));
    }

    // Two clicks on "Tune controller" over a pair that no tuning can meet: a refusal each time,
    // the box back in use with its whole text selected, and no search.
    void ExpectRefusedTwice(QLineEdit* box, const std::string& message)
    {
        user.ClickTune();
        user.ClickTune();
        EXPECT_EQ(Messages(), (std::vector<std::string>{message, message}));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(scripted.yields, 0) << "no search ran";
        EXPECT_TRUE(window.txtKc->text().isEmpty());
    }

    User user{window};
};

// A refusal puts the focus back into the box while its pair is inverted, which lets the box's next
// leave pass untested; the second click must still find the pair refused.
TEST_F(SearchLimitsAtTuneTest, ARefusedLimitIsRefusedAgainOnTheNextClick)
{
    user.TypeInto(window.txtPmin, "5000");
    ExpectRefusedTwice(window.txtPmin, "Minimum Kc must be less than maximum Kc");
    Shoot("limits-refused-twice");
}

// A unit item converts a limit typed but not yet left, inverted pair and all.
TEST_F(SearchLimitsAtTuneTest, AnInvertedPairThatAUnitItemConvertedIsRefused)
{
    EnterModel(window, "1", "1", "10", "1");
    user.TypeInto(window.txtPmin, "5000");
    user.Choose(window.PB);
    ASSERT_EQ(Text(window.txtPmin), "0.1");
    ASSERT_EQ(Text(window.txtPmax), "0.02");
    scripted.dialogs->clear();
    ExpectRefusedTwice(window.txtPmin, "Minimum PB must be less than maximum PB");
    Shoot("limits-converted-refused");
}

// The box of an inverted pair that the user was last in is the one refused, as its leave refused it.
TEST_F(SearchLimitsAtTuneTest, ALimitRefusedOnLeavingIsTheOneRefusedAtTune)
{
    user.TypeInto(window.txtPmax, "0.00001");
    user.PressTab();
    ASSERT_EQ(Messages(), (std::vector<std::string>{"Maximum Kc must be greater than minimum Kc"}));
    ASSERT_EQ(QApplication::focusWidget(), window.txtPmax);
    scripted.dialogs->clear();
    ExpectRefusedTwice(window.txtPmax, "Maximum Kc must be greater than minimum Kc");
}

struct KeptLimitCase {
    const char* kp;
    QLineEdit* Morv::*box;
    const char* typed;
    const char* kept; // what the box shows once the own method is chosen again
    const char* kc;
    const char* ti;
    const char* td;
};

// Choosing the own method again shows the kept limits; the search must use them, not the limit
// typed before, and paint no box as reached that the result does not reach.
TEST_F(SearchLimitsAtTuneTest, TheOwnMethodChosenAgainSearchesTheKeptLimitsItShows)
{
    const KeptLimitCase cases[] = {
        {"1", &Morv::txtPmax, "2", "1000", "3.6", "4.56", "0.867"},
        {"1", &Morv::txtDmin, "0.9", "0", "3.6", "4.56", "0.867"},
        {"10", &Morv::txtPmin, "0.5", "0.0001", "0.36", "4.56", "0.867"},
    };
    for (const KeptLimitCase& c : cases) {
        QLineEdit* box = window.*c.box;
        SCOPED_TRACE(box->objectName().toStdString() + " " + c.typed);
        EnterModel(window, c.kp, "1", "5", "1");
        user.TypeThenChooseOwnMethodAgain(box, c.typed);
        ASSERT_EQ(Text(box), c.kept);
        user.ClickTune();
        EXPECT_EQ(Text(window.txtKc), c.kc);
        EXPECT_EQ(Text(window.txtTi), c.ti);
        EXPECT_EQ(Text(window.txtTd), c.td);
        for (QLineEdit* limit : {window.txtPmin, window.txtPmax, window.txtImin, window.txtImax, window.txtDmin,
                                 window.txtDmax})
            EXPECT_EQ(BackColor(limit), morvex::Colour::White) << limit->objectName().toStdString();
    }
    Shoot("limits-kept-searched");
}

struct Writer {
    const char* name;
    std::function<void(const User&)> write;
    // KcMin, KcMax, TiMin, TiMax, TdMin, TdMax; a pair out of use is not searched and not checked.
    std::array<double, 6> searched;
};

constexpr double Unchecked = std::numeric_limits<double>::quiet_NaN();
constexpr double R = morvex::RepeatsOffset;

// Each writer of the limit boxes or of the limits, as a user reaches it, and the limits the next
// search must use: those the boxes then show, by the store rule of a box left.
const Writer Writers[] = {
    {"start-up", [](const User&) {}, {0.0001, 1000, 0.001, 1000, 0, 100}},
    {"a box left by Tab",
     [](const User& u) {
         u.TypeInto(u.window.txtPmax, "2");
         u.PressTab();
     },
     {0.0001, 2, 0.001, 1000, 0, 100}},
    {"a box left for Tune controller", [](const User& u) { u.TypeInto(u.window.txtDmax, "3"); },
     {0.0001, 1000, 0.001, 1000, 0, 3}},
    {"proportional band over a typed maximum",
     [](const User& u) {
         u.TypeInto(u.window.txtPmax, "2");
         u.Choose(u.window.PB);
     },
     {0.0001, 2, 0.001, 1000, 0, 100}},
    {"repeats per minute", [](const User& u) { u.Choose(u.window.TiRepeats); },
     {0.0001, 1000, 1 / (1000 + R), 1 / (0.001 + R), 0, 100}},
    {"seconds", [](const User& u) { u.Choose(u.window.TdSeconds); }, {0.0001, 1000, 0.001, 1000, 0, 100}},
    {"PI", [](const User& u) { u.Choose(u.window.PI); }, {0.0001, 1000, 0.001, 1000, Unchecked, Unchecked}},
    {"I only after a typed Ti maximum",
     [](const User& u) {
         u.TypeInto(u.window.txtImax, "7");
         u.PressTab();
         u.Choose(u.window.Ionly);
     },
     {Unchecked, Unchecked, 0.001, 1000, Unchecked, Unchecked}},
    {"PID after PI, with a D limit typed before",
     [](const User& u) {
         u.TypeInto(u.window.txtDmax, "3");
         u.PressTab();
         u.Choose(u.window.PI);
         u.Choose(u.window.PID);
     },
     {0.0001, 1000, 0.001, 1000, 0, 100}},
    // Ti = Kc·Ti(parallel) and Td = Td(parallel)/Kc at the ends of the gain range.
    {"parallel", [](const User& u) { u.Choose(u.window.Parallel); },
     {0.0001, 1000, 0.0001 * 0.001, 1000 * 1000, 0, 100 / 0.0001}},
    {"parallel with a typed gain range",
     [](const User& u) {
         u.Choose(u.window.Parallel);
         u.TypeInto(u.window.txtPmin, "0.5");
         u.PressTab();
         u.TypeInto(u.window.txtPmax, "4");
     },
     {0.5, 4, 0.5 * 0.001, 4 * 1000, 0, 100 / 0.5}},
    {"parallel down to a gain of 0",
     [](const User& u) {
         u.Choose(u.window.Parallel);
         u.TypeInto(u.window.txtPmin, "0");
     },
     {0, 1000, 0, 1000 * 1000, 0, std::numeric_limits<double>::infinity()}},
    {"parallel with proportional band and repeats per minute",
     [](const User& u) {
         u.Choose(u.window.Parallel);
         u.Choose(u.window.PB);
         u.Choose(u.window.TiRepeats);
     },
     {0.0001, 1000, 0.0001 / (1000 + R), 1000 / (0.001 + R), 0, 100 / 0.0001}},
    {"ideal after parallel",
     [](const User& u) {
         u.Choose(u.window.Parallel);
         u.Choose(u.window.NonInteractive);
     },
     {0.0001, 1000, 0.001, 1000, 0, 100}},
    {"the own method chosen again",
     [](const User& u) { u.TypeThenChooseOwnMethodAgain(u.window.txtPmax, "2"); },
     {0.0001, 1000, 0.001, 1000, 0, 100}},
    {"the own method chosen again over a typed D minimum",
     [](const User& u) { u.TypeThenChooseOwnMethodAgain(u.window.txtDmin, "0.9"); },
     {0.0001, 1000, 0.001, 1000, 0, 100}},
    {"a preset in band and seconds over a typed maximum",
     [](const User& u) {
         u.TypeInto(u.window.txtPmax, "2");
         u.Choose(u.window.Eurotherm);
     },
     {0.0001, 2, 0.001, 1000, 0, 100}},
};

TEST(SearchLimitsAtTune, EveryWriterOfTheLimitsIsFollowedByASearchWithinWhatTheBoxesShow)
{
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        morvex::ScriptedPlatform scripted;
        Morv w{scripted.platform()};
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EnterModel(w, "1", "1", "5", "1");
        w.txtMaxIterations->setText("5");

        const User user{w};
        writer.write(user);
        Settle();
        user.ClickTune();
        EXPECT_GT(scripted.yields, 0) << "the search ran";
        const double SearchLimits::*limits[] = {&SearchLimits::KcMin, &SearchLimits::KcMax, &SearchLimits::TiMin,
                                                &SearchLimits::TiMax, &SearchLimits::TdMin, &SearchLimits::TdMax};
        for (std::size_t i = 0; i < 6; ++i) {
            if (!std::isnan(writer.searched[i])) {
                EXPECT_DOUBLE_EQ(w.SearchLimits.*limits[i], writer.searched[i]) << "limit " << i;
            }
        }
    }
}

} // namespace
