#pragma once
#include "model/ControllerEquations.h"

namespace morvex {

// Every combination of type, bases and actions has an equation; the parallel type differs from
// the ideal one only in how the constants are shown.
inline void StandardControllerStep(const ControllerParameters& p, ControllerState& s)
{
    BeginScan(p, s);
    switch (p.form.actions) {
    case ActionsIncluded::PID:
        if (p.form.algorithm == AlgorithmType::Interactive)
            StandardSeriesPID(p, s);
        else
            IdealPID(p, s, DerivativeChange(p.form.derivative, s));
        break;
    case ActionsIncluded::PI:
        PIControl(p, s, p.form.proportional);
        break;
    case ActionsIncluded::Ponly:
        POnlyControl(p, s, p.form.proportional);
        break;
    case ActionsIncluded::Ionly:
        IOnlyControl(p, s);
        break;
    }
}

} // namespace morvex
