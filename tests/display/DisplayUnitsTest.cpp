#include "display/DisplayUnits.h"

#include <gtest/gtest.h>

#include <string>

using morvex::DisplayUnit;
using morvex::ValuePair;

namespace {

struct PairConversion {
    DisplayUnit from;
    DisplayUnit to;
    ValuePair shown;
    // The value that takes the place of zero's inverse in the target unit.
    double zeroStandIn;
    ValuePair expected;
};

TEST(DisplayUnits, ConvertsLimitPairsBetweenUnitsOfAColumn)
{
    const PairConversion cases[] = {
        {DisplayUnit::Gain, DisplayUnit::PB, {0.0001, 1000}, 10000, {0.1, 1000000}},
        {DisplayUnit::PB, DisplayUnit::Gain, {20, 200}, 10000, {0.5, 5}},
        {DisplayUnit::Gain, DisplayUnit::PB, {3, 7}, 10000, {14.3, 33.3}},
        {DisplayUnit::Gain, DisplayUnit::PB, {0, 0}, 10000, {10000, 10000}},
        {DisplayUnit::Minutes, DisplayUnit::Repeats, {0.001, 1000}, 200, {0.001, 1000}},
        {DisplayUnit::Minutes, DisplayUnit::Seconds, {0.001, 1000}, 200, {0.06, 60000}},
        {DisplayUnit::Minutes, DisplayUnit::Repeats, {0, 100}, 100, {0.01, 100}},
        {DisplayUnit::Minutes, DisplayUnit::Seconds, {0, 100}, 100, {0, 6000}},
        {DisplayUnit::Seconds, DisplayUnit::Minutes, {0, 6000}, 100, {0, 100}},
        {DisplayUnit::Seconds, DisplayUnit::Repeats, {60, 6000}, 200, {0.01, 1}},
        {DisplayUnit::Repeats, DisplayUnit::Seconds, {0.01, 1}, 200, {60, 6000}},
        {DisplayUnit::Repeats, DisplayUnit::Minutes, {0, 2}, 200, {0.5, 200}},
        {DisplayUnit::Minutes, DisplayUnit::Minutes, {3, 7}, 200, {3, 7}},
    };
    for (const PairConversion& c : cases) {
        const ValuePair converted = morvex::ConvertShownPair(c.from, c.to, c.shown, c.zeroStandIn);
        EXPECT_DOUBLE_EQ(converted.lo, c.expected.lo) << c.shown.lo << ".." << c.shown.hi;
        EXPECT_DOUBLE_EQ(converted.hi, c.expected.hi) << c.shown.lo << ".." << c.shown.hi;
    }
}

struct TextConversion {
    DisplayUnit from;
    DisplayUnit to;
    const char* text;
    const char* expected;
};

TEST(DisplayUnits, ConvertsResultTextsAndTheWordsForUnboundedValues)
{
    // Under an inversion "maximum" and "minimum" trade places, and a maximum band or repeat rate
    // becomes gain or time 0. Results past the double range, and inversions of values near zero,
    // are written as the largest double in exponent form.
    const TextConversion cases[] = {
        {DisplayUnit::Gain, DisplayUnit::PB, "4", "25"},
        {DisplayUnit::Gain, DisplayUnit::PB, "0", "10000"},
        {DisplayUnit::PB, DisplayUnit::Gain, "0", "10000"},
        {DisplayUnit::Minutes, DisplayUnit::Repeats, "3", "0.333"},
        {DisplayUnit::Minutes, DisplayUnit::Repeats, "0", "200"},
        {DisplayUnit::Repeats, DisplayUnit::Minutes, "0", "200"},
        {DisplayUnit::Repeats, DisplayUnit::Seconds, "0", "200"},
        {DisplayUnit::Seconds, DisplayUnit::Repeats, "0", "200"},
        {DisplayUnit::Seconds, DisplayUnit::Minutes, "90", "1.5"},
        {DisplayUnit::Minutes, DisplayUnit::Seconds, "1.5", "90"},
        {DisplayUnit::Minutes, DisplayUnit::Minutes, "5", "5"},
        {DisplayUnit::Gain, DisplayUnit::PB, "maximum", "minimum"},
        {DisplayUnit::PB, DisplayUnit::Gain, "minimum", "maximum"},
        {DisplayUnit::PB, DisplayUnit::Gain, "maximum", "0"},
        {DisplayUnit::Repeats, DisplayUnit::Minutes, "maximum", "0"},
        {DisplayUnit::Repeats, DisplayUnit::Seconds, "maximum", "0"},
        {DisplayUnit::Minutes, DisplayUnit::Seconds, "1e400", "1.79769313486232E+308"},
        {DisplayUnit::Minutes, DisplayUnit::Seconds, "-1e400", "-1.79769313486232E+308"},
        {DisplayUnit::Gain, DisplayUnit::PB, "1e-310", "1.79769313486232E+308"},
        {DisplayUnit::PB, DisplayUnit::Gain, "1e-310", "1.79769313486232E+308"},
        {DisplayUnit::Minutes, DisplayUnit::Repeats, "1e-310", "1.79769313486232E+308"},
    };
    for (const TextConversion& c : cases)
        EXPECT_EQ(morvex::ConvertResultText(c.from, c.to, c.text), c.expected) << c.text;
}

TEST(DisplayUnits, InvertingUnitsSwapTheBoundsAndHaveNoValueForZero)
{
    // The third argument is added to each bound before inversion: repeats {0.001, 1000} give
    // 1/(1000 + 1e-7) as lo and 1/(0.001 + 1e-7) as hi.
    const morvex::BoundPair repeats = morvex::InternalBounds(DisplayUnit::Repeats, {0.001, 1000}, 0.0000001);
    EXPECT_DOUBLE_EQ(*repeats.lo, 1 / (1000 + 0.0000001));
    EXPECT_DOUBLE_EQ(*repeats.hi, 1 / (0.001 + 0.0000001));

    const morvex::BoundPair band = morvex::InternalBounds(DisplayUnit::PB, {0, 200});
    EXPECT_DOUBLE_EQ(*band.lo, 0.5);
    // A band of 0 inverts to no gain bound, so hi has no value while lo is 100/200.
    EXPECT_FALSE(band.hi.has_value());

    double lo = 1;
    double hi = 2;
    // AssignBounds writes only the bounds that have a value, so hi stays 2.
    morvex::AssignBounds(lo, hi, band);
    EXPECT_EQ(lo, 0.5);
    EXPECT_EQ(hi, 2);

    const morvex::BoundPair seconds = morvex::InternalBounds(DisplayUnit::Seconds, {0.06, 60000});
    EXPECT_DOUBLE_EQ(*seconds.lo, 0.001);
    EXPECT_DOUBLE_EQ(*seconds.hi, 1000);
}

} // namespace
