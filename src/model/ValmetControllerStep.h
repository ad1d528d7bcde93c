#pragma once
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// Proportional and integral action on the error, derivative on PV: the series lead-lag with a
// fixed lag of Tdf seconds and a lead of Td. I only has no equation of its own and runs the
// standard one.
inline void ValmetControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions == ActionsIncluded::Ionly) {
        StandardControllerStep(p, s);
        return;
    }
    BeginScan(p, s);
    if (p.form.actions == ActionsIncluded::PID)
        SeriesPID(p, s, ActionBasis::OnError, ActionBasis::OnPV, p.ParamTdf, 60 * p.Td);
    else if (p.form.actions == ActionsIncluded::PI)
        PIControl(p, s, ActionBasis::OnError);
    else
        POnlyControl(p, s, ActionBasis::OnError);
}

} // namespace morvex
