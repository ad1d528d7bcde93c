#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// A parallel tuning arrives in ideal form: the plot set-up has already converted Ti and Td.
void StandardController(TrendRunState& s, const TrendAlgorithm& a)
{
    BeginTrendScan(s);
    if (CommonTrendBranch(s, a))
        return;
    const double Td = s.DerivativeTime;
    if (a.type == AlgorithmType::Interactive)
        TrendSeriesPID(s, a, 60 * s.CoefA * Td, 60 * Td);
    else
        TrendIdealPID(s, a, 60 * Td / s.ScanInterval);
}

} // namespace morvex
