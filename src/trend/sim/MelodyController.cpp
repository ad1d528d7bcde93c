#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/FilteredDerivativePID.h"

namespace morvex {

// Ideal whatever the type item says, with the derivative lagged by Td/VD. The error is summed
// by the trapezoidal rule: a set-point step adds half of its error at the scan it comes in.
void MelodyController(TrendRunState& s, const TrendAlgorithm& a)
{
    const double m = MeasuredPV(s);
    s.ControlError = m - s.TrendSP;
    s.SumPV += m;
    s.SumSP += s.TrendSP;
    s.SumError += 0.5 * (s.ControlError + s.ControlErrorLast);
    s.PPart = s.IPart = s.DPart = 0;
    if (CommonTrendBranch(s, a))
        return;
    TrendFilteredIdealPID(s, a, 60 * s.DerivativeTime / s.CoefVD);
}

} // namespace morvex
