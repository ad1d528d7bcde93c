#pragma once
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// Ideal PID whose derivative passes through a lag of a*Td: Td*s/(1 + a*Td*s), backward difference.
inline void FilteredIdealPID(const ControllerParameters& p, ControllerState& s)
{
    double u = ProportionalInput(p.form.proportional, s);
    u = u + Integral(p, s.SumError);
    s.FilterState = FilteredDerivativeStep(s.FilterStateLast, DerivativeChange(p.form.derivative, s),
                                           p.ScanInterval, 60 * p.ParamA * p.Td, 60 * p.Td);
    u = u + s.FilterState;
    s.FilterStateLast = s.FilterState;
    ScaleOutput(p, s, u);
}

// The ideal PID filters its derivative; the series PID, PI, P only and I only are the standard
// ones. The parallel type has no equation of its own and runs the standard one.
inline void FilteredDerivativeControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions != ActionsIncluded::PID || p.form.algorithm != AlgorithmType::NonInteractive) {
        StandardControllerStep(p, s);
        return;
    }
    BeginScan(p, s);
    FilteredIdealPID(p, s);
}

} // namespace morvex
