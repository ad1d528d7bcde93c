#pragma once
#include "model/ArithmeticFault.h"
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// The lead-lag's lag and lead in seconds, Td in minutes: the lead is the lag plus Td.
inline double ContronicLag(double Td, double VD)
{
    return 60 * Td / VD;
}

inline double ContronicLead(double Td, double VD)
{
    return (1 / VD + 1) * 60 * Td;
}

// The series PID with a lag of Td/VD and a lead of Td + Td/VD: the input plus the derivative of
// its lagged value. PI is the standard one; P only and I only, which have no equation of their
// own, run the standard ones.
inline void ContronicControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions != ActionsIncluded::PID) {
        StandardControllerStep(p, s);
        return;
    }
    if (p.ParamVD == 0)
        throw ArithmeticFault("Division by zero: the derivative gain limit VD is 0");
    BeginScan(p, s);
    SeriesPID(p, s, p.form.proportional, p.form.derivative, ContronicLag(p.Td, p.ParamVD),
              ContronicLead(p.Td, p.ParamVD));
}

} // namespace morvex
