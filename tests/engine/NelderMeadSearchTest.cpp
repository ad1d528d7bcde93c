#include "engine/NelderMeadSearch.h"
#include "model/ArithmeticFault.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace morvex {
namespace {

using Vec = std::array<double, 3>;

// A model run that raises Kc, Ti and Td of 0 or less to 0.01 as the real one does, records what
// it was asked and answers from a script of penalties (then from `penaltyOf`). Each trial's
// overshoots are tied to its penalty so that a mixed-up BestTuning shows.
struct FakeModelRun {
    std::vector<double> script;
    std::function<double(const Vec&)> penaltyOf = [](const Vec&) { return 1.0; };
    std::vector<Vec> calls;

    ModelRunCall Call()
    {
        return [this](double& kc, double& ti, double& td, double& penalty, double& mv, double& pv) {
            for (double* x : {&kc, &ti, &td})
                if (*x <= 0)
                    *x = 0.01;
            const Vec point{kc, ti, td};
            penalty = calls.size() < script.size() ? script[calls.size()] : penaltyOf(point);
            calls.push_back(point);
            mv = 10 * penalty;
            pv = 20 * penalty;
        };
    }
};

IterationHook NeverStop()
{
    return [](const IterationProgress&) { return false; };
}

Vec Mix(double a, const Vec& x, double b, const Vec& y)
{
    return {a * x[0] + b * y[0], a * x[1] + b * y[1], a * x[2] + b * y[2]};
}

Vec Mean(const std::vector<Vec>& points)
{
    Vec sum{};
    for (const auto& p : points)
        sum = Mix(1, sum, 1, p);
    return Mix(1.0 / points.size(), sum, 0, sum);
}

void ExpectNear(const Vec& actual, const Vec& expected, double tolerance)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], tolerance) << "coordinate " << k;
}

TEST(NelderMeadSearch, StartSimplexIsRegularAroundTheStart)
{
    FakeModelRun model;
    BestTuning best;
    NelderMeadSearch({2, 5, 1}, {7, 1}, model.Call(), NeverStop(), best);
    ASSERT_GE(model.calls.size(), 4u);
    ExpectNear(model.calls[0], {2, 5, 1}, 0);
    ExpectNear(model.calls[1], {2.2828427, 5.1767767, 1.0353553}, 5e-8);
    ExpectNear(model.calls[2], {2.0707107, 5.7071068, 1.0353553}, 5e-8);
    ExpectNear(model.calls[3], {2.0707107, 5.1767767, 1.1414214}, 5e-8);
}

// One iteration from the start (2, 5, 1) with scripted penalties, then the final centroid, whose
// place shows which points the iteration kept.
TEST(NelderMeadSearch, OneIterationKeepsThePointsTheRulesChoose)
{
    const Vec v1{2, 5, 1};
    const Vec v2{2.2828427124746190, 5.1767766952966369, 1.0353553390593274};
    const Vec v3{2.0707106781186548, 5.7071067811865475, 1.0353553390593274};
    const Vec v4{2.0707106781186548, 5.1767766952966369, 1.1414213562373095};
    const Vec c = Mean({v1, v2, v3});                     // v4 worst
    const Vec r = Mix(2, c, -1, v4);
    const Vec e = Mix(2, r, -1, c);
    const Vec inward = Mix(0.5, v4, 0.5, c);
    const Vec cAll = Mean({v2, v3, v4});                  // v1 worst and best: all start equal
    const Vec rAll = Mix(2, cAll, -1, v1);
    const Vec eAll = Mix(2, rAll, -1, cAll);

    const struct {
        const char* rule;
        std::vector<double> penalties; // four start vertices, then the iteration's trials
        std::size_t runs;
        std::vector<Vec> kept;
    } cases[] = {
        {"reflection between best and worst", {1, 2, 3, 4, 2.5}, 6, {v1, v2, v3, r}},
        {"reflection equal to the worst is taken", {1, 2, 3, 4, 4}, 6, {v1, v2, v3, r}},
        {"better reflection, better expansion", {1, 2, 3, 4, 0.5, 0.2}, 7, {v1, v2, v3, e}},
        {"reflection equal to the best expands", {1, 2, 3, 4, 1, 0.9}, 7, {v1, v2, v3, e}},
        {"expansion equal to the best replaces", {1, 2, 3, 4, 0.5, 1}, 7, {v1, v2, v3, e}},
        {"expansion worse than the best keeps the reflection", {1, 2, 3, 4, 0.5, 1.1}, 7, {v1, v2, v3, r}},
        {"contraction equal to the worst is taken", {1, 2, 3, 4, 5, 4}, 7, {v1, v2, v3, inward}},
        {"failed contraction shrinks to the best", {1, 2, 3, 4, 5, 4.5, 1, 1, 1, 1}, 11,
         {v1, Mix(0.5, v2, 0.5, v1), Mix(0.5, v3, 0.5, v1), Mix(0.5, v4, 0.5, v1)}},
        {"shrink keeps the best in place when it is not vertex 1", {3, 1, 2, 4, 5, 4.5, 1, 1, 1, 1}, 11,
         {Mix(0.5, v1, 0.5, v2), v2, Mix(0.5, v3, 0.5, v2), Mix(0.5, v4, 0.5, v2)}},
        {"all equal: vertex 1 is best and worst, the reflection replaces it", {1, 1, 1, 1, 1, 2}, 7,
         {rAll, v2, v3, v4}},
        {"all equal: the expansion is compared with the reflection, now the best", {1, 1, 1, 1, 0.5, 0.8}, 7,
         {rAll, v2, v3, v4}},
        {"all equal: an expansion as good as the reflection replaces it", {1, 1, 1, 1, 0.5, 0.5}, 7,
         {eAll, v2, v3, v4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        FakeModelRun model;
        model.script = c.penalties;
        BestTuning best;
        const auto outcome = NelderMeadSearch({2, 5, 1}, {7, 1}, model.Call(), NeverStop(), best);
        EXPECT_EQ(outcome.IterationCount, 1);
        ASSERT_EQ(model.calls.size(), c.runs);
        EXPECT_EQ(outcome.ModelRuns, static_cast<int>(c.runs));
        ExpectNear(model.calls.back(), Mean(c.kept), 1e-12);
    }
}

// A role passes to another vertex only on a strictly worse (better) penalty, whatever its place in
// the simplex: after the first iteration vertex 4's replacement ties vertex 1 for the worst and
// keeps the role, so the second iteration reflects it, not vertex 1.
TEST(NelderMeadSearch, ARoleStaysWithItsHolderOnATie)
{
    FakeModelRun model;
    model.script = {8, 1, 2, 9, 8}; // the start, then the first reflection ties the start
    model.penaltyOf = [](const Vec&) { return 5.0; };
    BestTuning best;
    NelderMeadSearch({2, 5, 1}, {7, 2}, model.Call(), NeverStop(), best);
    ASSERT_GE(model.calls.size(), 6u);
    const Vec& v1 = model.calls[0];
    const Vec& r = model.calls[4]; // replaced vertex 4
    ExpectNear(model.calls[5], Mix(2, Mean({v1, model.calls[1], model.calls[2]}), -1, r), 1e-12);
}

TEST(NelderMeadSearch, BestTuningTakesOnlyStrictlyLowerPenalties)
{
    FakeModelRun model;
    // Vertex 1 sets the best without comparison although the previous search left a lower one;
    // vertex 3 ties with vertex 2 and must not replace it.
    model.script = {5, 2, 2, 7, 6, 3}; // the last is the final centroid
    BestTuning best{9, 9, 9, -1, 9, 9};
    NelderMeadSearch({2, 5, 1}, {7, 1}, model.Call(), NeverStop(), best);
    const Vec& second = model.calls[1];
    EXPECT_EQ(best.BestKc, second[0]);
    EXPECT_EQ(best.BestTi, second[1]);
    EXPECT_EQ(best.BestTd, second[2]);
    EXPECT_EQ(best.BestPenalty, 2);
    EXPECT_EQ(best.BestMVovershoot, 20);
    EXPECT_EQ(best.BestPVovershoot, 40);
}

TEST(NelderMeadSearch, ZeroStartCoordinatesStayAtTheRunsFloor)
{
    FakeModelRun model;
    model.penaltyOf = [](const Vec& p) { return 1 + (p[0] - 3) * (p[0] - 3) + (p[1] - 4) * (p[1] - 4); };
    BestTuning best;
    NelderMeadSearch({2, 5, 0}, {7, 500}, model.Call(), NeverStop(), best);
    for (const auto& call : model.calls)
        ASSERT_EQ(call[2], 0.01);
    EXPECT_EQ(best.BestTd, 0.01);
}

TEST(NelderMeadSearch, FindsTheMinimumOfABowlDeterministically)
{
    const auto bowl = [](const Vec& p) {
        return 1 + (p[0] - 3) * (p[0] - 3) + 2 * (p[1] - 4) * (p[1] - 4) + 4 * (p[2] - 0.5) * (p[2] - 0.5);
    };
    FakeModelRun first, second;
    first.penaltyOf = second.penaltyOf = bowl;
    BestTuning best1, best2;
    const auto outcome1 = NelderMeadSearch({2, 5, 1}, {7, 500}, first.Call(), NeverStop(), best1);
    const auto outcome2 = NelderMeadSearch({2, 5, 1}, {7, 500}, second.Call(), NeverStop(), best2);

    EXPECT_TRUE(outcome1.Converged);
    EXPECT_FALSE(outcome1.IterationLimitReached);
    EXPECT_NEAR(best1.BestKc, 3, 2e-3);
    EXPECT_NEAR(best1.BestTi, 4, 2e-3);
    EXPECT_NEAR(best1.BestTd, 0.5, 2e-3);
    EXPECT_EQ(outcome1.IterationCount, outcome2.IterationCount);
    EXPECT_EQ(first.calls, second.calls);
    EXPECT_EQ(best1.BestPenalty, best2.BestPenalty);
}

TEST(NelderMeadSearch, IterationLimit)
{
    const struct {
        double limit;
        int iterations;
    } cases[] = {{0, 1}, {1, 1}, {2.5, 3}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        FakeModelRun model;
        model.penaltyOf = [](const Vec& p) { return 1 + p[0] * p[0]; };
        std::size_t runsAtLastIteration = 0;
        const auto count = [&](const IterationProgress&) {
            runsAtLastIteration = model.calls.size();
            return false;
        };
        BestTuning best;
        const auto outcome = NelderMeadSearch({2, 5, 1}, {7, c.limit}, model.Call(), count, best);
        EXPECT_EQ(outcome.IterationCount, c.iterations);
        EXPECT_TRUE(outcome.IterationLimitReached);
        EXPECT_FALSE(outcome.Stopped);
        EXPECT_EQ(model.calls.size(), runsAtLastIteration + 1); // the final centroid
    }
}

TEST(NelderMeadSearch, StopEndsAfterTheIterationWithoutTheFinalCentroid)
{
    FakeModelRun model;
    model.penaltyOf = [](const Vec& p) { return 1 + (p[0] - 3) * (p[0] - 3); };
    std::vector<int> seen;
    std::size_t runsAtStop = 0;
    const auto stopAtThird = [&](const IterationProgress& progress) {
        seen.push_back(progress.IterationCount);
        runsAtStop = model.calls.size();
        return progress.IterationCount == 3;
    };
    BestTuning best;
    const auto outcome = NelderMeadSearch({2, 5, 1}, {7, 500}, model.Call(), stopAtThird, best);
    EXPECT_TRUE(outcome.Stopped);
    EXPECT_FALSE(outcome.IterationLimitReached);
    EXPECT_EQ(outcome.IterationCount, 3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model.calls.size(), runsAtStop);
}

TEST(NelderMeadSearch, PenaltyToleranceAndSpread)
{
    struct Run {
        SearchOutcome outcome;
        std::vector<double> spreads;
    };
    const auto search = [](const std::function<double(const Vec&)>& penaltyOf, double tolerance,
                           double limit) {
        FakeModelRun model;
        model.penaltyOf = penaltyOf;
        Run run;
        BestTuning best;
        run.outcome = NelderMeadSearch({2, 5, 1}, {tolerance, limit}, model.Call(),
                                       [&](const IterationProgress& p) {
                                           run.spreads.push_back(p.PenaltySpread);
                                           return false;
                                       },
                                       best);
        return run;
    };

    // All penalties 0: the penalty slot has no spread (and no division by zero).
    const auto flat = search([](const Vec& p) { return 0 * p[0]; }, 7, 20);
    ASSERT_EQ(flat.spreads.size(), 20u);
    for (double s : flat.spreads)
        EXPECT_EQ(s, 0);

    // A steep valley: with tolerance 0 the penalties may still spread by up to 1 once the
    // coordinates agree; tolerance 7 needs them to agree to 1e-7.
    const auto valley = [](const Vec& p) {
        return 1 + 1000 * (std::abs(p[0] - 3) + std::abs(p[1] - 4) + std::abs(p[2] - 0.5));
    };
    const auto loose = search(valley, 0, 500);
    const auto tight = search(valley, 7, 500);
    ASSERT_TRUE(loose.outcome.Converged);
    EXPECT_LE(loose.spreads.back(), 1);
    EXPECT_GT(loose.spreads.back(), 1e-7);
    EXPECT_LE(tight.spreads.back(), 1e-7);
    EXPECT_GT(tight.outcome.IterationCount, loose.outcome.IterationCount);

    // Spread |2 (H - L) / (H + L)| of the penalties 1 and 2 after one accepted reflection.
    FakeModelRun model;
    model.script = {1, 2, 2, 2, 2};
    const auto scripted = [&] {
        Run run;
        BestTuning best;
        NelderMeadSearch({2, 5, 1}, {7, 1}, model.Call(),
                         [&](const IterationProgress& p) {
                             run.spreads.push_back(p.PenaltySpread);
                             return false;
                         },
                         best);
        return run;
    }();
    EXPECT_NEAR(scripted.spreads.front(), 2.0 / 3, 1e-15);
}

TEST(NelderMeadSearch, NonFiniteValuesAreArithmeticFaults)
{
    FakeModelRun model;
    model.script = {1, 2, 3, INFINITY};
    BestTuning best;
    EXPECT_THROW(NelderMeadSearch({2, 5, 1}, {7, 500}, model.Call(), NeverStop(), best), ArithmeticFault);
}

TEST(NelderMeadSearch, OvershootsOfTheBestTrialInPercent)
{
    TuningSettings settings;
    const BestTuning best{4, 1, 0, 0, 1.25, 1.1};
    const auto plain = OvershootsOfBest(best, settings, 0.25);
    EXPECT_NEAR(*plain.MV, 25, 1e-12);
    EXPECT_NEAR(*plain.PV, 10, 1e-12);

    // P only on a self-regulating process settles at Kp Kc / (1 + Kp Kc) of the step, here 0.5:
    // a peak of 0.6 is 20 % over it, whatever gain the search's last trial had.
    settings.controller.actions = ActionsIncluded::Ponly;
    const auto pOnly = OvershootsOfBest({4, 1, 0, 0, 0.55, 0.6}, settings, 0.25);
    EXPECT_NEAR(*pOnly.MV, 10, 1e-12);
    EXPECT_NEAR(*pOnly.PV, 20, 1e-12);

    settings.process = ProcessType::Integrating;
    EXPECT_NEAR(*OvershootsOfBest({4, 1, 0, 0, 0.55, 1.3}, settings, 0.25).PV, 30, 1e-12);
    settings.process = ProcessType::SelfRegulating;
    EXPECT_THROW(OvershootsOfBest({0, 1, 0, 0, 1, 1}, settings, 0.25), ArithmeticFault);
}

} // namespace
} // namespace morvex
