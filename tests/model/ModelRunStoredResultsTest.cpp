// Results of a sample of model runs as the loop computed them before it was made faster: every
// penalty and overshoot must stay the same to the last bit. The runs share one state in the
// order of the table, so a run also meets the dead-time line as longer runs before it left it.
#include "engine/SearchSetUp.h"
#include "model/ControllerStepHarness.h"
#include "model/ModelRun.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace morvex;
using namespace morvex::test;

namespace {

// A process handed to PrepareSimulationSetup: its type, gain Kp, lag tau, dead time theta and scan
// interval ts. The name labels each row in the trace.
struct Loop {
    const char* name;
    ProcessType process;
    double Kp, tau, theta, ts;
};

// Dead times from under one sub-step to tens of thousands, runs from 600 sub-steps to the
// longest the line allows.
constexpr Loop WorkedExample{"worked example", ProcessType::SelfRegulating, 1, 10, 2.5, 8};
// Lag and dead time are both 1 with a scan of 0.6, so the dead time is not a whole number of
// scans.
constexpr Loop DeadtimeEqualsLag{"dead time equals lag", ProcessType::SelfRegulating, 1, 1, 1, 0.6};
constexpr Loop UnderOneSubStep{"dead time under one sub-step", ProcessType::SelfRegulating, 1, 10, 0.01, 8};
// The dead time is a hundred times the lag, which gives the longest runs in the table.
constexpr Loop LargestRun{"largest run", ProcessType::SelfRegulating, 1, 1, 100, 1};
// Gain 2 with a 0.2 dead time and a 0.5 scan.
constexpr Loop WholeSubSteps{"dead time of whole sub-steps", ProcessType::SelfRegulating, 2, 5, 0.2, 0.5};
constexpr Loop LongDeadtime{"dead time six lags", ProcessType::SelfRegulating, 0.5, 0.5, 3, 2};
// Integrating loops are given tau 0; only Kp, theta and ts differ between the three.
constexpr Loop Integrating{"integrating", ProcessType::Integrating, 0.1, 0, 1, 6};
constexpr Loop IntegratingShort{"integrating, short", ProcessType::Integrating, 0.2, 0, 0.05, 1};
constexpr Loop IntegratingLong{"integrating, long", ProcessType::Integrating, 0.05, 0, 20, 10};

// Short names for the two disturbances a row can apply.
constexpr DisturbanceType SP = DisturbanceType::ChangeSP;
constexpr DisturbanceType Load = DisturbanceType::ChangeLoad;

// The loop, system, form, disturbance and criterion pick the run, and Kc, Ti and Td are its
// tunings. The last three fields are the exact results, written as hexadecimal floating literals
// so that each one holds every bit of its double.
struct StoredRun {
    Loop loop;
    ControlSystemType system;
    ControllerForm form;
    DisturbanceType disturbance;
    TuningCriterion criterion;
    double Kc, Ti, Td;
    double penalty, MVovershoot, PVovershoot;
};

using enum ControlSystemType;
using enum TuningCriterion;
using enum ActionsIncluded;

// The rows step through the systems in a fixed cycle and mix forms, actions, disturbances and
// criteria, including tunings such as Kc -0.2 with Ti and Td 0. Because the state carries over,
// removing, inserting or reordering a row can change the stored results of the rows after it.
const StoredRun StoredRuns[] = {
    {IntegratingShort, Standard, Form(Series, OnE, OnPV, PID), SP, ITSE, 30, 1, 0.1,
     0x1.01710027cbea2p+0, 0x1.999999999999ap+2, 0x1.152845b1d1f47p+0},
    {IntegratingLong, ABBMOD300, Form(Series, OnPV, OnPV, PI), SP, ISE, 11.149, 2.489, 0.3988,
     0x1.fc504165b566fp+38, 0x1.9p+6, 0x1.ep+6},
    {WorkedExample, ABB800xA, Form(Ideal, OnE, OnPV, Ponly), SP, ITSE, 6, 0.5, 0.2,
     0x1.320c3fed5d477p+22, 0x1.8p+2, 0x1.a522eec604f0bp+0},
    {LargestRun, Emerson, Form(Series, OnPV, OnPV, PID), Load, ISE, 0.3, 20, 4,
     0x1.50acb3a4af16dp+19, 0x1.d6e7a86fe5096p+0, 0x1.fffffffffffa9p-1},
    {Integrating, Eurotherm, Form(Ideal, OnE, OnE, Ionly), SP, ITSE, 30, 1, 0.1,
     0x1.c2515008ee83dp+32, 0x1.9p+6, 0x1.b8p+6},
    {WorkedExample, Foxboro, Form(Parallel, OnPV, OnE, PID), Load, ITAE, 0.8, 3, 0.5,
     0x1.6b627134d4c73p+17, 0x1.56078b625b35p+0, 0x1.9f3ad04a29cb6p-2},
    {LargestRun, Contronic, Form(Parallel, OnE, OnE, Ponly), SP, SettlingTime, 0.3, 20, 4,
     0x1.122ed591966f6p+15, 0x1.3333333333333p-2, 0x1.33333333332ffp-2},
    {WholeSubSteps, Melody, Form(Parallel, OnE, OnE, PID), Load, ITSE, 0.8, 3, 0.5,
     0x1.01e593eed1e1ep-6, 0x1.0f11c12d7b004p+0, 0x1.09cf895b569a9p-2},
    {LongDeadtime, HoneywellTDC2000, Form(Series, OnE, OnE, Ionly), SP, IAE, -0.2, 0, 0,
     0x1.629a0dc90c794p+43, 0x1.9p+6, 0x1.8fffd9d8938f4p+6},
    {IntegratingShort, HoneywellAM, Form(Series, OnE, OnPV, Ionly), Load, IAE, 11.149, 2.489, 0.3988,
     0x1.c1682767771cdp-1, 0x1.691d484a16465p-1, 0x1.f74719cde5aeep-7},
    {WholeSubSteps, HoneywellHPM, Form(Parallel, OnE, OnPV, Ionly), SP, SettlingTime, 0.8, 3, 0.5,
     0x1.c0797bf6e447bp+18, 0x1.9bf43e1d4fae1p+0, 0x1.4bcd477a7c8e4p+0},
    {IntegratingLong, Siemens, Form(Series, OnE, OnE, Ponly), Load, IAE, 5, 5, 1,
     0x1.fa97519433363p+32, 0x1.48f30d948299ep+11, 0x1.a50e25dcd0212p+6},
    {WholeSubSteps, Valmet, Form(Parallel, OnE, OnPV, PI), SP, ITSE, 6, 0.5, 0.2,
     0x1.011c5000ee22p+24, 0x1.2p+4, 0x1.b3ce5e0b81ff2p+0},
    {DeadtimeEqualsLag, Yokogawa, Form(Parallel, OnPV, OnE, PID), SP, IAE, 0.8, 3, 0.5,
     0x1.3f7b3313b0fc6p+4, 0x1.ff488c5f17518p-1, 0x1.feed5d55448c7p-1},
    {LargestRun, Standard, Form(Ideal, OnPV, OnE, Ionly), SP, IAE, 1.5, 10, 1,
     0x1.0b5f9e5ff4845p+40, 0x1.9p+6, 0x1.8fffffffffffbp+6},
    {IntegratingLong, ABBMOD300, Form(Series, OnE, OnPV, PID), Load, ISE, 30, 1, 0.1,
     0x1.198a34d786459p+42, 0x1.388p+13, 0x1.e0020c49ba5e3p+6},
    {IntegratingShort, ABB800xA, Form(Ideal, OnPV, OnE, Ponly), SP, QuarterDecay, 30, 1, 0.1,
     0x0p+0, 0x1.8p+2, 0x1.ffffffff5779ap-1},
    {WorkedExample, Emerson, Form(Ideal, OnE, OnPV, Ionly), SP, ITAE, 0.3, 20, 4,
     0x1.1ca9c69f3dfp+0, 0x1.20261bfd6872dp+0, 0x1.16380827ab4e4p+0},
    {UnderOneSubStep, Eurotherm, Form(Ideal, OnPV, OnE, Ponly), SP, ISE, 0.3, 20, 4,
     0x1.0ee7212a2bc1fp+15, 0x1.3333333333333p-2, 0x1.d89d89d89d7e2p-3},
    {LargestRun, Foxboro, Form(Series, OnE, OnE, Ionly), SP, SettlingTime, 0.3, 20, 4,
     0x1.631496ceaff3cp+26, 0x1.0ec9e7f1dff06p+6, 0x1.c88d6790d5748p+4},
    {Integrating, Contronic, Form(Series, OnPV, OnE, Ionly), SP, ITSE, 5, 5, 1,
     0x1.878fdc6c6cb77p+22, 0x1.f58362181587dp+2, 0x1.0d2016eab9984p+3},
    {LongDeadtime, Melody, Form(Series, OnE, OnPV, PID), Load, QuarterDecay, 6, 0.5, 0.2,
     0x1.9e9f3abf1bb69p+38, 0x1.9p+6, 0x1.90420a74f8704p+6},
    {UnderOneSubStep, HoneywellTDC2000, Form(Series, OnPV, OnPV, Ponly), SP, ISE, 6, 0.5, 0.2,
     0x1.8ffa2a8eaa1b2p+6, 0x0p+0, 0x0p+0},
    {DeadtimeEqualsLag, HoneywellAM, Form(Series, OnE, OnE, Ionly), Load, QuarterDecay, 0.3, 20, 4,
     0x0p+0, 0x1.ad5b986b40726p-1, 0x1.da7d826ec3b3fp-1},
    {WholeSubSteps, HoneywellHPM, Form(Parallel, OnE, OnPV, PI), Load, ITSE, 1.5, 10, 1,
     0x1.edf7403ede818p-6, 0x1.ffffe5e376cbp-1, 0x1.bb60187918e6fp-3},
    {LargestRun, Siemens, Form(Series, OnPV, OnE, PID), SP, ITSE, 0.8, 3, 0.5,
     0x1.0e49ba29bc202p+43, 0x1.9p+6, 0x1.8fffffffffffbp+6},
    {LargestRun, Valmet, Form(Parallel, OnPV, OnPV, Ionly), SP, ITAE, 0.3, 20, 4,
     0x1.6314e5c6ee1eep+26, 0x1.0ec9e7f1dff06p+6, 0x1.c88d6790d5748p+4},
    {UnderOneSubStep, Yokogawa, Form(Parallel, OnE, OnE, Ponly), Load, ISE, 6, 0.5, 0.2,
     0x1.03538fb1e78b8p+1, 0x1.b6db6db6db6b4p-1, 0x1.2492492492478p-3},
    {LargestRun, Standard, Form(Ideal, OnPV, OnPV, Ponly), SP, ITSE, 0.8, 3, 0.5,
     0x1.8ff8af96624bp+6, 0x0p+0, 0x0p+0},
    {LongDeadtime, ABBMOD300, Form(Parallel, OnE, OnPV, PI), SP, ITAE, 0.3, 20, 4,
     0x1.393ed06ba4abap+6, 0x1.22028ba4793e2p-2, 0x1.10ca950782ef7p-2},
    {WorkedExample, ABB800xA, Form(Series, OnPV, OnE, Ionly), Load, SettlingTime, 0.3, 20, 4,
     0x1.87f96a5fc3055p+6, 0x1.16380aa3ee7dbp+0, 0x1.61df6839bcd6bp-1},
    {DeadtimeEqualsLag, Emerson, Form(Series, OnE, OnE, Ponly), Load, IAE, -0.2, 0, 0,
     0x1.22864708e4b85p+18, 0x1.446f86562d99ep-7, 0x1.faee41e6a7406p-1},
    {LongDeadtime, Eurotherm, Form(Series, OnE, OnPV, PID), Load, ITSE, 6, 0.5, 0.2,
     0x1.9fdb922b98972p+38, 0x1.9p+6, 0x1.90420a74f8704p+6},
    {LargestRun, Foxboro, Form(Ideal, OnPV, OnPV, Ponly), SP, IAE, 0.8, 3, 0.5,
     0x1.8ffc57bfc7222p+6, 0x0p+0, 0x0p+0},
    {WholeSubSteps, Contronic, Form(Series, OnPV, OnE, PI), Load, IAE, 0.8, 3, 0.5,
     0x1.517aba2199a17p+0, 0x1.0eff5391a0a07p+0, 0x1.1603db7518774p-2},
    {IntegratingShort, Melody, Form(Ideal, OnE, OnPV, Ionly), SP, ITSE, 2, 20, 0,
     0x1.6c388a24e0db3p+6, 0x1.8d0d2ad9d5061p-4, 0x1.8313622caf92p-4},
    {LargestRun, HoneywellTDC2000, Form(Series, OnPV, OnPV, PID), SP, IAE, 6, 0.5, 0.2,
     0x1.7705196570216p+49, 0x1.9p+6, 0x1.8fffffffffffbp+6},
    {IntegratingLong, HoneywellAM, Form(Ideal, OnE, OnPV, PI), Load, ITSE, 5, 5, 1,
     0x1.2f7b7b1380b96p+35, 0x1.388p+13, 0x1.e0020c49ba5e3p+6},
    {UnderOneSubStep, HoneywellHPM, Form(Series, OnE, OnPV, Ionly), Load, SettlingTime, 1.5, 10, 1,
     0x1.a5caebc1a7df3p+13, 0x1.29d6958baf91cp+0, 0x1.17d6964441f21p-1},
    {WorkedExample, Siemens, Form(Parallel, OnPV, OnPV, Ponly), SP, ITAE, 0.8, 3, 0.5,
     0x1.1a2c1e187062dp+18, 0x1.999999999999ap-1, 0x1.c71c71c71c6dep-2},
    {IntegratingShort, Valmet, Form(Ideal, OnPV, OnPV, Ponly), SP, ITAE, 2, 20, 0,
     0x1.e481b9232094ap+5, 0x1.999999999999ap-2, 0x1.199dcbd2a40eep-1},
    {WorkedExample, Yokogawa, Form(Ideal, OnE, OnE, PI), Load, ITSE, -0.2, 0, 0,
     0x1.33e560e74d1b6p+37, 0x1.9p+6, 0x1.0182cd9601c6cp+6},
    {IntegratingLong, Standard, Form(Ideal, OnPV, OnE, PID), SP, ISE, 2, 20, 0,
     0x1.a5fdae022d369p+30, 0x1.caad01c75e45dp+3, 0x1.9b778671c8c1ap+6},
    {IntegratingLong, ABBMOD300, Form(Ideal, OnE, OnE, PI), SP, IAE, 2, 20, 0,
     0x1.b95c0dc6c191cp+30, 0x1.06ff86adbeddfp+4, 0x1.9d2660557cbe4p+6},
    {Integrating, ABB800xA, Form(Parallel, OnE, OnPV, Ponly), SP, SettlingTime, 11.149, 2.489, 0.3988,
     0x1.3cd5b46b90c72p+4, 0x1.1d6a161e4f766p+0, 0x1.abbb77ab565c5p+0},
    {Integrating, Emerson, Form(Series, OnE, OnE, Ionly), SP, ITAE, 11.149, 2.489, 0.3988,
     0x1.1620d7d9c637ep+27, 0x1.2ce64564af4b7p+5, 0x1.796f0b6acc6c2p+6},
    {Integrating, Eurotherm, Form(Series, OnE, OnE, PID), Load, ITAE, 30, 1, 0.1,
     0x1.5d728a051ef8ap+35, 0x1.388p+13, 0x1.b8010624dd2f4p+6},
    {LargestRun, Foxboro, Form(Series, OnE, OnPV, PID), Load, ITAE, 0.3, 20, 4,
     0x1.41b199212328dp+19, 0x1.cf0c6d145cfd4p+0, 0x1.fffffffffffa9p-1},
    {WorkedExample, Contronic, Form(Ideal, OnE, OnPV, PID), Load, QuarterDecay, 1.5, 10, 1,
     0x0p+0, 0x1.ffffffffffffep-1, 0x1.583492e51942bp-2},
    {Integrating, Melody, Form(Parallel, OnPV, OnPV, PID), Load, ITSE, 11.149, 2.489, 0.3988,
     0x1.d97607c7e0fep+19, 0x1.0f50a2357b114p+1, 0x1.a1d994efce16bp-7},
    {IntegratingLong, HoneywellTDC2000, Form(Ideal, OnPV, OnE, PI), SP, ITAE, 2, 20, 0,
     0x1.a698487d292b6p+30, 0x1.cb5a547b4759fp+3, 0x1.9b7bdbb6482f1p+6},
    {UnderOneSubStep, HoneywellAM, Form(Series, OnPV, OnPV, PID), SP, IAE, 6, 0.5, 0.2,
     0x1.6041b2d6e121ep+22, 0x1.baf7c2b23cb41p+2, 0x1.3e6c71fde335ep+0},
    {IntegratingShort, HoneywellHPM, Form(Parallel, OnE, OnPV, PID), SP, ISE, 11.149, 2.489, 0.3988,
     0x1.2939aa81d856bp+4, 0x1.250f20583d5cfp+1, 0x1.1c3b79f7ba4d4p+0},
    {LongDeadtime, Siemens, Form(Ideal, OnE, OnPV, PID), Load, IAE, 6, 0.5, 0.2,
     0x1.b5ed482d33d12p+38, 0x1.9p+6, 0x1.90420a74f8704p+6},
    {WholeSubSteps, Valmet, Form(Ideal, OnPV, OnE, Ionly), SP, QuarterDecay, 1.5, 10, 1,
     0x0p+0, 0x1.132fe8e056309p+0, 0x1.0c836f5d8b9cfp+0},
    {LargestRun, Yokogawa, Form(Ideal, OnE, OnE, Ponly), SP, QuarterDecay, 1.5, 10, 1,
     0x1.6792c7fffff1ap+22, 0x1.49fffffffff5ep+2, 0x1.4ffffffffff61p+1},
    {WorkedExample, Standard, Form(Series, OnE, OnPV, PID), Load, SettlingTime, 0.8, 3, 0.5,
     0x1.2cd03737713bfp+17, 0x1.4dd0aeecbf15fp+0, 0x1.961d0db45bcffp-2},
    {WorkedExample, ABBMOD300, Form(Series, OnE, OnE, Ionly), SP, ITSE, 0.8, 3, 0.5,
     0x1.8ba4331421e6bp+20, 0x1.62a12c218f3ebp+1, 0x1.dadc3c90c6671p+0},
    {LargestRun, ABB800xA, Form(Ideal, OnPV, OnE, Ionly), Load, IAE, 6, 0.5, 0.2,
     0x1.b35e199db0244p+46, 0x1.9p+6, 0x1.901ccca472f9ep+6},
    {WorkedExample, Emerson, Form(Ideal, OnE, OnE, Ponly), SP, IAE, 0.8, 3, 0.5,
     0x1.1a2c5da079bbbp+18, 0x1.999999999999ap-1, 0x1.c71c71c71c6dep-2},
    {IntegratingShort, Eurotherm, Form(Series, OnPV, OnE, Ionly), SP, ISE, 5, 5, 1,
     0x1.3acd35c86cc4p+6, 0x1.68a68e98546f3p-2, 0x1.7289a99488effp-2},
    {DeadtimeEqualsLag, Foxboro, Form(Parallel, OnE, OnPV, PI), Load, IAE, 1.5, 10, 1,
     0x1.16e1a3da9642bp+4, 0x1.18640bfe6542ap+0, 0x1.59882dec5993cp-1},
    {WorkedExample, Contronic, Form(Parallel, OnE, OnE, PI), SP, ITAE, 1.5, 10, 1,
     0x1.6a7522acb3e32p+19, 0x1.e46ea051235aap+0, 0x1p+0},
    {UnderOneSubStep, Melody, Form(Parallel, OnPV, OnPV, Ponly), Load, ISE, 0.3, 20, 4,
     0x1.c69c5c650d66ep+5, 0x1.d89d89d89d89ep-3, 0x1.89d89d89d89d9p-1},
};

// Runs each stored row in table order and demands its penalty and both overshoots exactly as
// stored.
TEST(ModelRunStoredResults, ASampleOfRunsKeepsItsResultsToTheLastBit)
{
    // Built once, outside the loop, and passed to every run. A fresh state per row would start
    // each run from a different line than the stored results saw.
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    int row = 0;
    for (const StoredRun& c : StoredRuns) {
        // The row number counts from 1 and the system prints as its enumerator value, so a failure
        // points to its row in the table.
        SCOPED_TRACE(testing::Message() << "row " << ++row << ", " << c.loop.name << ", system "
                                        << static_cast<int>(c.system));
        SimulationSetup setup;
        // Every row gets the same a 0.1, VD 2, KD 10, Tfil 2 and Tdf 3, so only the loop, the
        // disturbance and the system change between runs.
        PrepareSimulationSetup({.process = c.loop.process, .disturbance = c.disturbance, .Tau = c.loop.tau,
                                .Theta = c.loop.theta, .Ts = c.loop.ts, .A = 0.1, .VD = 2, .KD = 10, .Tfil = 2,
                                .Tdf = 3},
                               setup);
        // The overshoot limits 15 and 100, settling at 98 percent and DiffGain 5 are the same for
        // every row. The criterion comes from the row, so each row is charged by its own measure.
        ModelRunInputs inputs;
        inputs.settings.process = c.loop.process;
        inputs.settings.system = c.system;
        inputs.settings.controller = c.form;
        inputs.settings.disturbance = c.disturbance;
        inputs.settings.criterion = c.criterion;
        inputs.Kp = c.loop.Kp;
        inputs.MVovershootMax = 15;
        inputs.PVovershootMax = 100;
        inputs.SettlingPercentage = 98;
        inputs.DiffGain = 5;
        double Kc = c.Kc, Ti = c.Ti, Td = c.Td;
        // Default search limits for every row.
        const ModelRunResult run = ModelRun(inputs, setup, SearchLimits{}, Kc, Ti, Td, state);
        // EXPECT_EQ on doubles allows no tolerance, so a change in the order of any floating-point
        // operation can fail a row.
        EXPECT_EQ(run.PenaltyTrial, c.penalty);
        EXPECT_EQ(run.MVovershootTrial, c.MVovershoot);
        EXPECT_EQ(run.PVovershootTrial, c.PVovershoot);
    }
}

// Set-ups the search never prepares: dead times up to the whole line and runs longer than it, so
// that reads wrap onto cells the run has written itself or writes only later. The worked example
// otherwise, with Kc 1.5, Ti 10 and Td 1; the last row is the worked example itself, after them.
TEST(ModelRunStoredResults, RunsBeyondTheLineKeepTheirResultsToTheLastBit)
{
    // The dead time is given in sub-steps and may be fractional, as 84000.5 and 93.75 are. The
    // scan count is a 32-bit integer.
    struct Case {
        double deadtimeSteps;
        std::int32_t scanCount;
        double penalty, MVovershoot, PVovershoot;
    };
    // The two 83998.25 rows and the two 93.75 rows differ only in scan count. The 93.75 pair keeps
    // both overshoots and differs only in the low bits of the penalty.
    const Case cases[] = {
    {84000.5, 17000, 0x1.f1705fd1cb4e1p-2, 0x1.06878f48b509cp+0, 0x1.001098440b57bp+0},
    {93.75, 20000, 0x1.9d3f3449d171ep-2, 0x1.05665f3f8b0edp+0, 0x1.000085d684689p+0},
    {83998.25, 3000, 0x1.c0fdbeb2d0947p+25, 0x1.ep+5, 0x0p+0},
    {83999.5, 3000, 0x1.6a0ad0f6924dcp+17, 0x1.55da7c32fc6cep+0, 0x1.00039411e1a65p+0},
    {83998.25, 16700, 0x1.3ec5aa0a0bb7cp+40, 0x1.9p+6, 0x0p+0},
    {93.75, 2278, 0x1.9d3f3449a8136p-2, 0x1.05665f3f8b0edp+0, 0x1.000085d684689p+0},
    };
    // A separate state from the first test, shared by these cases in order, so each run meets the
    // line as the run before it left it.
    SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deadtimeSteps << " dead-time sub-steps, " << c.scanCount
                                        << " scans");
        SimulationSetup setup;
        // Process and disturbance are left out of the designated initializers, so they keep their
        // defaults. The loop values match the WorkedExample loop.
        PrepareSimulationSetup({.Tau = 10, .Theta = 2.5, .Ts = 8, .A = 0.1, .VD = 2, .KD = 10, .Tfil = 2, .Tdf = 3},
                               setup);
        // These two assignments replace what PrepareSimulationSetup derived, reaching dead times
        // and run lengths the search does not prepare.
        setup.DeadtimeSteps = c.deadtimeSteps;
        setup.ScanCount = c.scanCount;
        // Only the gain and the overshoot limits are set; the settings keep their defaults, unlike
        // in the first test.
        ModelRunInputs inputs;
        inputs.Kp = 1;
        inputs.MVovershootMax = 15;
        inputs.PVovershootMax = 100;
        // The same Kc 1.5, Ti 10 and Td 1 for every case.
        double Kc = 1.5, Ti = 10, Td = 1;
        const ModelRunResult run = ModelRun(inputs, setup, SearchLimits{}, Kc, Ti, Td, state);
        EXPECT_EQ(run.PenaltyTrial, c.penalty);
        EXPECT_EQ(run.MVovershootTrial, c.MVovershoot);
        EXPECT_EQ(run.PVovershootTrial, c.PVovershoot);
    }
}

} // namespace
