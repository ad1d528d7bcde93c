#pragma once
#include "model/ArithmeticFault.h"
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// Error and sums with the error integrated by the trapezoidal rule.
inline void BeginTrapezoidalScan(const ControllerParameters& p, ControllerState& s)
{
    s.ControlError = s.PV - p.SP;
    s.SumPV += s.PV;
    s.SumSP += p.SP;
    s.SumError += (s.ControlError + s.ControlErrorLast) * 0.5;
}

// Ideal PID whose derivative passes through a lag of Td/VD: 60*Td*s/(1 + T*s), backward difference.
inline void MelodyPID(const ControllerParameters& p, ControllerState& s)
{
    if (p.ParamVD == 0)
        throw ArithmeticFault("Division by zero: the derivative gain limit VD is 0");
    double x = ProportionalInput(p.form.proportional, s) + Integral(p, s.SumError);
    s.FilterState = FilteredDerivativeStep(s.FilterStateLast, DerivativeChange(p.form.derivative, s),
                                           p.ScanInterval, 60 * p.Td / p.ParamVD, 60 * p.Td);
    x = x + s.FilterState;
    ScaleOutput(p, s, x);
    s.FilterStateLast = s.FilterState;
}

// I only has no equation of its own and runs the standard one.
inline void MelodyControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions == ActionsIncluded::Ionly) {
        StandardControllerStep(p, s);
        return;
    }
    BeginTrapezoidalScan(p, s);
    if (p.form.actions == ActionsIncluded::PID)
        MelodyPID(p, s);
    else if (p.form.actions == ActionsIncluded::PI)
        PIControl(p, s, p.form.proportional);
    else
        POnlyControl(p, s, p.form.proportional);
}

} // namespace morvex
