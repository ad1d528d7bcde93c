#pragma once
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// Proportional on the error; the derivative takes the PV change of the scan through a lag of Td,
// stepped with the forward difference. Its weight ts/(60*Td) is not limited: above 2 the lag
// diverges, which the model run scores as out of range.
inline void EurothermPID(const ControllerParameters& p, ControllerState& s)
{
    const double ts = p.ScanInterval;
    double u = s.ControlError;
    u = u + Integral(p, s.SumError);
    s.FilterState = ForwardLagStep(s.FilterStateLast, s.PV - s.PVLast, ts, 60 * p.Td);
    u = u + DerivativeTerm(p.Td, s.FilterState, ts);
    ScaleOutput(p, s, u);
    s.FilterStateLast = s.FilterState;
}

inline void EurothermControllerStep(const ControllerParameters& p, ControllerState& s)
{
    switch (p.form.actions) {
    case ActionsIncluded::PID:
        BeginScan(p, s);
        EurothermPID(p, s);
        break;
    case ActionsIncluded::Ponly:
        BeginScan(p, s);
        POnlyControl(p, s, ActionBasis::OnError);
        break;
    case ActionsIncluded::PI:
    case ActionsIncluded::Ionly:
        StandardControllerStep(p, s);
        break;
    }
}

} // namespace morvex
