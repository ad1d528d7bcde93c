#include "EmulationCall.h"
#include "TrendPlotFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace morvex {
namespace {

using enum ControlSystemType;
using enum AlgorithmType;
using enum ActionBasis;
using enum ActionsIncluded;

// One controller call: the set point, the noise-free PV and the noise the call sees.
struct Call {
    double sp = 0;
    double pv = 0;
    double noise = 0;
};

// The call before the first scan of an SP change, then the first scan (PV still 0), then a
// second scan on which the PV has risen to 10.
const std::vector<Call> FirstScan{{0, 0}, {100, 0}};
const std::vector<Call> SecondScan{{0, 0}, {100, 0}, {100, 10}};

// K 2, ts 6 s, Ti 1 min, Td 0.25 min, with coefficients that give round filter times:
// a 0.1 (lag 1.5 s), VD 2 (7.5 s), KD 2.5, Tfil 0, Tdf 6 s, DiffGain 2.5 (6 s).
TrendRunState Constants()
{
    TrendRunState s;
    s.LoopGain = 2;
    s.ScanInterval = 6;
    s.IntegralTime = 1;
    s.DerivativeTime = 0.25;
    s.CoefA = 0.1;
    s.CoefVD = 2;
    s.CoefKD = 2.5;
    s.CoefTfil = 0;
    s.CoefTdf = 6;
    s.CoefDiffGain = 2.5;
    return s;
}

// Runs the calls as the plot does: the state of the set-up, one call each, and the "Last"
// fields copied after every call.
TrendRunState Emulate(ControlSystemType system, const TrendAlgorithm& algorithm, TrendRunState s,
                  const std::vector<Call>& calls)
{
    s.TrendSP = calls.front().sp;
    s.TrendPV = s.TrendPVLast = s.TrendPVFiltered = s.TrendPVFilteredLast = calls.front().pv;
    s.ControlErrorLast = s.TrendPVLast - s.TrendSP;
    for (const Call& call : calls) {
        s.TrendSP = call.sp;
        s.TrendPV = call.pv;
        s.MeasurementNoise = call.noise;
        CallAndShift(system, s, algorithm);
    }
    return s;
}

struct EmulationCase {
    const char* name;
    ControlSystemType system;
    TrendAlgorithm algorithm;
    std::vector<Call> calls;
    double output, p, i, d; // of the last call
    std::function<void(TrendRunState&)> adjust = {};
};

// Each worked out by hand from the system's equations. e = -100 and iE = -10 at the first scan;
// at the second e = -90 and iE = -19 (-190 * 6 / 60). The output is -2 times the sum of the terms.
TEST(ControlSystemEmulations, GiveTheirOwnOutputsAndParts)
{
    const std::vector<EmulationCase> cases{
        // Series whatever the type item: x = -110 lagged by 0.8 to -88, y = -88 - 220 = -308.
        {"ABBMOD300 ideal checked", ABBMOD300, {NonInteractive, OnError, OnError, PID}, FirstScan, 616, 200, 20, 396},
        // x = m + iE = -10, F = -8, y = -8 + 2.5 * -8 = -28.
        {"TDC2000 P on PV", HoneywellTDC2000, {Interactive, OnPV, OnError, PID}, FirstScan, 56, 0, 20, 36},
        // F = 15 / 7.5 * -100 = -200.
        {"Emerson ideal", Emerson, {NonInteractive, OnError, OnError, PID}, FirstScan, 620, 200, 20, 400},
        {"Emerson parallel runs ideal", Emerson, {Parallel, OnError, OnError, PID}, FirstScan, 620, 200, 20, 400},
        {"Emerson series", Emerson, {Interactive, OnError, OnError, PID}, FirstScan, 616, 200, 20, 396},
        // F = -200 * 1.5 / 7.5 + 2 * 10 = -20.
        {"HPM ideal, filter memory", HoneywellHPM, {NonInteractive, OnError, OnError, PID}, SecondScan, 258, 180, 38,
         40},
        {"HPM I only", HoneywellHPM, {NonInteractive, OnError, OnError, Ionly}, FirstScan, 10, 0, 10, 0},
        // Plain derivative 2.5 * -100.
        {"AM ideal", HoneywellAM, {NonInteractive, OnError, OnError, PID}, FirstScan, 720, 200, 20, 500},
        {"AM series", HoneywellAM, {Interactive, OnError, OnError, PID}, FirstScan, 616, 200, 20, 396},
        // P on E and D on PV whatever the items: F = 0.4 * 10 = 4, derivative 2.5 * 4 = 10.
        {"Eurotherm", Eurotherm, {NonInteractive, OnPV, OnError, PID}, SecondScan, 198, 180, 38, -20},
        {"Eurotherm Td 0", Eurotherm, {NonInteractive, OnError, OnPV, PID}, SecondScan, 218, 180, 38, 0,
         [](TrendRunState& s) { s.DerivativeTime = 0; }},
        {"Eurotherm PI on E", Eurotherm, {NonInteractive, OnPV, OnPV, PI}, FirstScan, 220, 200, 20, 0},
        // ts 1 s, Td 0.5 min, KD 10: tf 3 s, y = 0.9 * 0 + 0.1 * 10 = 1; e is still the filtered
        // PV of the first scan (0) less SP; iE = -200 / 60; derivative 30 * (1 - 0).
        {"Foxboro ideal", Foxboro, {NonInteractive, OnError, OnPV, PID}, SecondScan, 200 + 20 / 3.0 - 60, 200,
         20 / 3.0, -60,
         [](TrendRunState& s) {
             s.ScanInterval = 1;
             s.DerivativeTime = 0.5;
             s.CoefKD = 10;
         }},
        // Interaction term -100 * 0.25 counts in the integral part.
        {"Foxboro series", Foxboro, {Interactive, OnError, OnPV, PID}, FirstScan, 270, 200, 70, 0},
        {"Foxboro series Ti and Td 0", Foxboro, {Interactive, OnError, OnPV, PID}, SecondScan, 200, 200, 0, 0,
         [](TrendRunState& s) { s.IntegralTime = s.DerivativeTime = 0; }},
        // The PID filters the noise-free PV; PI measures the noisy one: e = 5 - 100.
        {"Foxboro PID ignores noise", Foxboro, {NonInteractive, OnError, OnPV, PID}, {{0, 0}, {100, 0, 5}}, 220, 200,
         20, 0},
        {"Foxboro PI sees noise", Foxboro, {NonInteractive, OnError, OnPV, PI}, {{0, 0}, {100, 0, 5}}, 209, 190, 19,
         0},
        // Lag 7.5 s, lead 22.5 s: F = -110 * 6 / 13.5, y = 4.75 F.
        {"Contronic", Contronic, {NonInteractive, OnError, OnError, PID}, FirstScan, 4180 / 9.0, 200, 20, 2200 / 9.0},
        {"Contronic P only", Contronic, {Interactive, OnError, OnError, Ponly}, FirstScan, 200, 200, 0, 0},
        // SumError -50 (trapezoidal), iE -5; F = 15 / 13.5 * -100.
        {"Melody", Melody, {NonInteractive, OnError, OnError, PID}, FirstScan, 200 + 10 + 2000 / 9.0, 200, 10,
         2000 / 9.0},
        // E/E whatever the items: lag 6 s, F = -55, y = 3.5 F = -192.5.
        {"Siemens", Siemens, {NonInteractive, OnPV, OnPV, PID}, FirstScan, 385, 200, 20, 165},
        // P on E, D on PV whatever the items: x = 10 + 1 = 11, F = 5.5, y = 19.25, u = y - 100 - 20.
        {"Valmet", Valmet, {NonInteractive, OnPV, OnError, PID}, SecondScan, 201.5, 180, 38, -16.5},
        // Tfil 0: the derivative sees the measured PV, 2.5 * 10.
        {"ABB800xA Tfil 0", ABB800xA, {NonInteractive, OnError, OnPV, PID}, SecondScan, 168, 180, 38, -50},
        // exp(-6 / Tfil) = 0.5 halves the PV step the derivative sees.
        {"ABB800xA Tfil", ABB800xA, {NonInteractive, OnError, OnPV, PID}, SecondScan, 193, 180, 38, -25,
         [](TrendRunState& s) { s.CoefTfil = 6 / std::log(2.0); }},
        {"ABB800xA PI on PV", ABB800xA, {NonInteractive, OnPV, OnPV, PI}, FirstScan, 20, 0, 20, 0},
        // Derivative on PV whatever the item: no kick.
        {"Yokogawa", Yokogawa, {NonInteractive, OnError, OnError, PID}, FirstScan, 220, 200, 20, 0},
        {"Yokogawa PV moves", Yokogawa, {NonInteractive, OnError, OnError, PID}, SecondScan, 168, 180, 38, -50},
    };
    for (const EmulationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrendRunState constants = Constants();
        if (c.adjust)
            c.adjust(constants);
        const TrendRunState s = Emulate(c.system, c.algorithm, constants, c.calls);
        EXPECT_NEAR(s.ControllerOutput, c.output, 1e-9);
        EXPECT_NEAR(s.PPart, c.p, 1e-9);
        EXPECT_NEAR(s.IPart, c.i, 1e-9);
        EXPECT_NEAR(s.DPart, c.d, 1e-9);
    }
}

TEST(ControlSystemEmulations, MelodySumsTheErrorByTheTrapezoidalRule)
{
    const TrendRunState s = Emulate(Melody, {NonInteractive, OnError, OnError, PI}, Constants(), SecondScan);
    EXPECT_DOUBLE_EQ(s.SumError, -50 - 95);
}

TEST(ControlSystemEmulations, FoxboroFiltersTheNoiseFreePV)
{
    // tf 3 s at ts 1 s: y = 0.9 y_prev + 0.1 PV, whatever the noise.
    TrendRunState constants = Constants();
    constants.ScanInterval = 1;
    constants.DerivativeTime = 0.5;
    constants.CoefKD = 10;
    const TrendRunState s =
        Emulate(Foxboro, {NonInteractive, OnPV, OnPV, PID}, constants, {{0, 0}, {100, 10, 3}, {100, 10, -3}});
    EXPECT_NEAR(s.TrendPVFiltered, 1.9, 1e-12);
}

TEST(ControlSystemEmulations, ABB800xAWithoutFilterIsYokogawa)
{
    const std::vector<Call> noisy{{0, 0}, {100, 0, 2}, {100, 10, -1}, {100, 30, 0.5}};
    for (const TrendAlgorithm& algorithm : {TrendAlgorithm{NonInteractive, OnPV, OnPV, PID},
                                            TrendAlgorithm{NonInteractive, OnError, OnPV, PI}}) {
        const TrendRunState abb = Emulate(ABB800xA, algorithm, Constants(), noisy);
        const TrendRunState yokogawa = Emulate(Yokogawa, algorithm, Constants(), noisy);
        EXPECT_DOUBLE_EQ(abb.ControllerOutput, yokogawa.ControllerOutput);
        EXPECT_DOUBLE_EQ(abb.DPart, yokogawa.DPart);
    }
}

TEST(ControlSystemEmulations, WithoutFilterFactorEmersonIsStandard)
{
    TrendRunState constants = Constants();
    constants.CoefA = 0;
    const std::vector<Call> moving{{0, 0}, {100, 0, 1}, {100, 20, -1}, {100, 45}};
    const TrendAlgorithm ideal{NonInteractive, OnError, OnError, PID};
    EXPECT_NEAR(Emulate(Emerson, ideal, constants, moving).ControllerOutput,
                Emulate(Standard, ideal, constants, moving).ControllerOutput, 1e-9);
}

TEST(ControlSystemEmulations, EurothermLagOvershootsForLongScans)
{
    // ts 6 s against Td 0.04 min (2.4 s): the forward-stepped lag takes 2.5 times the PV change
    // (25) and then swings past 0 to the other side.
    TrendRunState constants = Constants();
    constants.DerivativeTime = 0.04;
    const TrendRunState s =
        Emulate(Eurotherm, {NonInteractive, OnError, OnPV, PID}, constants, {{100, 100}, {100, 110}, {100, 110}});
    EXPECT_NEAR(s.FilterState, 25 - 2.5 * 25, 1e-9);
}

TEST(ControlSystemEmulations, EveryCallLeavesTheOutputAsTheSumOfItsParts)
{
    const std::vector<Call> load{{100, 100}, {100, 90, 1}, {100, 80, -2}, {100, 85, 0.5}};
    for (int system = 0; system < 14; ++system) {
        for (const AlgorithmType type : {NonInteractive, Interactive}) {
            for (const ActionBasis basis : {OnError, OnPV}) {
                for (const ActionsIncluded actions : {PID, PI, Ponly}) {
                    const TrendRunState s =
                        Emulate(static_cast<ControlSystemType>(system), {type, basis, basis, actions}, Constants(), load);
                    EXPECT_NEAR(s.PPart + s.IPart + s.DPart, s.ControllerOutput, 1e-9)
                        << "system " << system << " type " << static_cast<int>(type) << " actions "
                        << static_cast<int>(actions);
                }
            }
        }
    }
}

TEST(ControlSystemEmulations, EverySystemPlotsItsLoopToTheSetPoint)
{
    // Kp 1, θ 1, τ 4, ts 6, Kc 3, Ti 4, Td 0.4 over 121.5 minutes, with each system's usual
    // coefficients; the emulations that have one form read only the items they use.
    for (int system = 0; system < 14; ++system) {
        for (const AlgorithmType type : {NonInteractive, Interactive}) {
            SCOPED_TRACE(testing::Message() << "system " << system << " type " << static_cast<int>(type));
            TrendPlotCase c;
            c.live.system = static_cast<ControlSystemType>(system);
            c.live.algorithm.type = type;
            c.in.VD = c.live.system == Contronic ? 0.5 : 2;
            c.in.KD = 10;
            c.in.Tdf = 10;
            c.in.DiffGain = 5;
            TrendPlotRun r;
            r.run(c);
            EXPECT_NEAR(r.state->TrendPV, 100, 0.01);
            EXPECT_TRUE(std::isfinite(r.state->TrendCriteria.ITAE));
        }
    }
}

} // namespace
} // namespace morvex
