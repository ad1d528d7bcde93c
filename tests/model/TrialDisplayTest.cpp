/*
 * Checks the texts DisplayOfTrial builds for Kc, Ti, Td, the penalty and the MV and PV overshoots.
 * It works from the settings, the trial's constants, the model run and the best tuning so far.
 * Constants show to three significant figures in the checked units, and a box the actions or
 * process do not use gets no text.
 */
#include "model/TrialDisplay.h"

#include <gtest/gtest.h>

using namespace morvex;

namespace {

using Text = std::optional<std::string>;

TEST(TrialDisplay, ShowsTheConstantsOfTheActionsInTheCheckedUnits)
{
    struct Case {
        const char* name;
        ActionsIncluded actions;
        AlgorithmType algorithm;
        ResultUnits units;
        Text Kc, Ti, Td;
    };
    // Default ResultUnits mean gain and minutes, so the first row reads "2.35", "10" and "0.5".
    const ResultUnits plain{};
    const ResultUnits other{GainUnits::PB, TimeUnits::Repeats, TimeUnits::Seconds};
    const ResultUnits seconds{GainUnits::Gain, TimeUnits::Seconds, TimeUnits::Repeats};
    const auto ideal = AlgorithmType::NonInteractive;
    const auto parallel = AlgorithmType::Parallel;
    // Kc 2.34567, Ti 10 min, Td 0.5 min.
    const Case cases[] = {
        {"PID in gain and minutes", ActionsIncluded::PID, ideal, plain, "2.35", "10", "0.5"},
        {"PID in band, repeats and seconds", ActionsIncluded::PID, ideal, other, "42.6", "0.1", "30"},
        {"parallel PID shows Ti/Kc and Kc*Td", ActionsIncluded::PID, parallel, plain, "2.35", "4.26", "1.17"},
        {"parallel PID in seconds and repeats", ActionsIncluded::PID, parallel, seconds, "2.35", "256", "0.853"},
        {"PI leaves Td", ActionsIncluded::PI, ideal, plain, "2.35", "10", std::nullopt},
        {"P only leaves Ti and Td", ActionsIncluded::Ponly, parallel, plain, "2.35", std::nullopt, std::nullopt},
        {"I only shows Ti itself, also for parallel", ActionsIncluded::Ionly, parallel, seconds, std::nullopt, "600",
         std::nullopt},
    };
    // Worked values: band 100 / 2.34567 = 42.6, repeats 1 / 10 = 0.1, and Td 0.5 * 60 = 30. For
    // parallel, Ti/Kc = 4.263 min, or 256 s, and Kc*Td = 1.173 min, or 0.853 in repeats.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TuningSettings settings;
        settings.controller.actions = c.actions;
        settings.controller.algorithm = c.algorithm;
        settings.units = c.units;
        const TrialDisplay shown = DisplayOfTrial(settings, 2.34567, 10, 0.5, {}, {});
        EXPECT_EQ(shown.Kc, c.Kc);
        EXPECT_EQ(shown.Ti, c.Ti);
        EXPECT_EQ(shown.Td, c.Td);
    }
}

TEST(TrialDisplay, ShowsThePenaltyInExponentForm)
{
    ModelRunResult run;
    run.PenaltyTrial = 12.3456;
    // 12.3456 prints as a mantissa with seven decimals and a signed two-digit exponent.
    EXPECT_EQ(DisplayOfTrial({}, 1, 1, 1, run, {}).Penalty, "1.2345600 E+01");
}

// Self-regulating: the best trial so far in percent of 1 - POnlyOffset; integrating: the trial's own.
TEST(TrialDisplay, ShowsTheOvershootsOfTheProcessAndDisturbance)
{
    struct Case {
        const char* name;
        ProcessType process;
        DisturbanceType disturbance;
        double offset;
        Text MV, PV;
    };
    const auto selfRegulating = ProcessType::SelfRegulating;
    const auto integrating = ProcessType::Integrating;
    const Case cases[] = {
        {"self-regulating, set point", selfRegulating, DisturbanceType::ChangeSP, 0, "20.00", "50.00"},
        {"self-regulating, load", selfRegulating, DisturbanceType::ChangeLoad, 0, "20.00", std::nullopt},
        {"P only offset 0.5", selfRegulating, DisturbanceType::ChangeSP, 0.5, "140.00", "200.00"},
        {"integrating, set point", integrating, DisturbanceType::ChangeSP, 0, std::nullopt, "5.00"},
        {"integrating, load", integrating, DisturbanceType::ChangeLoad, 0, "-90.00", std::nullopt},
    };
    // With offset 0, MV is (1.2 - 1) / 1 = 20.00 and PV is 50.00. With offset 0.5, MV is (1.2 -
    // 0.5) / 0.5 = 140.00 and PV is 200.00. Integrating processes use the trial's 0.1 and 1.05,
    // giving -90.00 and 5.00.
    BestTuning best;
    best.BestMVovershoot = 1.2;
    best.BestPVovershoot = 1.5;
    // A load change leaves the PV box empty, and an integrating set-point step leaves the MV box
    // empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TuningSettings settings;
        settings.process = c.process;
        settings.disturbance = c.disturbance;
        ModelRunResult run;
        run.POnlyOffset = c.offset;
        run.MVovershootTrial = 0.1;
        run.PVovershootTrial = 1.05;
        const TrialDisplay shown = DisplayOfTrial(settings, 1, 1, 1, run, best);
        EXPECT_EQ(shown.MVovershoot, c.MV);
        EXPECT_EQ(shown.PVovershoot, c.PV);
    }
}

TEST(TrialDisplay, FirstTrialOfTheProgramShowsMinus100)
{
    // -100.00 is what the percent formula gives for a best overshoot of 0 against a final value of
    // 1.
    const TrialDisplay shown = DisplayOfTrial({}, 1, 1, 1, {}, {});
    EXPECT_EQ(shown.MVovershoot, "-100.00");
    EXPECT_EQ(shown.PVovershoot, "-100.00");
}

TEST(TrialDisplay, AFinalValueOfZeroLeavesTheOvershootBoxes)
{
    ModelRunResult run;
    run.POnlyOffset = 1;
    // An offset of 1 makes the final value 1 - 1 = 0, so no percent is shown, while the constants
    // still are.
    const TrialDisplay shown = DisplayOfTrial({}, 1, 1, 1, run, {});
    EXPECT_FALSE(shown.MVovershoot);
    EXPECT_FALSE(shown.PVovershoot);
    EXPECT_TRUE(shown.Kc);
}

} // namespace
