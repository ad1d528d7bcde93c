/*
 * Checks how a tuning result is shown and flagged. ShowInUnits turns a stored TuningResult into
 * Kc, Ti and Td strings for a controller form and chosen units. LimitsReached marks the
 * search-limit boxes a result sits near. The overshoot helpers pick the boxes in use and test the
 * rounded overshoot against its limit, and LargeGainAdviceDue decides when a gain calls for
 * advice.
 */
#include "engine/ResultDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvex {
namespace {

constexpr auto Min = TimeUnits::Minutes;
constexpr auto Rep = TimeUnits::Repeats;
constexpr auto Sec = TimeUnits::Seconds;
constexpr auto Gain = GainUnits::Gain;
constexpr auto PB = GainUnits::PB;

TEST(ResultDisplay, ShowsTheResultInTheCheckedUnits)
{
    const auto ideal = ControllerForm{.algorithm = AlgorithmType::NonInteractive};
    const auto series = ControllerForm{.algorithm = AlgorithmType::Interactive};
    const auto parallel = ControllerForm{.algorithm = AlgorithmType::Parallel};
    const auto parallelIonly = ControllerForm{.algorithm = AlgorithmType::Parallel, .actions = ActionsIncluded::Ionly};
    // The second field marks an unbounded gain; its Kc of 0 is then ignored, and the rows show
    // "maximum" or "minimum" instead.
    const TuningResult maximum{0, true, 0, 0};
    const struct {
        const char* what;
        TuningResult result;
        ControllerForm form;
        ResultUnits units;
        // Traced from the rows: a gain of 2 as a band is 100 / 2 = 50, 4 minutes in repeats is 1 /
        // 4 = 0.25 and 0.5 minutes is 30 seconds. A zero time is "maximum" in repeats but "0" in
        // minutes or seconds. Values keep three significant figures, so 2.34567 shows as "2.35".
        const char *kc, *ti, *td;
    } cases[] = {
        {"minutes", {1.23456, false, 2.34567, 0.345678}, ideal, {Gain, Min, Min}, "1.23", "2.35", "0.346"},
        {"band, repeats, seconds", {2, false, 4, 0.5}, series, {PB, Rep, Sec}, "50", "0.25", "30"},
        {"zero times in repeats", {2, false, 0, 0}, ideal, {Gain, Rep, Rep}, "2", "maximum", "maximum"},
        {"zero times in minutes and seconds", {2, false, 0, 0}, ideal, {Gain, Min, Sec}, "2", "0", "0"},
        {"unbounded gain", maximum, ideal, {Gain, Min, Min}, "maximum", "0", "0"},
        {"unbounded gain as a band", maximum, ideal, {PB, Rep, Rep}, "minimum", "maximum", "maximum"},
        {"zero gain as a band", {0, false, 3, 0}, ideal, {PB, Min, Min}, "maximum", "3", "0"},
        {"parallel minutes", {2, false, 6, 2}, parallel, {Gain, Min, Min}, "2", "3", "4"},
        {"parallel repeats", {2, false, 4, 0.5}, parallel, {Gain, Rep, Rep}, "2", "0.5", "1"},
        {"parallel seconds", {2, false, 6, 2}, parallel, {PB, Sec, Sec}, "50", "180", "240"},
        {"parallel zero times in repeats", {2, false, 0, 0}, parallel, {Gain, Rep, Rep}, "2", "maximum", "maximum"},
        {"parallel unbounded gain", maximum, parallel, {Gain, Min, Rep}, "maximum", "0", "maximum"},
        {"parallel zero gain", {0, false, 3, 0.5}, parallel, {Gain, Min, Min}, "0", "3", "0.5"},
        {"parallel I only", {0, false, 3, 0.01}, parallelIonly, {PB, Min, Min}, "maximum", "3", "0.01"},
        {"parallel I only in seconds", {0.01, false, 3, 0.01}, parallelIonly, {Gain, Sec, Min}, "0.01", "180", "0.01"},
        {"an overflowing conversion", {1e-320, false, 1e-320, 1e308}, ideal, {PB, Rep, Sec}, "maximum", "maximum", "maximum"},
        {"an undefined time is no limit", {2, false, std::nan(""), 0}, ideal, {Gain, Min, Min}, "2", "nan", "0"},
    };
    // For the parallel form Ti is shown as Ti / Kc and Td as Kc × Td before the unit change, so
    // {2, 6, 2} shows 3 and 4 minutes, or 180 and 240 seconds. With a zero gain or integral only,
    // the stored times are shown unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A conversion that leaves the double range, such as 100 / 1e-320 or 1e308 minutes in
        // seconds, is expected as "maximum", and a NaN time as "nan".
        const auto shown = ShowInUnits(c.result, c.form, c.units);
        EXPECT_EQ(shown.Kc, c.kc);
        EXPECT_EQ(shown.Ti, c.ti);
        EXPECT_EQ(shown.Td, c.td);
    }
}

TEST(ResultDisplay, LimitBoxesReachedWithinOnePercent)
{
    // The rows read these as Kc 1 to 100, Ti 0.5 to 50 and Td 0 to 10. A box is marked within a
    // factor of 1.01 of its limit, so 1.01 marks the lower Kc box and 1.0101 does not, while 99 =
    // 0.99 × 100 marks the upper one.
    const SearchLimits limits{1, 100, 0.5, 50, 0, 10};
    const struct {
        const char* what;
        TuningResult result;
        ResultUnits units;
        LimitHighlights marked;
    } cases[] = {
        {"inside", {50, false, 5, 5}, {Gain, Min, Min}, {}},
        {"at 1.01 times the lower limits", {1.01, false, 0.505, 0}, {Gain, Min, Min}, {true, false, true, false, true, false}},
        {"just above them", {1.0101, false, 0.5051, 0.0001}, {Gain, Min, Min}, {}},
        {"at 0.99 times the upper limits", {99, false, 49.5, 9.9}, {Gain, Sec, Min}, {false, true, false, true, false, true}},
        {"band and repeats swap the boxes", {1.01, false, 0.505, 9.9}, {PB, Rep, Rep}, {false, true, false, true, true, false}},
        {"unbounded gain reaches the upper limit", {0, true, 5, 5}, {Gain, Min, Min}, {false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A band or repeats turns the scale over, so a value at its lower limit marks the upper
        // box; seconds swap nothing, and an unbounded gain marks Pmax.
        const auto m = LimitsReached(c.result, limits, c.units);
        EXPECT_EQ(m.Pmin, c.marked.Pmin);
        EXPECT_EQ(m.Pmax, c.marked.Pmax);
        EXPECT_EQ(m.Imin, c.marked.Imin);
        EXPECT_EQ(m.Imax, c.marked.Imax);
        EXPECT_EQ(m.Dmin, c.marked.Dmin);
        EXPECT_EQ(m.Dmax, c.marked.Dmax);
    }
}

TEST(ResultDisplay, OvershootBoxesAndTheirLimits)
{
    const struct {
        ProcessType process;
        DisturbanceType disturbance;
        bool mv, pv;
    } cases[] = {
        {ProcessType::SelfRegulating, DisturbanceType::ChangeSP, true, true},
        {ProcessType::SelfRegulating, DisturbanceType::ChangeLoad, true, false},
        {ProcessType::Integrating, DisturbanceType::ChangeSP, false, true},
        {ProcessType::Integrating, DisturbanceType::ChangeLoad, true, false},
    };
    for (const auto& c : cases) {
        // Only a self-regulating set-point change uses both boxes; a load change uses MV alone,
        // and an integrating set-point change PV alone.
        const auto boxes = OvershootBoxesInUse(c.process, c.disturbance);
        EXPECT_EQ(boxes.MV, c.mv);
        EXPECT_EQ(boxes.PV, c.pv);
    }

    // The limit is compared with the shown (rounded) overshoot.
    EXPECT_EQ(OvershootText(14.996), "15.00");
    // Two decimals make 14.996 read "15.00", reaching a limit typed "15", while 14.99 stays below
    // it.
    EXPECT_TRUE(OvershootLimitReached("15", OvershootText(14.996)));
    EXPECT_TRUE(OvershootLimitReached("15.00", OvershootText(15)));
    EXPECT_FALSE(OvershootLimitReached("15", OvershootText(14.99)));
    EXPECT_TRUE(OvershootLimitReached("", OvershootText(0)));
}

TEST(ResultDisplay, LargeGainAdviceAboveTen)
{
    // Advice needs Kc strictly above 10, and the unbounded row gives none.
    EXPECT_FALSE(LargeGainAdviceDue({10, false, 1, 1}));
    EXPECT_TRUE(LargeGainAdviceDue({10.001, false, 1, 1}));
    EXPECT_FALSE(LargeGainAdviceDue({0, true, 0, 0}));
}

} // namespace
} // namespace morvex
