#pragma once
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// Ideal PID whose derivative alone sees the filtered PV; PI and P only act on the error whatever
// the proportional item says. I only has no equation of its own and runs the standard one.
inline void ABB800xAControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions == ActionsIncluded::Ionly) {
        StandardControllerStep(p, s);
        return;
    }
    BeginScan(p, s);
    // The PV filter of Tfil seconds runs at every scan whatever the actions.
    s.PVFiltered = ExponentialFilterStep(s.PVFiltered, s.PV, p.ScanInterval, p.ParamTfil);
    if (p.form.actions == ActionsIncluded::PID)
        IdealPID(p, s, s.PVFiltered - s.PVFilteredLast);
    else if (p.form.actions == ActionsIncluded::PI)
        PIControl(p, s, ActionBasis::OnError);
    else
        POnlyControl(p, s, ActionBasis::OnError);
}

} // namespace morvex
