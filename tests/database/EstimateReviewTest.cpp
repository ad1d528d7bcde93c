/*
 * Checks ReviewEstimate against a table of cases. Each case starts from a fresh request that asks
 * nothing, applies one change, and expects exactly the questions of its listed condition numbers,
 * in that order. A question's text is its first line from the table above, joined by a carriage
 * return to the offer of full iteration. Most cases sit just on one side of a boundary, so
 * together they pin down where each condition starts.
 */
#include "database/EstimateReview.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace morvex;

namespace {

// The first line of each question, by the number of its condition.
const char* const lines[] = {
    "",
    "Deadtime much larger than lag - tuning may be unreliable.",
    "Scan interval large compared to lag - tuning may be unreliable.",
    "Estimated MV overshoot has violated the limit you set.",
    "You have increased the MV overshoot limit - better tuning may be possible.",
    "Estimated PV overshoot has violated the limit you set.",
    "You have increased the PV overshoot limit - better tuning may be possible.",
    "'a' parameter not set at default value of 0.1",
    "'Tfil' parameter not set at default value of 0. Do",
    "Hartmann and Braun algorithm is slightly different from standard",
    "'VD' parameter not set at default value of .5",
    "Hartmann and Braun algorithm is slightly different from standard",
    "'VD' parameter not set at default value of 2",
    "Emerson ideal PID algorithm is slightly different from standard",
    "Eurotherm PID algorithm is slightly different from standard",
    "Foxboro PID algorithm is slightly different from standard",
    "'KD' parameter not set at default value of 10",
    "Honeywell TDC 2000 ideal PID algorithm is slightly different from standard",
    "Honeywell HPM ideal PID algorithm is slightly different from standard",
    "Estimate is based on minimising ITAE.",
    "Estimated Kc has violated the limits you set.",
    "Estimated PB has violated the limits you set.",
    "Estimated Ti has violated the limits you set.",
    "Estimated Td has violated the limits you set.",
};

// The three arguments of ReviewEstimate, kept together so that a case can change any of them.
struct Request {
    TuningSettings settings;
    ReviewBoxes boxes;
    TuningEstimate estimate;
};

// A self-regulating ideal PID on a standard system whose estimate lies inside every limit.
Request Quiet()
{
    // Fields not set here, such as the process type, criterion and units, keep the TuningSettings
    // defaults, which the first case shows ask nothing.
    Request r;
    r.settings.system = ControlSystemType::Standard;
    r.settings.controller = {AlgorithmType::NonInteractive, ActionBasis::OnPV, ActionBasis::OnPV,
                             ActionsIncluded::PID};
    r.settings.iteration = IterationMode::EstimateOnly;
    // Each box sits where no condition holds: θ/τ is 1, well below 4.5; there is no scan interval;
    // a, Tfil and KD hold the defaults their questions name; and every tuning limit brackets the
    // estimate below.
    r.boxes = {.Theta = 1,
               .Tau = 1,
               .Ts = 0,
               .MVovershootMax = 15,
               .PVovershootMax = 100,
               .A = 0.1,
               .Tfil = 0,
               .VD = 0.5,
               .KD = 10,
               .Pmin = 0,
               .Pmax = 100,
               .Imin = 0.01,
               .Imax = 100,
               .Dmin = 0,
               .Dmax = 100};
    r.estimate.tuning = {.TuningKc = 1, .TuningTi = 1, .TuningTd = 0.1};
    // The MV estimate equals its limit of 15, which counts neither as a violation nor as a raised
    // limit, and PV 1 lies far below 100.
    r.estimate.overshoots = {15, 1};
    return r;
}

// change edits the quiet request; asked lists the condition numbers in the order ReviewEstimate
// must return their questions.
struct Case {
    const char* name;
    std::function<void(Request&)> change;
    std::vector<int> asked;
};

// The algorithm defaults to the non-interactive form that Quiet uses, which the case names call
// ideal.
void System(Request& r, ControlSystemType system, ActionsIncluded actions,
            AlgorithmType algorithm = AlgorithmType::NonInteractive)
{
    r.settings.system = system;
    r.settings.controller.actions = actions;
    r.settings.controller.algorithm = algorithm;
}

// θ/τ of 4.5 asks nothing and 4.51 asks 1. Ts 60 against τ 1 asks nothing and 61 asks 2, so the
// scan interval is compared with 60 times the lag.
const Case cases[] = {
    {"nothing departs", [](Request&) {}, {}},
    {"θ/τ at 4.5", [](Request& r) { r.boxes.Theta = 4.5; }, {}},
    {"θ/τ above 4.5", [](Request& r) { r.boxes.Theta = 4.51; }, {1}},
    {"scan interval of the lag", [](Request& r) { r.boxes.Ts = 60; }, {}},
    {"scan interval above the lag", [](Request& r) { r.boxes.Ts = 61; }, {2}},
    {"integrating: no ratio questions, load MV 15 above a limit of 10",
     [](Request& r) {
         // With an integrating process neither ratio question is asked, even with τ at 0 and Ts at
         // 600. MV 15 over a limit of 10 asks only 3, because that limit is not raised.
         r.settings.process = ProcessType::Integrating;
         r.boxes = {.Theta = 5,
                    .Tau = 0,
                    .Ts = 600,
                    .MVovershootMax = 10,
                    .PVovershootMax = 100,
                    .A = 0.1,
                    .Pmax = 100,
                    .Imin = 0.01,
                    .Imax = 100,
                    .Dmax = 100};
         r.estimate.overshoots = {15, std::nullopt};
     },
     {3}},
    {"MV estimate 15 under a raised limit", [](Request& r) { r.boxes.MVovershootMax = 20; }, {4}},
    {"MV estimate 14.9 under a raised limit",
     [](Request& r) {
         // 14.9 under a limit of 16 asks nothing, while 15 under 20 asks 4, so condition 4 needs
         // the estimate to reach 15 as well as a limit above 15.
         r.boxes.MVovershootMax = 16;
         r.estimate.overshoots.MV = 14.9;
     },
     {}},
    {"MV estimate above a raised limit",
     [](Request& r) {
         // 16 over 15.5 asks both questions: the limit is raised above 15 and it is also broken.
         r.boxes.MVovershootMax = 15.5;
         r.estimate.overshoots.MV = 16;
     },
     {3, 4}},
    {"no MV estimate",
     [](Request& r) {
         // Without an MV estimate, even a limit of 10 is not violated.
         r.boxes.MVovershootMax = 10;
         r.estimate.overshoots.MV.reset();
     },
     {}},
    {"PV estimate above its limit", [](Request& r) { r.boxes.PVovershootMax = 0.5; }, {5}},
    {"PV estimate near 100 under a raised limit",
     [](Request& r) {
         // Under a limit of 101, condition 6 starts somewhere between an estimate of 99.9 and one
         // of 99.95.
         r.boxes.PVovershootMax = 101;
         r.estimate.overshoots.PV = 99.95;
     },
     {6}},
    {"PV estimate 99.9 under a raised limit",
     [](Request& r) {
         r.boxes.PVovershootMax = 101;
         r.estimate.overshoots.PV = 99.9;
     },
     {}},
    {"load change: no PV estimate",
     [](Request& r) {
         r.boxes.PVovershootMax = 0;
         r.estimate.overshoots.PV.reset();
     },
     {}},
    {"series standard PID, a at 0.10",
     [](Request& r) {
         // Question 7 about a is asked only for a series PID whose a differs from 0.1. The ideal
         // PID and the series PI cases below do not ask it.
         System(r, ControlSystemType::Standard, ActionsIncluded::PID, AlgorithmType::Interactive);
     },
     {}},
    {"series standard PID, a changed",
     [](Request& r) {
         System(r, ControlSystemType::Standard, ActionsIncluded::PID, AlgorithmType::Interactive);
         r.boxes.A = 0.2;
     },
     {7}},
    {"ideal standard PID, a changed", [](Request& r) { r.boxes.A = 0.2; }, {}},
    {"series standard PI, a changed",
     [](Request& r) {
         System(r, ControlSystemType::Standard, ActionsIncluded::PI, AlgorithmType::Interactive);
         r.boxes.A = 0.2;
     },
     {}},
    {"ABB 800xA PID, Tfil changed",
     [](Request& r) {
         // The first line of condition 8 breaks off mid-sentence, so Question continues it with a
         // lower-case second line.
         System(r, ControlSystemType::ABB800xA, ActionsIncluded::PID);
         r.boxes.Tfil = 1;
     },
     {8}},
    {"Contronic PI",
     [](Request& r) {
         // Contronic asks 9 for PI as well as for PID, but not for P only, and only PID adds the
         // VD question 10.
         System(r, ControlSystemType::Contronic, ActionsIncluded::PI);
         r.boxes.VD = 1;
     },
     {9}},
    {"Contronic P only",
     [](Request& r) {
         System(r, ControlSystemType::Contronic, ActionsIncluded::Ponly);
         r.boxes.VD = 1;
     },
     {}},
    {"Contronic PID, VD changed",
     [](Request& r) {
         System(r, ControlSystemType::Contronic, ActionsIncluded::PID);
         r.boxes.VD = 1;
     },
     {9, 10}},
    {"Melody PID, VD at 2",
     [](Request& r) {
         // For Melody the default VD is 2, so Quiet's 0.5 adds 12. Conditions 9 and 11 share a
         // first line and differ only by their number.
         System(r, ControlSystemType::Melody, ActionsIncluded::PID);
         r.boxes.VD = 2;
     },
     {11}},
    {"Melody PID, VD changed",
     [](Request& r) { System(r, ControlSystemType::Melody, ActionsIncluded::PID); },
     {11, 12}},
    {"Emerson ideal PID",
     [](Request& r) { System(r, ControlSystemType::Emerson, ActionsIncluded::PID); },
     {13}},
    {"Emerson series PID",
     [](Request& r) {
         // Emerson and HPM ask only for the ideal algorithm, and Eurotherm asks only for PID, as
         // the cases around this one show.
         System(r, ControlSystemType::Emerson, ActionsIncluded::PID, AlgorithmType::Interactive);
     },
     {}},
    {"Eurotherm PID",
     [](Request& r) { System(r, ControlSystemType::Eurotherm, ActionsIncluded::PID); },
     {14}},
    {"Eurotherm PI",
     [](Request& r) { System(r, ControlSystemType::Eurotherm, ActionsIncluded::PI); },
     {}},
    {"Foxboro PID",
     [](Request& r) { System(r, ControlSystemType::Foxboro, ActionsIncluded::PID); },
     {15}},
    {"Foxboro PID, KD changed",
     [](Request& r) {
         // A KD away from 10 adds 16 after Foxboro's 15.
         System(r, ControlSystemType::Foxboro, ActionsIncluded::PID);
         r.boxes.KD = 5;
     },
     {15, 16}},
    {"TDC 2000 PID",
     [](Request& r) { System(r, ControlSystemType::HoneywellTDC2000, ActionsIncluded::PID); },
     {17}},
    {"HPM ideal PID",
     [](Request& r) { System(r, ControlSystemType::HoneywellHPM, ActionsIncluded::PID); },
     {18}},
    {"HPM parallel PID",
     [](Request& r) {
         System(r, ControlSystemType::HoneywellHPM, ActionsIncluded::PID, AlgorithmType::Parallel);
     },
     {}},
    {"systems without questions",
     [](Request& r) {
         // Yokogawa asks nothing even with a, VD, KD and Tfil all changed.
         System(r, ControlSystemType::Yokogawa, ActionsIncluded::PID, AlgorithmType::Interactive);
         r.boxes.A = 0.2;
         r.boxes.VD = 1;
         r.boxes.KD = 1;
         r.boxes.Tfil = 1;
     },
     {}},
    {"another criterion",
     [](Request& r) { r.settings.criterion = TuningCriterion::SettlingTime; },
     {19}},
    {"Kc above its limit", [](Request& r) { r.boxes.Pmax = 0.5; }, {20}},
    {"Kc below its limit", [](Request& r) { r.boxes.Pmin = 2; }, {20}},
    {"I only: no gain question",
     [](Request& r) {
         r.settings.controller.actions = ActionsIncluded::Ionly;
         r.estimate.tuning.TuningKc = 0;
         r.estimate.tuning.TuningTd = 0;
         r.boxes.Pmin = 1;
     },
     {}},
    {"band inside 10 to 200",
     [](Request& r) {
         // With the gain in proportional band, limits of 10 and 200 allow gains from 100/200 = 0.5
         // to 100/10 = 10. Kc 1 passes, while 0.49 and 10.5 ask 21.
         r.settings.units.gain = GainUnits::PB;
         r.boxes.Pmin = 10;
         r.boxes.Pmax = 200;
     },
     {}},
    {"band: gain below 100/200",
     [](Request& r) {
         r.settings.units.gain = GainUnits::PB;
         r.boxes.Pmin = 10;
         r.boxes.Pmax = 200;
         r.estimate.tuning.TuningKc = 0.49;
     },
     {21}},
    {"band: gain above 100/10",
     [](Request& r) {
         r.settings.units.gain = GainUnits::PB;
         r.boxes.Pmin = 10;
         r.boxes.Pmax = 200;
         r.estimate.tuning.TuningKc = 10.5;
     },
     {21}},
    {"Ti above its limit", [](Request& r) { r.estimate.tuning.TuningTi = 101; }, {22}},
    {"P only: no Ti question",
     [](Request& r) {
         // P only leaves Ti unused, so a Ti of 0 below an Imin of 0.01 asks nothing.
         r.settings.controller.actions = ActionsIncluded::Ponly;
         r.estimate.tuning.TuningTi = 0;
         r.estimate.tuning.TuningTd = 0;
     },
     {}},
    {"Ti in repeats above the limit of repeats",
     [](Request& r) {
         // In repeats, Ti 0.5 becomes 1/0.5 = 2, which is above the Imax of 1.5.
         r.settings.units.ti = TimeUnits::Repeats;
         r.boxes.Imax = 1.5;
         r.estimate.tuning.TuningTi = 0.5;
     },
     {22}},
    {"parallel Ti is Ti/Kc",
     [](Request& r) {
         // For the parallel algorithm Ti is compared as Ti/Kc: 1/0.005 = 200, above the Imax of
         // 100.
         r.settings.controller.algorithm = AlgorithmType::Parallel;
         r.estimate.tuning.TuningKc = 0.005;
     },
     {22}},
    {"parallel I only compares Ti unconverted",
     [](Request& r) {
         r.settings.controller = {AlgorithmType::Parallel, ActionBasis::OnPV, ActionBasis::OnPV,
                                  ActionsIncluded::Ionly};
         r.estimate.tuning = {.TuningKc = 0, .TuningTi = 1, .TuningTd = 0};
     },
     {}},
    {"Td in seconds above its limit",
     [](Request& r) {
         // A Td of 2 becomes 120 in seconds, which is above the Dmax of 100.
         r.settings.units.td = TimeUnits::Seconds;
         r.estimate.tuning.TuningTd = 2;
     },
     {23}},
    {"Td of 0 in repeats counts as infinite",
     [](Request& r) {
         // A zero Td in repeats counts as infinitely many repeats, beyond the Dmax of 100.
         r.settings.units.td = TimeUnits::Repeats;
         r.boxes.Dmin = 0.01;
         r.estimate.tuning.TuningTd = 0;
     },
     {23}},
    {"parallel Td is Kc·Td",
     [](Request& r) {
         r.settings.controller.algorithm = AlgorithmType::Parallel;
         // Parallel Td is compared as Kc·Td = 50·3 = 150, above 100, while Ti/Kc = 1 and Kc 50
         // stay inside their limits.
         r.estimate.tuning = {.TuningKc = 50, .TuningTi = 50, .TuningTd = 3};
     },
     {23}},
    {"PI: no Td question",
     [](Request& r) {
         // PI leaves Td unused, so a Td of 0 below a Dmin of 1 asks nothing.
         r.settings.controller.actions = ActionsIncluded::PI;
         r.estimate.tuning.TuningTd = 0;
         r.boxes.Dmin = 1;
     },
     {}},
    {"every kind at once, in order",
     [](Request& r) {
         System(r, ControlSystemType::Foxboro, ActionsIncluded::PID);
         // θ/τ 5 asks 1 and Ts 120 asks 2. MV 16 over a raised 15.5 asks 3 and 4, and PV 99.95
         // under 101 asks 6. Foxboro with KD 1 asks 15 and 16, and IAE asks 19. Kc, Ti and Td of
         // 1, 1 and 0.1 under minimums of 2 ask 20, 22 and 23.
         r.boxes = {.Theta = 5,
                    .Tau = 1,
                    .Ts = 120,
                    .MVovershootMax = 15.5,
                    .PVovershootMax = 101,
                    .KD = 1,
                    .Pmin = 2,
                    .Pmax = 3,
                    .Imin = 2,
                    .Imax = 3,
                    .Dmin = 2,
                    .Dmax = 3};
         r.estimate.overshoots = {16, 99.95};
         r.settings.criterion = TuningCriterion::IAE;
     },
     {1, 2, 3, 4, 6, 15, 16, 19, 20, 22, 23}},
};

// lines begins with an empty entry so that it can be indexed directly by condition number.
std::string Question(int condition)
{
    const std::string line = lines[condition];
    if (condition == 8)
        return line + "\ryou want full iteration rather than just an estimate?";
    return line + "\rDo you want full iteration rather than just an estimate?";
}

} // namespace

// Each case starts from a new Quiet request, so no change carries over to the next. Comparing
// whole vectors checks the count, the text and the order.
TEST(EstimateReview, AsksTheQuestionsWhoseConditionsHoldInTheirOrder)
{
    for (const Case& c : cases) {
        Request request = Quiet();
        c.change(request);
        std::vector<std::string> expected;
        for (const int condition : c.asked)
            expected.push_back(Question(condition));
        EXPECT_EQ(ReviewEstimate(request.settings, request.boxes, request.estimate), expected)
            << c.name;
    }
}
