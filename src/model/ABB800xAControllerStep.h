#pragma once
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

#include <cmath>

namespace morvex {

// First-order PV filter of Tfil seconds, run at every scan whatever the actions; a Tfil of 0
// passes the PV.
inline void ABB800xAFilterPV(const ControllerParameters& p, ControllerState& s)
{
    if (p.ParamTfil != 0) {
        const double a = std::exp(-p.ScanInterval / p.ParamTfil);
        s.PVFiltered = a * s.PVFiltered + (1 - a) * s.PV;
    } else {
        s.PVFiltered = s.PV;
    }
}

// Ideal PID whose derivative alone sees the filtered PV; PI and P only act on the error whatever
// the proportional item says. I only has no equation of its own and runs the standard one.
inline void ABB800xAControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions == ActionsIncluded::Ionly) {
        StandardControllerStep(p, s);
        return;
    }
    BeginScan(p, s);
    ABB800xAFilterPV(p, s);
    if (p.form.actions == ActionsIncluded::PID)
        IdealPID(p, s, s.PVFiltered - s.PVFilteredLast);
    else if (p.form.actions == ActionsIncluded::PI)
        PIControl(p, s, ActionBasis::OnError);
    else
        POnlyControl(p, s, ActionBasis::OnError);
}

} // namespace morvex
