#pragma once
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// The PID is the ideal one with an unfiltered derivative always on PV; PI and P only are the
// standard ones.
inline void YokogawaControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions != ActionsIncluded::PID) {
        StandardControllerStep(p, s);
        return;
    }
    BeginScan(p, s);
    IdealPID(p, s, DerivativeChange(ActionBasis::OnPV, s));
}

} // namespace morvex
