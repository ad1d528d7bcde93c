// The main window's model run and the trend window's plot each compute every control system's
// controller on their own. Driven scan by scan with the same PV sequence and the same constants,
// the two give the same error and output for every combination of system, type, bases and
// actions ("Restore" can bring any of them into the trend window), except where the two windows
// differ on purpose. Each such difference is named below; any other one fails.
#include "EmulationCall.h"
#include "engine/TuningSnapshot.h"
#include "model/ControllerStepHarness.h"
#include "model/SystemPreset.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvex {
namespace {

using enum ControlSystemType;
using enum AlgorithmType;
using enum ActionBasis;
using enum ActionsIncluded;

struct Combination {
    ControlSystemType system;
    ControllerForm form;
};

struct IntendedDifference {
    const char* what;
    std::function<bool(const Combination&)> covers;
};

bool Is(const Combination& c, ControlSystemType system, ActionsIncluded actions)
{
    return c.system == system && c.form.actions == actions;
}

// The windows also set some combinations up apart without computing differently from the same
// inputs, so none of these is named: the default a of TDC2000 (0.1 in the trend window, 0.125 in
// the main window), of HPM ideal and of AM; TDC2000's P and D, which the trend window forces on
// the error where the main window allows PV bases; and Contronic P only, which the main window
// disables and the trend window runs on an equation of its own.
const std::vector<IntendedDifference>& IntendedDifferences()
{
    static const std::vector<IntendedDifference> differences{
        {"ABB 800xA PI and P only act on the PV when it is checked in the trend, always on the error in the main "
         "window",
         [](const Combination& c) {
             return c.system == ABB800xA && (c.form.actions == PI || c.form.actions == Ponly)
                    && c.form.proportional == OnPV;
         }},
        {"Eurotherm PI acts on the error only in the trend; both windows force P on error",
         [](const Combination& c) { return Is(c, Eurotherm, PI) && c.form.proportional == OnPV; }},
        {"Parallel on Emerson, HPM or Foxboro runs the system's ideal equation in the trend, the standard one in "
         "the main window",
         [](const Combination& c) {
             return (c.system == Emerson || c.system == HoneywellHPM || c.system == Foxboro) && c.form.actions == PID
                    && c.form.algorithm == Parallel;
         }},
        {"Melody I only sums the error by the trapezoidal rule in the trend",
         [](const Combination& c) { return Is(c, Melody, Ionly); }},
    };
    return differences;
}

// Constants that give every filter, lag and lead a part to play, none of them a round binary
// fraction, so that two sums taken in another order would part in the last digit: Kc 1.7 on Kp
// 0.8, ts 7 s, Ti 1.3 and Td 0.37 min, a 0.13, VD 3, KD 7, Tfil 11 s, Tdf 9 s, DiffGain 4.5.
ControllerParameters Constants(const ControllerForm& form)
{
    ControllerParameters p;
    p.form = form;
    p.Kc = 1.7;
    p.Kp = 0.8;
    p.ScanInterval = 7;
    p.Ti = 1.3;
    p.Td = 0.37;
    p.SP = 1;
    p.ParamA = 0.13;
    p.ParamVD = 3;
    p.ParamKD = 7;
    p.ParamTfil = 11;
    p.ParamTdf = 9;
    p.DiffGain = 4.5;
    return p;
}

// A response that rises, overshoots and turns back, so that each derivative changes sign.
const std::vector<double> PVs{0, 0, 0.05, 0.3, 0.75, 1.15, 1.3, 1.2, 0.95, 0.85, 0.97, 1.04, 1.01, 0.99};

struct Scan {
    double error = 0;
    double output = 0;
};

std::vector<Scan> ModelRunScans(ControlSystemType system, const ControllerParameters& p)
{
    std::vector<Scan> scans;
    for (const ControllerState& s : test::RunSteps(system, p, PVs))
        scans.push_back({s.ControlError, s.ControllerOutput});
    return scans;
}

// The same constants in the trend's run state, from the state the model run starts from
// (everything 0), without noise, shifting the last values after every call as the plot does.
std::vector<Scan> TrendScans(ControlSystemType system, const ControllerParameters& p)
{
    auto s = std::make_unique<TrendRunState>();
    s->LoopGain = p.Kc * p.Kp;
    s->ScanInterval = p.ScanInterval;
    s->IntegralTime = p.Ti;
    s->DerivativeTime = p.Td;
    s->TrendSP = p.SP;
    s->CoefA = p.ParamA;
    s->CoefVD = p.ParamVD;
    s->CoefKD = p.ParamKD;
    s->CoefTfil = p.ParamTfil;
    s->CoefTdf = p.ParamTdf;
    s->CoefDiffGain = p.DiffGain;
    const TrendAlgorithm algorithm{p.form.algorithm, p.form.proportional, p.form.derivative, p.form.actions};
    std::vector<Scan> scans;
    for (double pv : PVs) {
        s->TrendPV = pv;
        CallAndShift(system, *s, algorithm);
        scans.push_back({s->ControlError, s->ControllerOutput});
    }
    return scans;
}

// The first scan on which the two loops part, or none. They take the same steps in the same order,
// so they agree to the last bit.
std::optional<std::size_t> FirstParting(const std::vector<Scan>& model, const std::vector<Scan>& trend)
{
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (model[i].error != trend[i].error || model[i].output != trend[i].output)
            return i;
    }
    return std::nullopt;
}

// Every system of the main window's presets with every type, basis and action.
std::vector<Combination> EveryCombination()
{
    std::vector<Combination> combinations;
    for (const SystemPreset& preset : SystemPresets()) {
        for (AlgorithmType type : {NonInteractive, Interactive, Parallel}) {
            for (ActionBasis proportional : {OnError, OnPV}) {
                for (ActionBasis derivative : {OnError, OnPV}) {
                    for (ActionsIncluded actions : {PID, PI, Ponly, Ionly})
                        combinations.push_back({preset.system, {type, proportional, derivative, actions}});
                }
            }
        }
    }
    return combinations;
}

TEST(TwoLoops, AgreeButWhereTheWindowsDifferOnPurpose)
{
    const std::vector<IntendedDifference>& differences = IntendedDifferences();
    std::vector<bool> seen(differences.size(), false);
    for (const Combination& c : EveryCombination()) {
        SCOPED_TRACE(SystemKey(c.system) + " " + ControllerKey(c.form));
        const ControllerParameters constants = Constants(c.form);
        const std::vector<Scan> model = ModelRunScans(c.system, constants);
        const std::vector<Scan> trend = TrendScans(c.system, constants);
        const std::optional<std::size_t> parting = FirstParting(model, trend);

        std::vector<std::string> named;
        for (std::size_t i = 0; i < differences.size(); ++i) {
            if (!differences[i].covers(c))
                continue;
            named.emplace_back(differences[i].what);
            seen[i] = true;
        }
        if (parting) {
            EXPECT_FALSE(named.empty()) << "an unnamed difference at scan " << *parting + 1 << ": the model run gives "
                                        << model[*parting].output << ", the trend " << trend[*parting].output;
        } else {
            for (const std::string& what : named)
                ADD_FAILURE() << "the loops agree where they should differ: " << what;
        }
    }
    for (std::size_t i = 0; i < differences.size(); ++i)
        EXPECT_TRUE(seen[i]) << "never met: " << differences[i].what;
}

} // namespace
} // namespace morvex
