#pragma once
// The steps every trend emulation shares: the measured PV, the error and running sums, the
// integral terms, the scaling by -LoopGain and the branches that need no form of their own.
#include "model/ControllerEquations.h"
#include "trend/sim/TrendEmulation.h"

namespace morvex {

// The PV as the controller measures it: the model's value plus this scan's noise.
inline double MeasuredPV(const TrendRunState& s)
{
    return s.TrendPV + s.MeasurementNoise;
}

inline double MeasuredPVLast(const TrendRunState& s)
{
    return s.TrendPVLast + s.MeasurementNoiseLast;
}

// Integral term of a running sum: ts seconds per term, Ti in minutes; no integral when Ti is 0.
inline double TrendIntegral(const TrendRunState& s, double sum)
{
    return s.IntegralTime == 0 ? 0 : sum * s.ScanInterval / (60 * s.IntegralTime);
}

// Error (reverse acting: PV minus SP), running sums including this call, parts cleared.
inline void BeginTrendScan(TrendRunState& s)
{
    const double m = MeasuredPV(s);
    s.ControlError = m - s.TrendSP;
    s.SumPV += m;
    s.SumSP += s.TrendSP;
    s.SumError += s.ControlError;
    s.PPart = s.IPart = s.DPart = 0;
}

inline double ProportionalSignal(const TrendRunState& s, ActionBasis basis)
{
    return basis == ActionBasis::OnError ? s.ControlError : MeasuredPV(s);
}

// Leaves the unscaled output u and its parts (D is what P and I leave of u), then applies -K.
inline void SetScaledOutput(TrendRunState& s, double u, double p, double i)
{
    const double k = -s.LoopGain;
    s.ControllerOutput = k * u;
    s.PPart = k * p;
    s.IPart = k * i;
    s.DPart = k * (u - p - i);
}

inline void TrendPI(TrendRunState& s, ActionBasis proportional)
{
    const double p = ProportionalSignal(s, proportional);
    const double i = TrendIntegral(s, s.SumError);
    SetScaledOutput(s, p + i, p, i);
}

inline void TrendPOnly(TrendRunState& s, ActionBasis proportional)
{
    s.ControllerOutput = -s.LoopGain * ProportionalSignal(s, proportional);
    s.PPart = s.ControllerOutput;
}

// Without LoopGain. A zero Ti is refused before a plot starts.
inline void TrendIOnly(TrendRunState& s)
{
    s.ControllerOutput = -TrendIntegral(s, s.SumError);
    s.IPart = s.ControllerOutput;
}

// Change over one scan of what the derivative acts on: the error or the measured PV.
inline double TrendDerivativeChange(const TrendRunState& s, ActionBasis basis)
{
    return basis == ActionBasis::OnError ? s.ControlError - s.ControlErrorLast : MeasuredPV(s) - MeasuredPVLast(s);
}

// Ideal PID: P on error or PV, the integral of the error and the given derivative term.
inline void TrendIdealPIDWith(TrendRunState& s, ActionBasis proportional, double derivative)
{
    const double p = ProportionalSignal(s, proportional);
    const double i = TrendIntegral(s, s.SumError);
    SetScaledOutput(s, p + i + derivative, p, i);
}

// Ideal PID with the plain derivative of the error or the measured PV over one scan.
inline void TrendIdealPID(TrendRunState& s, const TrendAlgorithm& a)
{
    TrendIdealPIDWith(s, a.proportional,
                      DerivativeTerm(s.DerivativeTime, TrendDerivativeChange(s, a.derivative), s.ScanInterval));
}

// Series PID: x passes a lag and then a lead (both in seconds). With the derivative on PV only
// the PV terms pass the lead-lag and the set-point terms are taken off behind it, so a set-point
// step is never differentiated.
inline void TrendSeriesPID(TrendRunState& s, const TrendAlgorithm& a, double lag, double lead)
{
    const double m = MeasuredPV(s);
    const double e = s.ControlError;
    const bool derivativeOnPV = a.derivative == ActionBasis::OnPV;
    const double iE = TrendIntegral(s, s.SumError);
    const double iPV = TrendIntegral(s, s.SumPV);
    const double iSP = TrendIntegral(s, s.SumSP);
    const bool proportionalOnError = a.proportional == ActionBasis::OnError;

    double x = 0, p = 0, i = 0;
    if (derivativeOnPV) {
        x = m + iPV;
        p = proportionalOnError ? m - s.TrendSP : m;
        i = iPV - iSP;
    } else {
        x = (proportionalOnError ? e : m) + iE;
        p = proportionalOnError ? e : m;
        i = iE;
    }
    s.FilterState = LagStep(s.FilterStateLast, x, s.ScanInterval, lag);
    const double y = LeadStep(s.FilterState, s.FilterStateLast, s.ScanInterval, lead);
    s.FilterStateLast = s.FilterState;
    SetScaledOutput(s, derivativeOnPV ? SetPointTakenOff(y, a.proportional, s.TrendSP, iSP) : y, p, i);
}

// The standard series PID: lag a*Td, lead Td.
inline void TrendStandardSeriesPID(TrendRunState& s, const TrendAlgorithm& a)
{
    TrendSeriesPID(s, a, 60 * s.CoefA * s.DerivativeTime, 60 * s.DerivativeTime);
}

// The action branches that every emulation takes as they are; false for PID, which is the
// emulation's own.
inline bool CommonTrendBranch(TrendRunState& s, const TrendAlgorithm& a)
{
    switch (a.actions) {
    case ActionsIncluded::PID:
        return false;
    case ActionsIncluded::PI:
        TrendPI(s, a.proportional);
        return true;
    case ActionsIncluded::Ponly:
        TrendPOnly(s, a.proportional);
        return true;
    case ActionsIncluded::Ionly:
        TrendIOnly(s);
        return true;
    }
    return false;
}

} // namespace morvex
