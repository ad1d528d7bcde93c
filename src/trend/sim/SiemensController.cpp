#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// Series, everything on the error whatever the items say; the derivative is lagged by
// Td/DiffGain.
void SiemensController(TrendRunState& s, const TrendAlgorithm& a)
{
    const TrendAlgorithm onError{AlgorithmType::Interactive, ActionBasis::OnError, ActionBasis::OnError, a.actions};
    BeginTrendScan(s);
    if (CommonTrendBranch(s, onError))
        return;
    const double Td = s.DerivativeTime;
    TrendSeriesPID(s, onError, 60 * Td / s.CoefDiffGain, 60 * Td);
}

} // namespace morvex
