#pragma once
// The equations that several control systems share, in the common form of every controller
// step: e = PV - SP, running sums that include the current scan, and an output
// u = -Kc*Kp*(terms) in PV units with the process gain folded in (reverse acting).
#include "model/ControllerParameters.h"
#include "model/ControllerState.h"

#include <cmath>

namespace morvex {

// Error and running sums of the scan.
inline void BeginScan(const ControllerParameters& p, ControllerState& s)
{
    s.ControlError = s.PV - p.SP;
    s.SumPV += s.PV;
    s.SumSP += p.SP;
    s.SumError += s.ControlError;
}

// Integral input of a running sum: the sum times the scan interval in minutes over Ti.
inline double Integral(const ControllerParameters& p, double sum)
{
    return sum * p.ScanInterval / (60 * p.Ti);
}

inline double ProportionalInput(ActionBasis basis, const ControllerState& s)
{
    return basis == ActionBasis::OnError ? s.ControlError : s.PV;
}

// Change over one scan of what the derivative acts on.
inline double DerivativeChange(ActionBasis basis, const ControllerState& s)
{
    return basis == ActionBasis::OnError ? s.ControlError - s.ControlErrorLast : s.PV - s.PVLast;
}

inline void ScaleOutput(const ControllerParameters& p, ControllerState& s, double terms)
{
    s.ControllerOutput = -p.Kc * p.Kp * terms;
}

// The plain derivative term of a change over one scan: Td in minutes, ts in seconds. The trend's
// emulations take it from here too, so that both loops round it alike.
inline double DerivativeTerm(double Td, double change, double ts)
{
    return 60 * Td * change / ts;
}

// P + I + plain derivative of the given change over one scan.
inline void IdealPID(const ControllerParameters& p, ControllerState& s, double derivativeChange)
{
    double u = ProportionalInput(p.form.proportional, s);
    u = u + Integral(p, s.SumError);
    u = u + DerivativeTerm(p.Td, derivativeChange, p.ScanInterval);
    ScaleOutput(p, s, u);
}

// One scan of a backward-difference first-order lag of x, lag and scan interval in seconds.
inline double LagStep(double last, double x, double ts, double lag)
{
    return last + (x - last) * ts / (ts + lag);
}

// One scan of a lead in seconds acting on a lagged signal f.
inline double LeadStep(double f, double fLast, double ts, double lead)
{
    return f + lead * (f - fLast) / ts;
}

// One scan of the derivative lead*s/(1 + lag*s) (both in seconds) by the backward difference:
// `change` is the change of its input over the scan, `last` the derivative of the previous scan.
inline double FilteredDerivativeStep(double last, double change, double ts, double lag, double lead)
{
    const double lagPlusScan = lag + ts;
    const double stepped = last + lead * change / lagPlusScan;
    return stepped - last * ts / lagPlusScan;
}

// One scan of a first-order lag stepped forward: it overshoots x once ts exceeds the lag and
// diverges beyond twice the lag.
inline double ForwardLagStep(double last, double x, double ts, double lag)
{
    return last + ts / lag * (x - last);
}

// One scan of the exact discrete first-order lag of `tfil` seconds; a tfil of 0 passes x.
inline double ExponentialFilterStep(double filtered, double x, double ts, double tfil)
{
    if (tfil == 0)
        return x;
    const double a = std::exp(-ts / tfil);
    return a * filtered + (1 - a) * x;
}

// A PV filter of filter time tf whose output is g1*y + g2*yLast + g3*x; the weights sum to 1,
// and a tf of 0 passes x.
struct SecondOrderFilterWeights {
    double g1 = 0;
    double g2 = 0;
    double g3 = 0;

    // The filter's next output from its last two outputs and its input.
    double step(double y, double yLast, double x) const { return g1 * y + g2 * yLast + g3 * x; }
};

inline SecondOrderFilterWeights SecondOrderFilterWeightsOf(double tf, double ts)
{
    return {2 * tf / (tf + ts), -tf / (tf + 2 * ts), 2 * ts * ts / ((tf + ts) * (tf + 2 * ts))};
}

// Backward-difference lead-lag (1 + lead*s)/(1 + lag*s), both in seconds: leaves the lag output
// in FilterState and returns the lead's output. FilterStateLast is shifted by the caller.
inline double LeadLag(const ControllerParameters& p, ControllerState& s, double x, double lag, double lead)
{
    const double ts = p.ScanInterval;
    s.FilterState = LagStep(s.FilterStateLast, x, ts, lag);
    return LeadStep(s.FilterState, s.FilterStateLast, ts, lead);
}

// The set-point terms that bypass a series lead-lag with the derivative on PV, taken off its
// output y: the set point itself with P on error, then its integral.
inline double SetPointTakenOff(double y, ActionBasis proportional, double sp, double integralOfSP)
{
    if (proportional == ActionBasis::OnError)
        y = y - sp;
    return y - integralOfSP;
}

// Series PID: proportional plus integral input through the lead-lag. With the derivative on PV
// the set point and its integral bypass the lead-lag, so a set-point step is not differentiated.
inline void SeriesPID(const ControllerParameters& p, ControllerState& s, ActionBasis proportional,
                      ActionBasis derivative, double lag, double lead)
{
    const bool derivativeOnPV = derivative == ActionBasis::OnPV;
    const double proportionalInput =
        proportional == ActionBasis::OnError && !derivativeOnPV ? s.ControlError : s.PV;
    const double x = proportionalInput + Integral(p, derivativeOnPV ? s.SumPV : s.SumError);
    double y = LeadLag(p, s, x, lag, lead);
    if (derivativeOnPV)
        y = SetPointTakenOff(y, proportional, p.SP, Integral(p, s.SumSP));
    s.FilterStateLast = s.FilterState;
    ScaleOutput(p, s, y);
}

// The standard series PID: lag a*Td, lead Td.
inline void StandardSeriesPID(const ControllerParameters& p, ControllerState& s)
{
    SeriesPID(p, s, p.form.proportional, p.form.derivative, 60 * p.ParamA * p.Td, 60 * p.Td);
}

inline void PIControl(const ControllerParameters& p, ControllerState& s, ActionBasis proportional)
{
    ScaleOutput(p, s, ProportionalInput(proportional, s) + Integral(p, s.SumError));
}

inline void POnlyControl(const ControllerParameters& p, ControllerState& s, ActionBasis proportional)
{
    ScaleOutput(p, s, ProportionalInput(proportional, s));
}

// Integral only: neither Kc nor Kp enters; Ti alone sets the action in PV units.
inline void IOnlyControl(const ControllerParameters& p, ControllerState& s)
{
    s.ControllerOutput = -Integral(p, s.SumError);
}

} // namespace morvex
