#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// A parallel tuning arrives in ideal form: the plot set-up has already converted Ti and Td.
void StandardController(TrendRunState& s, const TrendAlgorithm& a)
{
    BeginTrendScan(s);
    if (CommonTrendBranch(s, a))
        return;
    if (a.type == AlgorithmType::Interactive)
        TrendStandardSeriesPID(s, a);
    else
        TrendIdealPID(s, a);
}

} // namespace morvex
