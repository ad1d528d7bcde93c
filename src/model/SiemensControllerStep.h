#pragma once
#include "model/ArithmeticFault.h"
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// Everything acts on the error. The PID is the series lead-lag with a lag of Td over the
// derivative gain and a lead of Td. I only has no equation of its own and runs the standard one.
inline void SiemensControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions == ActionsIncluded::Ionly) {
        StandardControllerStep(p, s);
        return;
    }
    BeginScan(p, s);
    if (p.form.actions == ActionsIncluded::PID) {
        if (p.DiffGain == 0)
            throw ArithmeticFault("Division by zero: the derivative gain is 0");
        SeriesPID(p, s, ActionBasis::OnError, ActionBasis::OnError, 60 * p.Td / p.DiffGain, 60 * p.Td);
    } else if (p.form.actions == ActionsIncluded::PI) {
        PIControl(p, s, ActionBasis::OnError);
    } else {
        POnlyControl(p, s, ActionBasis::OnError);
    }
}

} // namespace morvex
