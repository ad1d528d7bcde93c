#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/FilteredDerivativePID.h"

namespace morvex {

// Series: the standard lead-lag. Ideal: the derivative Td*s/(1 + a*Td*s). A parallel tuning
// arrives in ideal form (the plot set-up converts Ti and Td), so it runs the ideal equation.
void EmersonController(TrendRunState& s, const TrendAlgorithm& a)
{
    BeginTrendScan(s);
    if (CommonTrendBranch(s, a))
        return;
    if (a.type == AlgorithmType::Interactive)
        TrendStandardSeriesPID(s, a);
    else
        TrendFilteredIdealPID(s, a, 60 * s.CoefA * s.DerivativeTime);
}

} // namespace morvex
