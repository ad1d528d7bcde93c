#pragma once
// Runs one control system's controller step scan after scan on a given PV sequence, shifting the
// last values at the end of every scan as a model run does.
#include "model/ControllerSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace morvex::test {

inline constexpr ActionBasis OnE = ActionBasis::OnError;
inline constexpr ActionBasis OnPV = ActionBasis::OnPV;
inline constexpr AlgorithmType Ideal = AlgorithmType::NonInteractive;
inline constexpr AlgorithmType Series = AlgorithmType::Interactive;
inline constexpr AlgorithmType Parallel = AlgorithmType::Parallel;

inline ControllerForm Form(AlgorithmType algorithm, ActionBasis proportional, ActionBasis derivative,
                           ActionsIncluded actions = ActionsIncluded::PID)
{
    return {algorithm, proportional, derivative, actions};
}

// Kp = Kc = 1, Ti = 1 min, Td = 0.5 min, ts = 6 s, a = 0.1, a set-point step of 1.
inline ControllerParameters StepParameters(ControllerForm form)
{
    ControllerParameters p;
    p.form = form;
    p.Kc = 1;
    p.Ti = 1;
    p.Td = 0.5;
    p.Kp = 1;
    p.ScanInterval = 6;
    p.SP = 1;
    p.ParamA = 0.1;
    return p;
}

// The state after the controller step of each scan, before the shift of the last values.
inline std::vector<ControllerState> RunSteps(ControlSystemType system, const ControllerParameters& p,
                                             const std::vector<double>& pvs)
{
    std::vector<ControllerState> scans;
    ControllerState s;
    const ControllerStep step = ControllerStepFor(system);
    for (double pv : pvs) {
        s.PV = pv;
        step(p, s);
        scans.push_back(s);
        s.ControlErrorLast = s.ControlError;
        s.PVLast = s.PV;
        s.PVFilteredLast = s.PVFiltered;
    }
    return scans;
}

// One row of a table of controller-step cases: the outputs a system must give on a PV sequence.
struct StepCase {
    const char* name;
    ControlSystemType system;
    ControllerForm form;
    std::vector<double> pvs;
    std::vector<double> outputs;
    std::function<void(ControllerParameters&)> adjust = {};
};

inline void ExpectOutputs(const std::vector<StepCase>& cases)
{
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerParameters p = StepParameters(c.form);
        if (c.adjust)
            c.adjust(p);
        const std::vector<ControllerState> scans = RunSteps(c.system, p, c.pvs);
        ASSERT_EQ(scans.size(), c.outputs.size());
        for (std::size_t i = 0; i < scans.size(); ++i)
            EXPECT_NEAR(scans[i].ControllerOutput, c.outputs[i], 1e-9) << "scan " << i + 1;
    }
}

} // namespace morvex::test
