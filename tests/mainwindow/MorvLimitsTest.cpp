#include "SettingsFixture.h"

#include <optional>

namespace {

using morvex::SearchLimits;

// The handlers to run in order before the box is left, and the SearchLimits member the leave
// should set.
struct StoreRow {
    std::vector<void (Morv::*)()> settings;
    QLineEdit* Morv::*box;
    void (Morv::*leave)();
    const char* text;
    double SearchLimits::*limit;
    double expected;
};

class MorvLimitsTest : public SettingsFixture {};

TEST_F(MorvLimitsTest, ALimitLeftUnderTheOwnMethodIsStoredInGainAndMinutes)
{
    // Worked conversions: PB 20 gives KcMax 100/20 = 5, and PB 200 gives KcMin 0.5. Imin 0 in
    // repeats gives TiMax 1/(0 + 1e-7) = 1e7. 600 s is 10 minutes, and 90 s of Td is 1.5 minutes.
    const StoreRow rows[] = {
        {{}, &Morv::txtPmin, &Morv::txtPmin_LostFocus, "0", &SearchLimits::KcMin, 0},
        {{&Morv::PB_Click}, &Morv::txtPmin, &Morv::txtPmin_LostFocus, "20", &SearchLimits::KcMax, 5},
        {{&Morv::PB_Click}, &Morv::txtPmax, &Morv::txtPmax_LostFocus, "200", &SearchLimits::KcMin, 0.5},
        {{&Morv::TiRepeats_Click}, &Morv::txtImin, &Morv::txtImin_LostFocus, "0", &SearchLimits::TiMax, 1e7},
        {{&Morv::TiSeconds_Click}, &Morv::txtImax, &Morv::txtImax_LostFocus, "600", &SearchLimits::TiMax, 10},
        {{}, &Morv::txtDmin, &Morv::txtDmin_LostFocus, "0", &SearchLimits::TdMin, 0},
        {{&Morv::TdSeconds_Click}, &Morv::txtDmax, &Morv::txtDmax_LostFocus, "90", &SearchLimits::TdMax, 1.5},
        // The parallel form: Ti = Kc·Ti(parallel), Td = Td(parallel)/Kc, at the ends of the gain range.
        {{&Morv::TiSeconds_Click, &Morv::Parallel_Click}, &Morv::txtImax, &Morv::txtImax_LostFocus, "600",
         &SearchLimits::TiMax, 10000},
        {{&Morv::Parallel_Click, &Morv::PB_Click}, &Morv::txtImin, &Morv::txtImin_LostFocus, "2",
         &SearchLimits::TiMin, 0.0002},
        {{&Morv::Parallel_Click, &Morv::TiRepeats_Click}, &Morv::txtImin, &Morv::txtImin_LostFocus, "0.5",
         &SearchLimits::TiMax, 1000 / (0.5 + 1e-7)},
        {{&Morv::Parallel_Click}, &Morv::txtDmax, &Morv::txtDmax_LostFocus, "5", &SearchLimits::TdMax, 50000},
    };
    // Parallel rows scale by the default gain ends 0.0001 and 1000: 10 minutes × 1000 = 10000, 2 ×
    // 0.0001 = 0.0002, and 5 / 0.0001 = 50000.
    for (const StoreRow& row : rows) {
        morvex::ScriptedPlatform platform;
        Morv w(platform.platform());
        for (void (Morv::*setting)() : row.settings)
            (w.*setting)();
        (w.*row.box)->setText(QString::fromUtf8(row.text));
        (w.*row.leave)();
        EXPECT_DOUBLE_EQ(w.SearchLimits.*row.limit, row.expected) << (w.*row.box)->objectName().toStdString();
        // None of these values is refused.
        EXPECT_TRUE(platform.dialogs->shown().empty());
    }
}

struct RefusalRow {
    std::vector<void (Morv::*)()> settings;
    QLineEdit* Morv::*box;
    void (Morv::*leave)();
    const char* text;
    const char* message;
    bool skipFlagsSet; // a zero is refused even when the order test would be skipped
};

TEST_F(MorvLimitsTest, RefusesZeroWhereTheUnitCannotTakeItAndAnInvertedPair)
{
    const RefusalRow rows[] = {
        {{}, &Morv::txtPmax, &Morv::txtPmax_LostFocus, "0", "Maximum Kc must be greater than minimum Kc", false},
        {{&Morv::PB_Click}, &Morv::txtPmin, &Morv::txtPmin_LostFocus, "0", "PB cannot be zero", true},
        {{&Morv::PB_Click}, &Morv::txtPmin, &Morv::txtPmin_LostFocus, "2000000",
         "Minimum PB must be less than maximum PB", false},
        {{}, &Morv::txtImin, &Morv::txtImin_LostFocus, "0", "Ti cannot be zero minutes", true},
        {{&Morv::TiSeconds_Click}, &Morv::txtImax, &Morv::txtImax_LostFocus, "0", "Ti cannot be zero seconds", true},
        {{&Morv::TdRepeats_Click}, &Morv::txtDmax, &Morv::txtDmax_LostFocus, "0", "Td cannot be zero repeats/minute", true},
        {{}, &Morv::txtDmin, &Morv::txtDmin_LostFocus, "100", "Minimum Td must be less than maximum Td", false},
        {{}, &Morv::txtImax, &Morv::txtImax_LostFocus, "0.001", "Maximum Ti must be greater than minimum Ti", false},
    };
    for (const RefusalRow& row : rows) {
        morvex::ScriptedPlatform platform;
        Morv w(platform.platform());
        for (void (Morv::*setting)() : row.settings)
            (w.*setting)();
        // Snapshot taken after the settings, so any change made by the refused leave shows.
        const SearchLimits before = w.SearchLimits;
        // All skip flags set in the zero rows show that the zero test runs regardless of them.
        w.LimitOrderSkipFlags.fill(row.skipFlagsSet);
        (w.*row.box)->setText(QString::fromUtf8(row.text));
        (w.*row.leave)();
        // Exactly one refusal per row, whose text must match the row's message.
        ASSERT_EQ(platform.dialogs->shown().size(), 1U) << row.message;
        EXPECT_EQ(platform.dialogs->shown()[0].text.toStdString(), row.message);
        EXPECT_EQ(w.SearchLimits.KcMin, before.KcMin);
        EXPECT_EQ(w.SearchLimits.TiMax, before.TiMax);
        EXPECT_EQ(w.SearchLimits.TdMin, before.TdMin);
    }
}

TEST_F(MorvLimitsTest, UnderAPublishedMethodLeavingALimitBoxDoesNothing)
{
    // CohenCoon is a published method: even zeros in the limit boxes bring no message, and KcMax
    // stays at its default 1000.
    window.CohenCoon_Click();
    window.txtPmax->setText(QStringLiteral("0"));
    window.txtPmax_LostFocus();
    window.txtImin->setText(QStringLiteral("0"));
    window.txtImin_LostFocus();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(window.SearchLimits.KcMax, 1000);
}

// Leaving the minimum box with a value above the maximum, into the maximum box: one refusal, and
// the maximum box, entered while the pair was inverted, lets its own leave pass.
TEST_F(MorvLimitsTest, AnInvertedPairIsRefusedOnceWhenTheFocusMovesWithinIt)
{
    ShowWindow();
    TabInto(window.txtPmin);
    window.txtPmin->setText(QStringLiteral("5000"));
    TabInto(window.txtPmax);
    // The focus goes back to the minimum box, and KcMin keeps its default instead of taking 5000.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Minimum Kc must be less than maximum Kc"});
    EXPECT_EQ(QApplication::focusWidget(), window.txtPmin);
    EXPECT_EQ(window.SearchLimits.KcMin, 0.0001);

    // Entered while inverted, with nothing typed: its leave stores and shows nothing.
    TabInto(window.txtPmax);
    // Still one message: entering Pmax while the pair was inverted and leaving it untouched raises
    // nothing.
    EXPECT_EQ(Messages().size(), 1U);
    TabInto(window.txtImin);
    EXPECT_EQ(Messages().size(), 1U);
    EXPECT_EQ(window.SearchLimits.KcMax, 1000);

    // A key typed into it first makes its leave test and store as usual.
    TabInto(window.txtPmax);
    // A typed key marks the box as edited, so its next leave is tested and refused.
    QTest::keyClicks(window.txtPmax, "0");
    TabInto(window.txtImin);
    EXPECT_EQ(Messages().back(), "Maximum Kc must be greater than minimum Kc");
    EXPECT_EQ(QApplication::focusWidget(), window.txtPmax);
}

} // namespace
