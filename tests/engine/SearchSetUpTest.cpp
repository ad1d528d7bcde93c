/*
 * Checks PrepareSimulationSetup, which derives a SimulationSetup from the process type, lag,
 * deadtime, scan time and disturbance. It fixes run length, scan interval, scan count, deadtime in
 * model sub-steps, the one-step model coefficients and the disturbance steps, and passes the
 * coefficients through. Prepared leaves every other SetUpInputs member at its default. The last
 * test expects an ArithmeticFault once the run length no longer fits an int.
 */
#include "engine/SearchSetUp.h"
#include "model/ArithmeticFault.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvex {
namespace {

constexpr auto SR = ProcessType::SelfRegulating;
constexpr auto INT = ProcessType::Integrating;
constexpr auto SP = DisturbanceType::ChangeSP;
constexpr auto LOAD = DisturbanceType::ChangeLoad;
constexpr double kNone = -1; // not checked in this row

struct SetUpCase {
    ProcessType process;
    double tau, theta, ts;
    int runLength;
    double scanInterval;
    double deadtimeSteps;
    int scanCount;
};

SimulationSetup Prepared(ProcessType process, double tau, double theta, double ts,
                         DisturbanceType disturbance = SP)
{
    SetUpInputs in;
    in.process = process;
    in.disturbance = disturbance;
    in.Tau = tau;
    in.Theta = theta;
    in.Ts = ts;
    SimulationSetup setup;
    PrepareSimulationSetup(in, setup);
    return setup;
}

TEST(SearchSetUp, RunLengthScanIntervalAndScanCount)
{
    // Self-regulating rows fit a run length of 270 × (6.5 τ + θ), so 270 × 67.5 = 18225;
    // integrating rows fit 1800 θ + 30 ts, rounded half up. The scan interval is the largest of
    // ts, 60 × τ / 100 (60 × θ / 100 when integrating) and 5 × RunLength / 83998, so τ = 10 gives
    // 6. ScanCount truncates, so 3615 / 1.2 = 3012.5 gives 3012.
    const SetUpCase cases[] = {
        {SR, 10, 2.5, 8, 18225, 8, 93.75, 2278},       // ts above both bounds
        {SR, 10, 2, 0, 18090, 6, 100, 3015},           // a continuous controller takes a hundredth of the lag
        {SR, 10, 2, 7, 18090, 7, 600 / 7.0, 2584},
        {INT, 0, 0, 0.05, 2, 0.05, 0, 40},
        {INT, 0, 2, 0.5, 3615, 1.2, 500, 3012},        // run length from ts as typed, then raised
        {SR, 1, 100, 1, 28755, 5 * 28755 / 83998.0, kNone, 16799}, // buffer bound
        {SR, 0.1, 0, 0.05, 176, 0.06, 0, 2933},        // 175.5 s rounds half up
        {INT, 0, 0.01, 0.05, 20, 0.05, kNone, 400},    // 19.5 s rounds half up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tau " << c.tau << " theta " << c.theta << " ts " << c.ts);
        const auto s = Prepared(c.process, c.tau, c.theta, c.ts);
        EXPECT_EQ(s.RunLength, c.runLength);
        EXPECT_DOUBLE_EQ(s.ScanInterval, c.scanInterval);
        // Deadtime steps are 60 θ over the model step: 150 / 1.6 = 93.75 in the first row.
        if (c.deadtimeSteps != kNone) {
            EXPECT_DOUBLE_EQ(s.DeadtimeSteps, c.deadtimeSteps);
        }
        EXPECT_EQ(s.ScanCount, c.scanCount);
        EXPECT_DOUBLE_EQ(s.ModelStep, s.ScanInterval / 5);
        // The τ 1, θ 100 row sits on this bound with 5 × 16799 = 83995.
        EXPECT_LE(s.ScanCount * 5, 83998);
    }
}

TEST(SearchSetUp, SelfRegulatingModelSplitsTheDeadtimeBetweenTwoSamples)
{
    const auto s = Prepared(SR, 10, 2.5, 8);
    // The lag counted in sub-steps is 60 × 10 / 1.6 = 375.
    const double a = std::exp(-1.0 / 375);
    EXPECT_NEAR(s.model.ModelA, 0.9973368857, 1e-10);
    EXPECT_DOUBLE_EQ(s.model.ModelA, a);
    // The 0.75 fraction of 93.75 deadtime steps goes to ModelB2 and the rest to ModelB1, so the
    // pair still sums to 1 − a.
    EXPECT_DOUBLE_EQ(s.model.ModelB1, 0.25 * (1 - a));
    EXPECT_DOUBLE_EQ(s.model.ModelB2, 0.75 * (1 - a));
    EXPECT_DOUBLE_EQ(s.ModelStep, 1.6);

    const auto whole = Prepared(SR, 10, 2, 0); // 100 sub-steps exactly
    // A whole number of sub-steps puts all of 1 − a on ModelB1.
    EXPECT_DOUBLE_EQ(whole.model.ModelB1, 1 - whole.model.ModelA);
    EXPECT_EQ(whole.model.ModelB2, 0);
}

TEST(SearchSetUp, IntegratingModelIsAnIntegrator)
{
    const auto s = Prepared(INT, 0, 0, 0.05);
    EXPECT_EQ(s.model.ModelA, 1);
    EXPECT_EQ(s.model.ModelB1, 1);
    EXPECT_EQ(s.model.ModelB2, 0);
    EXPECT_DOUBLE_EQ(s.ModelStep, 0.01);

    const auto split = Prepared(INT, 0, 0.7, 0.8); // 262.5 sub-steps
    // Half a sub-step splits the integrator's unit gain evenly.
    EXPECT_DOUBLE_EQ(split.model.ModelB1, 0.5);
    EXPECT_DOUBLE_EQ(split.model.ModelB2, 0.5);
}

TEST(SearchSetUp, DisturbanceSteps)
{
    const struct {
        ProcessType process;
        DisturbanceType disturbance;
        double sp, load;
    } cases[] = {
        {SR, SP, 1, 0}, {SR, LOAD, 0, -1}, {INT, SP, 1, 0}, {INT, LOAD, 0, -0.01},
    };
    for (const auto& c : cases) {
        const auto s = Prepared(c.process, 10, 2, 1, c.disturbance);
        // Only one step is nonzero: +1 for a set-point change, and −1 or −0.01 for a load change
        // on a self-regulating or integrating process.
        EXPECT_EQ(s.SPStep, c.sp);
        EXPECT_EQ(s.LoadStep, c.load);
    }
}

TEST(SearchSetUp, CoefficientsAndFixedConstantsPassThrough)
{
    SetUpInputs in;
    in.Tau = 10;
    in.A = 0.1;
    in.VD = 2;
    in.KD = 10;
    in.Tfil = 3;
    in.Tdf = 4;
    SimulationSetup setup;
    PrepareSimulationSetup(in, setup);
    EXPECT_EQ(setup.ParamA, 0.1);
    EXPECT_EQ(setup.ParamVD, 2);
    EXPECT_EQ(setup.ParamKD, 10);
    EXPECT_EQ(setup.ParamTfil, 3);
    EXPECT_EQ(setup.ParamTdf, 4);
    EXPECT_EQ(setup.DeadtimeBufferLength, 84000);
    EXPECT_EQ(setup.StepsPerScan, 5);
}

TEST(SearchSetUp, RunLengthsBeyondThirtyTwoBitsAreArithmeticFaults)
{
    // 5 x RunLength leaves the range from about 1.59 million minutes of 6.5 tau + theta, and
    // RunLength itself from about 7.95 million.
    const struct {
        ProcessType process;
        double tau, theta, ts;
        bool faults;
    } cases[] = {
        {SR, 240000, 0, 1, false},     // 5 x 421 200 000 just fits
        {SR, 250000, 0, 1, true},      // 5 x RunLength overflows
        {SR, 1.3e6, 0, 1, true},       // RunLength itself overflows
        {SR, 1e300, 1e300, 1, true},   // no longer finite
        {INT, 0, 230000, 1, false},
        {INT, 0, 240000, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tau " << c.tau << " theta " << c.theta);
        // Worked: 270 × 6.5 × 250000 = 438 750 000, whose fivefold passes 2^31 − 1; the
        // integrating 1800 × 240000 = 432 000 000 fails the same way.
        if (c.faults)
            EXPECT_THROW(Prepared(c.process, c.tau, c.theta, c.ts), ArithmeticFault);
        else
            EXPECT_NO_THROW(Prepared(c.process, c.tau, c.theta, c.ts));
    }
}

} // namespace
} // namespace morvex
