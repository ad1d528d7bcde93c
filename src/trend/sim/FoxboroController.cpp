#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

namespace {

// Filter time in seconds. In the series form Ti and Td both 0 give 0 (no filter), as either
// one alone does.
double FoxboroFilterTime(const TrendRunState& s, AlgorithmType type)
{
    const double Ti = s.IntegralTime;
    const double Td = s.DerivativeTime;
    if (type != AlgorithmType::Interactive)
        return 60 * Td / s.CoefKD;
    return Ti + Td == 0 ? 0 : 60 * Ti * Td / ((Ti + Td) * s.CoefKD);
}

// The PID sees only the filtered noise-free PV: its error is the filtered PV of the previous
// call less the set point. A parallel tuning arrives in ideal form and runs the ideal equation.
void FoxboroPID(TrendRunState& s, const TrendAlgorithm& a)
{
    const double previous = s.TrendPVFiltered;
    s.ControlError = previous - s.TrendSP;
    s.SumPV += previous;
    s.SumSP += s.TrendSP;
    s.SumError += s.ControlError;

    const double ts = s.ScanInterval;
    s.TrendPVFiltered = SecondOrderFilterWeightsOf(FoxboroFilterTime(s, a.type), ts)
                            .step(s.TrendPVFiltered, s.TrendPVFilteredLast, s.TrendPV);
    const double y = s.TrendPVFiltered;

    const double Ti = s.IntegralTime;
    const double Td = s.DerivativeTime;
    const double p = a.proportional == ActionBasis::OnError ? s.ControlError : y;
    // The series form's interaction term p*Td/Ti counts in the integral part.
    const double weighted = a.type == AlgorithmType::Interactive && Ti != 0 ? p * (1 + Td / Ti) : p;
    const double pi = weighted + TrendIntegral(s, s.SumError);
    SetScaledOutput(s, pi + DerivativeTerm(Td, y - s.TrendPVFilteredLast, ts), p, pi - p);
}

} // namespace

// PI, P only and I only act on the measured PV and leave the filter and the PV and SP sums alone.
void FoxboroController(TrendRunState& s, const TrendAlgorithm& a)
{
    s.PPart = s.IPart = s.DPart = 0;
    if (a.actions == ActionsIncluded::PID) {
        FoxboroPID(s, a);
        return;
    }
    s.ControlError = MeasuredPV(s) - s.TrendSP;
    if (a.actions != ActionsIncluded::Ponly)
        s.SumError += s.ControlError;
    CommonTrendBranch(s, a);
}

} // namespace morvex
