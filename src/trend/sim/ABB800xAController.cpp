#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// Ideal whatever the type item says. The PV filter of Tfil seconds runs at every call whatever
// the actions, but only the derivative sees the filtered PV.
void ABB800xAController(TrendRunState& s, const TrendAlgorithm& a)
{
    s.TrendPVFiltered = ExponentialFilterStep(s.TrendPVFiltered, MeasuredPV(s), s.ScanInterval, s.CoefTfil);
    BeginTrendScan(s);
    if (CommonTrendBranch(s, a))
        return;
    TrendIdealPIDWith(s, a.proportional,
                      DerivativeTerm(s.DerivativeTime, s.TrendPVFiltered - s.TrendPVFilteredLast, s.ScanInterval));
}

} // namespace morvex
