/*
 * Checks the manual-start helpers that turn the three result boxes into a tuning result.
 * ReadManualStart converts box values from the shown gain and time units, and from the parallel
 * form, into gain and minutes. Showing a result with ShowInUnits and reading it back must give the
 * same result. MissingManualStartTerms names each checked action whose box is zero, and
 * ClearExcludedTerms zeroes the left-out terms and supplies the texts for their boxes.
 */
#include "engine/ManualStart.h"
#include "engine/ResultDisplay.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

// Short aliases keep each table row on one line; Ideal is the non-interactive form.
constexpr auto Ideal = AlgorithmType::NonInteractive;
constexpr auto Parallel = AlgorithmType::Parallel;
constexpr auto Min = TimeUnits::Minutes;
constexpr auto Rep = TimeUnits::Repeats;
constexpr auto Sec = TimeUnits::Seconds;

TEST(ManualStart, ReadsTheBoxesIntoGainAndMinutes)
{
    // Each row gives the box values as typed, the form and units they are read in, and the Kc, Ti
    // and Td in gain and minutes they must read as.
    const struct {
        const char* what;
        ControllerForm form;
        ResultUnits units;
        ResultBoxValues boxes;
        // Worked rows: a band of 50 is a gain of 100 / 50 = 2. Repeats invert, so 0.5 repeats is
        // Ti 2 and 4 is Td 0.25, while 0 stays 0 rather than dividing. 120 and 30 seconds are 2
        // and 0.5 minutes.
        double kc, ti, td;
    } cases[] = {
        {"gain and minutes", ControllerForm{.algorithm = Ideal}, {GainUnits::Gain, Min, Min}, {2, 3, 4}, 2, 3, 4},
        {"band", ControllerForm{.algorithm = Ideal}, {GainUnits::PB, Min, Min}, {50, 3, 4}, 2, 3, 4},
        {"repeats", ControllerForm{.algorithm = Ideal}, {GainUnits::Gain, Rep, Rep}, {2, 0.5, 4}, 2, 2, 0.25},
        {"seconds", ControllerForm{.algorithm = Ideal}, {GainUnits::Gain, Sec, Sec}, {2, 120, 30}, 2, 2, 0.5},
        {"zero repeats stay zero", ControllerForm{.algorithm = Ideal}, {GainUnits::Gain, Rep, Rep}, {2, 0, 0}, 2, 0, 0},
        {"parallel", ControllerForm{.algorithm = Parallel}, {GainUnits::Gain, Min, Min}, {2, 3, 4}, 2, 6, 2},
        {"parallel seconds", ControllerForm{.algorithm = Parallel}, {GainUnits::Gain, Sec, Sec}, {2, 180, 240}, 2, 6, 2},
        {"parallel band is a gain first", ControllerForm{.algorithm = Parallel}, {GainUnits::PB, Min, Min}, {50, 3, 4}, 2, 6, 2},
        {"parallel repeats are minutes first", ControllerForm{.algorithm = Parallel}, {GainUnits::Gain, Rep, Rep}, {4, 2, 0.5}, 4, 2, 0.5},
        {"parallel I only reads Ti as it stands", ControllerForm{.algorithm = Parallel, .actions = ActionsIncluded::Ionly},
         {GainUnits::Gain, Min, Min}, {0, 3, 0}, 0, 3, 0},
        {"parallel without a gain does not divide", ControllerForm{.algorithm = Parallel}, {GainUnits::Gain, Min, Min}, {0, 3, 4}, 0, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TuningResult result;
        ReadManualStart(c.boxes, c.form, c.units, result);
        EXPECT_DOUBLE_EQ(result.TuningKc, c.kc);
        EXPECT_DOUBLE_EQ(result.TuningTi, c.ti);
        EXPECT_DOUBLE_EQ(result.TuningTd, c.td);
    }
}

TEST(ManualStart, AZeroBandLeavesTheGainAsItWas)
{
    // The fields are Kc, the maximum flag, Ti and Td. A band of 0 leaves Kc 7 and its maximum flag
    // untouched, while a gain box of 0 replaces Kc and clears the flag.
    TuningResult result{7, true, 1, 1};
    ReadManualStart({0, 3, 4}, ControllerForm{.algorithm = Ideal}, {GainUnits::PB, Min, Min}, result);
    EXPECT_EQ(result.TuningKc, 7);
    EXPECT_TRUE(result.KcIsMaximum);
    ReadManualStart({0, 3, 4}, ControllerForm{.algorithm = Ideal}, {GainUnits::Gain, Min, Min}, result);
    EXPECT_EQ(result.TuningKc, 0);
    EXPECT_FALSE(result.KcIsMaximum);
}

TEST(ManualStart, AShownResultReadBackGivesTheSameStart)
{
    // Band is mixed with repeats and seconds in both time slots, so each unit conversion is
    // crossed with each of the three algorithms.
    const ResultUnits allUnits[] = {
        {GainUnits::Gain, Min, Min}, {GainUnits::PB, Rep, Sec}, {GainUnits::PB, Sec, Rep}, {GainUnits::Gain, Rep, Rep},
    };
    const TuningResult shown{4, false, 2, 0.5};
    for (auto algorithm : {Ideal, AlgorithmType::Interactive, Parallel}) {
        for (const auto& units : allUnits) {
            const auto texts = ShowInUnits(shown, ControllerForm{.algorithm = algorithm}, units);
            TuningResult read;
            // The shown texts are parsed with std::stod and read back in the same form and units;
            // the 1e-9 tolerance allows for rounding in the text.
            ReadManualStart({std::stod(texts.Kc), std::stod(texts.Ti), std::stod(texts.Td)}, ControllerForm{.algorithm = algorithm}, units, read);
            EXPECT_NEAR(read.TuningKc, 4, 1e-9) << texts.Kc;
            EXPECT_NEAR(read.TuningTi, 2, 1e-9) << texts.Ti;
            EXPECT_NEAR(read.TuningTd, 0.5, 1e-9) << texts.Td;
        }
    }
}

TEST(ManualStart, AsksAboutTheMissingValuesOfTheCheckedActions)
{
    using Terms = std::vector<std::string_view>;
    // A checked action whose box is 0 is reported by its phrase, in the order gain, integral,
    // derivative. Actions left unchecked are not asked about even when zero, and all non-zero
    // boxes give an empty list.
    const struct {
        ActionsIncluded actions;
        ResultBoxValues boxes;
        Terms missing;
    } cases[] = {
        {ActionsIncluded::PID, {0, 0, 0}, {"controller gain.", "integral time.", "derivative time."}},
        {ActionsIncluded::PID, {1, 0, 1}, {"integral time."}},
        {ActionsIncluded::PI, {0, 0, 0}, {"controller gain.", "integral time."}},
        {ActionsIncluded::Ponly, {0, 0, 0}, {"controller gain."}},
        {ActionsIncluded::Ionly, {0, 0, 0}, {"integral time."}},
        {ActionsIncluded::PID, {1, 1, 1}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissingManualStartTerms(c.actions, c.boxes), c.missing);
}

TEST(ManualStart, TermsLeftOutAreZeroAndShownAsZeroOrMaximum)
{
    using Text = std::optional<std::string>;
    const struct {
        ActionsIncluded actions;
        ResultUnits units;
        Text kc, ti, td;
        // Included terms expect no text and keep their value; excluded terms become 0. An excluded
        // time shows "0" in minutes or seconds but "maximum" in repeats, and an excluded gain
        // shows "0" as a gain but "maximum" as a band.
        TuningResult after;
    } cases[] = {
        {ActionsIncluded::PID, {GainUnits::Gain, Min, Min}, {}, {}, {}, {2, false, 3, 4}},
        {ActionsIncluded::PI, {GainUnits::Gain, Min, Min}, {}, {}, "0", {2, false, 3, 0}},
        {ActionsIncluded::PI, {GainUnits::Gain, Min, Rep}, {}, {}, "maximum", {2, false, 3, 0}},
        {ActionsIncluded::Ponly, {GainUnits::Gain, Sec, Min}, {}, "0", "0", {2, false, 0, 0}},
        {ActionsIncluded::Ponly, {GainUnits::Gain, Rep, Rep}, {}, "maximum", "maximum", {2, false, 0, 0}},
        {ActionsIncluded::Ionly, {GainUnits::Gain, Min, Min}, "0", {}, "0", {0, false, 3, 0}},
        {ActionsIncluded::Ionly, {GainUnits::PB, Min, Sec}, "maximum", {}, "0", {0, false, 3, 0}},
    };
    for (const auto& c : cases) {
        // Every case starts from Kc 2, Ti 3 and Td 4, so any value that changes was cleared.
        TuningResult result{2, false, 3, 4};
        const auto texts = ClearExcludedTerms(c.actions, c.units, result);
        EXPECT_EQ(texts.Kc, c.kc);
        EXPECT_EQ(texts.Ti, c.ti);
        EXPECT_EQ(texts.Td, c.td);
        EXPECT_EQ(result.TuningKc, c.after.TuningKc);
        EXPECT_EQ(result.TuningTi, c.after.TuningTi);
        EXPECT_EQ(result.TuningTd, c.after.TuningTd);
    }
}

} // namespace
} // namespace morvex
