#include "engine/methods/UltimateFrequencySearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace morvex {
namespace {

constexpr double kPi = 3.141592654;
constexpr double kStep = 0.0001;

double ScanStart(double theta)
{
    return kPi / (2 * theta) + 0.01;
}

// τω + tan(ωθ) changes sign where the phase lag reaches π itself, not the rounded constant: at
// tiny deadtimes the two lie several samples apart.
double PhaseExcess(double omega, double theta, double tau)
{
    return theta * omega + std::atan(tau * omega) - std::numbers::pi;
}

TEST(UltimateFrequencySearch, ReturnsTheFirstScanSamplePastTheCrossover)
{
    const UltimateFrequency found = UltimateFrequencySearch(1, 1);
    EXPECT_NEAR(found.omega, 2.028796327, 1e-9);
    EXPECT_NEAR((found.omega - ScanStart(1)) / kStep, 4480, 1e-6);
    EXPECT_NEAR(found.gainTimesKp, 2.261650, 1e-6); // −1/cos(ωθ) at the sample
}

// Each model's ω must be the first sample of the scan's grid at or past the crossover, and the
// ultimate gain positive: whether the scan finds it or, where the scan would start past the
// crossover or take too many steps, the crossover is solved for and placed on the grid.
TEST(UltimateFrequencySearch, FindsTheCrossoverOnTheScanGridForEveryModel)
{
    struct Model {
        double theta, tau;
    };
    const Model models[] = {
        {1, 1},
        {0.01, 0.01},
        {0.002, 1},
        {1, 62},
        {1, 100},
        {10, 60},
        {100, 25},
        {157, 1},
        {320, 0.5},
        {1e-4, 1e-4},
        {1e-6, 1},
        {1e-6, 1e-6}, // starts before the crossover, but the scan would take too many steps
        {0.01, 100},
        {1, 1e4},
    };
    for (const Model& model : models) {
        SCOPED_TRACE(::testing::Message() << "theta " << model.theta << ", tau " << model.tau);
        const UltimateFrequency found = UltimateFrequencySearch(model.theta, model.tau);
        const double steps = (found.omega - ScanStart(model.theta)) / kStep;
        EXPECT_NEAR(steps, std::round(steps), 1e-3 * std::max(1.0, std::abs(steps)) + 1e-6);
        EXPECT_GE(PhaseExcess(found.omega, model.theta, model.tau), 0);
        EXPECT_LT(PhaseExcess(found.omega - kStep, model.theta, model.tau), 0);
        EXPECT_GT(found.gainTimesKp, 0);
        EXPECT_TRUE(std::isfinite(found.gainTimesKp));
    }
}

// Below about 1e-12 minutes a step of the scan no longer changes ω; the search must end all the
// same, and a deadtime too long for the grid must still give the crossover.
TEST(UltimateFrequencySearch, EndsWithTheCrossoverWhereTheGridCannotPlaceIt)
{
    for (const double theta : {1e-13, 1e-300, 2e4, 1e9}) {
        SCOPED_TRACE(theta);
        const UltimateFrequency found = UltimateFrequencySearch(theta, 5);
        EXPECT_NEAR(PhaseExcess(found.omega, theta, 5), 0, 1e-9);
        EXPECT_GT(found.gainTimesKp, 0);
        EXPECT_TRUE(std::isfinite(found.gainTimesKp));
    }
}

TEST(UltimateFrequencySearch, LargeLagWithSmallDeadtimeGivesTheTrueUltimatePoint)
{
    const UltimateFrequency found = UltimateFrequencySearch(1, 100);
    EXPECT_NEAR(6.283185308 / found.omega, 3.98, 0.005);
    EXPECT_NEAR(found.gainTimesKp, 157.7, 0.05);
}

// A sample where the scanned function is exactly zero is the crossing itself.
TEST(UltimateFrequencySearch, AnExactZeroCountsAsTheCrossing)
{
    const double theta = 1;
    double omega = ScanStart(theta);
    for (int step = 0; step < 4480; ++step)
        omega += kStep;
    // A lag that puts the zero of τω + tan(ωθ) exactly on this sample.
    double tau = -std::tan(omega * theta) / omega;
    for (int tries = 0; tries < 64 && tau * omega + std::tan(omega * theta) != 0; ++tries)
        tau = std::nextafter(tau, tau * omega + std::tan(omega * theta) > 0 ? 0.0 : 10.0);
    ASSERT_EQ(tau * omega + std::tan(omega * theta), 0);

    const UltimateFrequency found = UltimateFrequencySearch(theta, tau);
    EXPECT_EQ(found.omega, omega);
    EXPECT_GT(found.gainTimesKp, 0);
}

} // namespace
} // namespace morvex
