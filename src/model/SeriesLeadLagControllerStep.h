#pragma once
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// The PID is always the series lead-lag, whatever the type item says; PI and P only are the
// standard ones.
inline void SeriesLeadLagControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions != ActionsIncluded::PID) {
        StandardControllerStep(p, s);
        return;
    }
    BeginScan(p, s);
    StandardSeriesPID(p, s);
}

} // namespace morvex
