#pragma once
#include "model/ArithmeticFault.h"
#include "model/ControllerEquations.h"
#include "model/StandardControllerStep.h"

namespace morvex {

// Filter time in seconds from Td and the derivative gain KD.
inline double FoxboroFilterTime(const ControllerParameters& p)
{
    if (p.ParamKD == 0)
        throw ArithmeticFault("Division by zero: the derivative gain KD is 0");
    if (p.form.algorithm == AlgorithmType::Interactive)
        return 60 * p.Ti * p.Td / ((p.Ti + p.Td) * p.ParamKD);
    return 60 * p.Td / p.ParamKD;
}

// The PID works on the PV through a filter with second-order coefficients (unit steady-state
// gain); its error is the previous filtered PV less the set point.
inline void FoxboroPID(const ControllerParameters& p, ControllerState& s)
{
    const double previousFiltered = s.PVFiltered;
    s.ControlError = previousFiltered - p.SP;
    s.SumError += s.ControlError;
    s.SumSP += p.SP;
    s.SumPV += previousFiltered;

    const double ts = p.ScanInterval;
    const double tf = FoxboroFilterTime(p);
    s.PVFiltered = SecondOrderFilterWeightsOf(tf, ts).step(s.PVFiltered, s.PVFilteredLast, s.PV);

    double proportional = p.form.proportional == ActionBasis::OnError ? s.ControlError : s.PVFiltered;
    if (p.form.algorithm == AlgorithmType::Interactive)
        proportional = proportional * (1 + p.Td / p.Ti);
    const double x = proportional + Integral(p, s.SumError) + DerivativeTerm(p.Td, s.PVFiltered - s.PVFilteredLast, ts);
    ScaleOutput(p, s, x);
}

// PI, P only and I only are the standard ones on the unfiltered PV and leave the filter alone.
// The parallel type has no equation of its own and runs the standard one.
inline void FoxboroControllerStep(const ControllerParameters& p, ControllerState& s)
{
    if (p.form.actions != ActionsIncluded::PID || p.form.algorithm == AlgorithmType::Parallel) {
        StandardControllerStep(p, s);
        return;
    }
    FoxboroPID(p, s);
}

} // namespace morvex
