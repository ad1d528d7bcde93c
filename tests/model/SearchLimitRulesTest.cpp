/*
 * Checks how typed limit boxes become SearchLimits. StoreLimit converts one box from band, seconds
 * or repeats into gain and minutes and, for a parallel form, through the gain range into ideal
 * times. StoreParallelTimes and StorePair convert whole ranges, and LimitZeroRefusal and
 * LimitOrderRefusal return the messages for entries that cannot be used. Member pointers let each
 * table row name the one field it expects to change, and the loop compares all six fields against
 * a default SearchLimits.
 */
#include "model/SearchLimitRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using morvex::BoundPair;
using morvex::GainUnits;
using morvex::LimitBox;
using morvex::ResultUnits;
using morvex::SearchLimits;
using morvex::TimeUnits;

namespace {

constexpr ResultUnits Defaults{};
constexpr ResultUnits InBand{GainUnits::PB, TimeUnits::Minutes, TimeUnits::Minutes};
constexpr ResultUnits InSeconds{GainUnits::Gain, TimeUnits::Seconds, TimeUnits::Seconds};
constexpr ResultUnits InRepeats{GainUnits::Gain, TimeUnits::Repeats, TimeUnits::Repeats};

// Pointers to members let a table row pick the field it expects StoreLimit to write.
double SearchLimits::*const KcMin = &SearchLimits::KcMin;
double SearchLimits::*const KcMax = &SearchLimits::KcMax;
double SearchLimits::*const TiMin = &SearchLimits::TiMin;
double SearchLimits::*const TiMax = &SearchLimits::TiMax;
double SearchLimits::*const TdMin = &SearchLimits::TdMin;
double SearchLimits::*const TdMax = &SearchLimits::TdMax;

struct Store {
    LimitBox box;
    ResultUnits units;
    bool parallel;
    BoundPair gain;
    double value;
    double SearchLimits::*limit;
    double expected;
};

TEST(SearchLimitRules, StoresTheLimitThatTheBoxMeans)
{
    const BoundPair gain{0.5, 2};
    // Band and repeats invert a value and swap its end, so PB 20 sets KcMax to 100/20 = 5.
    // Parallel times scale by the gain range: TiMin by its low end (3 * 0.5 = 1.5), TiMax by its
    // high end (10 * 2 = 20), TdMin over the high end (3/2 = 1.5) and TdMax over the low end
    // (3/0.5 = 6).
    const Store cases[] = {
        {LimitBox::Pmin, Defaults, false, gain, 0, KcMin, 0},
        {LimitBox::Pmax, Defaults, true, gain, 40, KcMax, 40},
        {LimitBox::Pmin, InBand, false, gain, 20, KcMax, 5},
        {LimitBox::Pmax, InBand, false, gain, 200, KcMin, 0.5},
        {LimitBox::Imin, Defaults, false, gain, 3, TiMin, 3},
        {LimitBox::Imin, InRepeats, false, gain, 0, TiMax, 1e7},
        {LimitBox::Imax, InRepeats, false, gain, 4, TiMin, 1 / (4 + 1e-7)},
        {LimitBox::Imax, InSeconds, false, gain, 600, TiMax, 10},
        {LimitBox::Imax, InSeconds, true, gain, 600, TiMax, 20},
        {LimitBox::Imin, Defaults, true, gain, 3, TiMin, 1.5},
        {LimitBox::Dmin, Defaults, false, gain, 0, TdMin, 0},
        {LimitBox::Dmin, Defaults, true, gain, 3, TdMin, 1.5},
        {LimitBox::Dmax, Defaults, true, gain, 3, TdMax, 6},
        {LimitBox::Dmax, InSeconds, false, gain, 90, TdMax, 1.5},
        {LimitBox::Dmin, InRepeats, false, gain, 0.5, TdMax, 1 / (0.5 + 1e-7)},
        {LimitBox::Dmin, InRepeats, true, gain, 0.5, TdMax, 1 / (0.5 + 1e-7) / 0.5},
        {LimitBox::Imin, InRepeats, true, gain, 0.5, TiMax, 1 / (0.5 + 1e-7) * 2},
    };
    for (const Store& c : cases) {
        SearchLimits limits;
        SearchLimits expected;
        // Only the row's field differs from the defaults in expected, so a store that touches any
        // other field fails one of the six checks.
        expected.*c.limit = c.expected;
        morvex::StoreLimit(limits, c.box, c.value, c.units, c.parallel, c.gain);
        const std::string row = "box " + std::to_string(static_cast<int>(c.box)) + " value " + std::to_string(c.value);
        EXPECT_DOUBLE_EQ(limits.KcMin, expected.KcMin) << row;
        EXPECT_DOUBLE_EQ(limits.KcMax, expected.KcMax) << row;
        EXPECT_DOUBLE_EQ(limits.TiMin, expected.TiMin) << row;
        EXPECT_DOUBLE_EQ(limits.TiMax, expected.TiMax) << row;
        EXPECT_DOUBLE_EQ(limits.TdMin, expected.TdMin) << row;
        EXPECT_DOUBLE_EQ(limits.TdMax, expected.TdMax) << row;
    }
}

// A gain range down to 0 leaves Td = Td(parallel)/Kc without bound; a range with no gain at all
// stores nothing.
TEST(SearchLimitRules, ParallelTdOverAGainOf0IsUnboundedAndWithoutAGainIsKept)
{
    SearchLimits limits;
    // Dividing 5 by a gain low end of 0 gives infinity, while 0 over the same range stores 0.
    morvex::StoreLimit(limits, LimitBox::Dmax, 5, Defaults, true, {0, 2});
    EXPECT_EQ(limits.TdMax, std::numeric_limits<double>::infinity());
    morvex::StoreLimit(limits, LimitBox::Dmax, 0, Defaults, true, {0, 2});
    EXPECT_EQ(limits.TdMax, 0);
    // Neither store has the gain end it would need, so TdMin and KcMax keep the values they
    // already had.
    morvex::StoreLimit(limits, LimitBox::Dmin, 5, Defaults, true, {0.5, std::nullopt});
    morvex::StoreLimit(limits, LimitBox::Pmin, 0, InBand, false, {});
    EXPECT_EQ(limits.TdMin, 0);
    EXPECT_EQ(limits.KcMax, 1000);
}

// A parallel-form limit means the same whatever unit it is typed in: 10 minutes typed as minutes,
// seconds or repeats per minute, and gains typed as gain or band, give the same limits.
TEST(SearchLimitRules, ParallelLimitsDoNotDependOnTheUnitTheyAreTypedIn)
{
    const ResultUnits units[] = {Defaults, InBand, InSeconds, InRepeats};
    const LimitBox timeBoxes[] = {LimitBox::Imin, LimitBox::Imax, LimitBox::Dmin, LimitBox::Dmax};
    const morvex::ValuePair gainInGain{0.5, 2};
    for (LimitBox box : timeBoxes) {
        const morvex::LimitColumn column = morvex::ColumnOf(box);
        SearchLimits inMinutes;
        morvex::StoreLimit(inMinutes, box, 10, Defaults, true,
                           morvex::PairLimits(morvex::LimitColumn::Proportional, Defaults, gainInGain, 0));
        for (const ResultUnits& typed : units) {
            const morvex::DisplayUnit unit = morvex::ColumnUnit(column, typed);
            const double shown = *morvex::ShownValue(unit, 10);
            // A range typed as band lists 100/hi before 100/lo, so converting it back gives the
            // same gains of 0.5 to 2.
            const morvex::ValuePair gainShown =
                typed.gain == GainUnits::PB ? morvex::ValuePair{100 / gainInGain.hi, 100 / gainInGain.lo} : gainInGain;
            // In repeats per minute the other box of the pair holds this end of the range.
            const LimitBox typedBox =
                morvex::Inverts(unit) ? static_cast<LimitBox>(static_cast<int>(box) ^ 1) : box;
            SearchLimits limits;
            morvex::StoreLimit(limits, typedBox, shown, typed, true,
                               morvex::PairLimits(morvex::LimitColumn::Proportional, typed, gainShown, 0));
            const std::string row = "box " + std::to_string(static_cast<int>(box)) + " unit "
                                    + std::to_string(static_cast<int>(unit));
            // The 1e-3 tolerance absorbs the small shift that StoreLimit's repeats offset adds to
            // inverted values.
            EXPECT_NEAR(limits.TiMin, inMinutes.TiMin, 1e-3) << row;
            EXPECT_NEAR(limits.TiMax, inMinutes.TiMax, 1e-3) << row;
            EXPECT_NEAR(limits.TdMin, inMinutes.TdMin, 1e-3) << row;
            EXPECT_NEAR(limits.TdMax, inMinutes.TdMax, 1e-3) << row;
        }
    }
}

TEST(SearchLimitRules, ParallelSettingTurnsTypedLimitsIntoIdealOnes)
{
    SearchLimits limits;
    // Ti limits multiply by the matching gain end, 0.001 * 0.0001 = 1e-7 and 1000 * 1000 = 1e6,
    // while Td limits divide by the opposite end, 0/1000 = 0 and 100/0.0001 = 1e6.
    morvex::StoreParallelTimes(limits, {0.0001, 1000}, {0.001, 1000}, {0, 100});
    EXPECT_DOUBLE_EQ(limits.TiMin, 0.0000001);
    EXPECT_DOUBLE_EQ(limits.TiMax, 1000000);
    EXPECT_DOUBLE_EQ(limits.TdMin, 0);
    EXPECT_DOUBLE_EQ(limits.TdMax, 1000000);
    EXPECT_EQ(limits.KcMin, 0.0001);

    SearchLimits rounded;
    // Ideal Td limits are rounded to three decimals, so 1/7 becomes 0.143 and 1/3 becomes 0.333.
    morvex::StoreParallelTimes(rounded, {3, 7}, {1, 1}, {1, 1});
    EXPECT_DOUBLE_EQ(rounded.TdMin, 0.143);
    EXPECT_DOUBLE_EQ(rounded.TdMax, 0.333);

    SearchLimits noGain;
    // A gain range with no high end leaves TiMax at its default, and a low end of 0 sends TdMax to
    // infinity.
    morvex::StoreParallelTimes(noGain, {0, std::nullopt}, {2, 3}, {2, 3});
    EXPECT_DOUBLE_EQ(noGain.TiMin, 0);
    EXPECT_EQ(noGain.TiMax, 1000);
    EXPECT_EQ(noGain.TdMin, 0);
    EXPECT_EQ(noGain.TdMax, std::numeric_limits<double>::infinity());
}

TEST(SearchLimitRules, StoresAPairWithOrWithoutTheRepeatsOffset)
{
    SearchLimits limits;
    // With RepeatsOffset, 1e-7 is added before inverting; passing 0 instead turns 0.001 repeats
    // into exactly 1000 minutes.
    morvex::StorePair(limits, morvex::LimitColumn::Integral, InRepeats, {0.001, 1000}, morvex::RepeatsOffset);
    EXPECT_DOUBLE_EQ(limits.TiMax, 1 / (0.001 + 0.0000001));
    morvex::StorePair(limits, morvex::LimitColumn::Integral, InRepeats, {0.001, 1000}, 0);
    EXPECT_DOUBLE_EQ(limits.TiMax, 1000);
    // Band 200 gives KcMin 100/200 = 0.5, and band 0 gives KcMax 1000.
    morvex::StorePair(limits, morvex::LimitColumn::Proportional, InBand, {0, 200}, 0);
    EXPECT_DOUBLE_EQ(limits.KcMin, 0.5);
    EXPECT_EQ(limits.KcMax, 1000);
}

struct Refusal {
    LimitBox box;
    ResultUnits units;
    double value;
    const char* zeroMessage; // nullptr: passes
};

TEST(SearchLimitRules, RefusesZeroOnlyWhereTheUnitCannotTakeIt)
{
    // Zero is refused for band, for Ti in minutes or seconds and for Td in repeats, but accepted
    // for gain, for Ti in repeats and for Td in minutes or seconds.
    const Refusal cases[] = {
        {LimitBox::Pmin, Defaults, 0, nullptr},
        {LimitBox::Pmax, InBand, 0, "PB cannot be zero"},
        {LimitBox::Pmax, InBand, 0.5, nullptr},
        {LimitBox::Imin, Defaults, 0, "Ti cannot be zero minutes"},
        {LimitBox::Imax, InSeconds, 0, "Ti cannot be zero seconds"},
        {LimitBox::Imin, InRepeats, 0, nullptr},
        {LimitBox::Dmin, Defaults, 0, nullptr},
        {LimitBox::Dmax, InSeconds, 0, nullptr},
        {LimitBox::Dmax, InRepeats, 0, "Td cannot be zero repeats/minute"},
    };
    for (const Refusal& c : cases) {
        const auto refusal = morvex::LimitZeroRefusal(c.box, c.units, c.value);
        if (c.zeroMessage) {
            EXPECT_EQ(refusal, c.zeroMessage);
        } else {
            EXPECT_FALSE(refusal.has_value()) << *refusal;
        }
    }
    // The proportional messages name PB or Kc by the gain unit, while a time box keeps Ti or Td
    // whatever gain unit is passed.
    EXPECT_EQ(morvex::LimitOrderRefusal(LimitBox::Pmin, GainUnits::PB), "Minimum PB must be less than maximum PB");
    EXPECT_EQ(morvex::LimitOrderRefusal(LimitBox::Pmax, GainUnits::Gain), "Maximum Kc must be greater than minimum Kc");
    EXPECT_EQ(morvex::LimitOrderRefusal(LimitBox::Dmax, GainUnits::PB), "Maximum Td must be greater than minimum Td");
}

} // namespace
