#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

namespace {

// Derivative of the PV change through a lag of Td, stepped forward once per scan. With Td 0
// there is no derivative action, as in every other emulation (the lag would divide by 0).
double EurothermDerivative(TrendRunState& s)
{
    const double Td = s.DerivativeTime;
    s.FilterState = Td == 0 ? 0
                            : ForwardLagStep(s.FilterStateLast, MeasuredPV(s) - MeasuredPVLast(s), s.ScanInterval,
                                             60 * Td);
    return DerivativeTerm(Td, s.FilterState, s.ScanInterval);
}

} // namespace

// Ideal, proportional action on the error only and derivative on the PV only, whatever the
// basis items say.
void EurothermController(TrendRunState& s, const TrendAlgorithm& a)
{
    BeginTrendScan(s);
    if (CommonTrendBranch(s, {a.type, ActionBasis::OnError, ActionBasis::OnPV, a.actions}))
        return;
    const double derivative = EurothermDerivative(s);
    TrendIdealPIDWith(s, ActionBasis::OnError, derivative);
    s.FilterStateLast = s.FilterState;
}

} // namespace morvex
