/*
 * Scores a running trend plot scan by scan and turns the scores into the result boxes' texts.
 * TrackDecay follows the PV through its first peak, trough and second peak. AddScanCriteria then
 * adds each scan's error to the criteria kept in the run state, using the peaks found so far for
 * the decay ratio. CriterionText formats one criterion for the penalty box, and ResultTexts adds
 * the overshoots measured against the final value that the offset G implies.
 */
#include "trend/sim/TrendCriteria.h"

#include "display/General.h"
#include "display/NumberText.h"

#include <cmath>

namespace morvex {

namespace {

// Each scan's term weighs one model sub-step, so the trend's criteria are 1/SubSteps of the
// main window's scores of the same response.
double ScanWeight(const TrendPlot& plot)
{
    return plot.ModelStep;
}

// Not shown gives "0", so an overshoot below the display threshold reads as zero instead of
// leaving the box alone.
std::optional<std::string> OvershootText(double value, bool shown)
{
    if (!shown)
        return "0";
    if (!std::isfinite(value))
        return std::nullopt;
    return GeneralText(SigFig3(value));
}

bool AllFinite(const TrendCriteriaValues& c)
{
    return std::isfinite(c.IAE) && std::isfinite(c.ISE) && std::isfinite(c.ITAE) && std::isfinite(c.ITSE) &&
           std::isfinite(c.SettlingTime) && std::isfinite(c.DecayRatio);
}

} // namespace

void TrackDecay(TrendPlot& plot, double PV)
{
    // Each stage moves on at the first scan whose PV turns back, and that turning value is not
    // kept. Seeding Trough from each new first peak, and SecondPeak from each new trough, starts
    // the next search where the last one ended.
    switch (plot.Tracking) {
    case DecayTracking::SeekFirstPeak:
        if (PV >= plot.FirstPeak) {
            plot.FirstPeak = PV;
            plot.Trough = plot.FirstPeak;
        } else {
            plot.Tracking = DecayTracking::SeekTrough;
        }
        break;
    case DecayTracking::SeekTrough:
        if (PV <= plot.Trough) {
            plot.Trough = PV;
            plot.SecondPeak = plot.Trough;
        } else {
            plot.Tracking = DecayTracking::SeekSecondPeak;
        }
        break;
    case DecayTracking::SeekSecondPeak:
        if (PV >= plot.SecondPeak)
            plot.SecondPeak = PV;
        else
            plot.Tracking = DecayTracking::Finished;
        break;
    case DecayTracking::Finished:
        break;
    }
}

bool AddScanCriteria(std::int32_t i, const TrendPlot& plot, TrendRunState& s, double settlingPercentage)
{
    // Each term is weighted by ModelStep and divided by the run length T, so the criteria average
    // over the run; the time-weighted ones divide by (dt + T)·T/2, close to the integral of t over
    // the run.
    const double e = s.ControlError / 100;
    const double t = s.SimTime;
    const double T = plot.PlotLength;
    const double dt = ScanWeight(plot);
    // A copy, so a failed scan leaves s.TrendCriteria as it was.
    TrendCriteriaValues c = s.TrendCriteria;
    c.IAE += 100 * dt * std::abs(e) / T;
    c.ISE += 100 * dt * e * e / T;
    c.ITAE += 100 * t * dt * std::abs(e) / ((dt + T) * 0.5 * T);
    c.ITSE += 100 * t * dt * e * e / ((dt + T) * 0.5 * T);
    // Rewritten on every scan still outside the band, so it ends as the last such scan's time in
    // minutes: at 98 percent the band is 2, and a deviation of 3 at scan 40 with Ts = 6 s gives 4.
    if (std::abs(s.TrendPV - s.TrendSP) >= 100 - settlingPercentage)
        c.SettlingTime = s.ScanInterval * i / 60;
    // Skipped while the first peak sits at 100, which would divide by zero; peaks of 120 and 105
    // give 100 × 5 / 20 = 25.
    if (plot.FirstPeak != 100)
        c.DecayRatio = 100 * (plot.SecondPeak - 100) / (plot.FirstPeak - 100);
    if (!AllFinite(c))
        return false;
    s.TrendCriteria = c;
    return true;
}

double CriterionValue(const TrendCriteriaValues& c, TuningCriterion criterion)
{
    switch (criterion) {
    case TuningCriterion::IAE:
        return c.IAE;
    case TuningCriterion::ISE:
        return c.ISE;
    case TuningCriterion::ITAE:
        return c.ITAE;
    case TuningCriterion::ITSE:
        return c.ITSE;
    case TuningCriterion::SettlingTime:
        return c.SettlingTime;
    case TuningCriterion::QuarterDecay:
        return c.DecayRatio;
    }
    return 0;
}

std::optional<std::string> CriterionText(const TrendCriteriaValues& criteria, TuningCriterion criterion)
{
    const double value = CriterionValue(criteria, criterion);
    if (!std::isfinite(value))
        return std::nullopt;
    return GeneralText(SigFig2(value));
}

// Overshoots in percent of the steady-state change; G, the offset without integral action, sets
// the final value. G = 100 (no loop gain) has no steady-state change to measure against.
TrendResultTexts ResultTexts(const TrendPlot& plot, const TrendRunState& s, std::optional<TuningCriterion> criterion,
                             ProcessType process, DisturbanceType disturbance)
{
    TrendResultTexts texts;
    if (criterion)
        texts.penalty = CriterionText(s.TrendCriteria, *criterion);
    const double G = plot.POnlyOffset;
    const bool changeSP = disturbance == DisturbanceType::ChangeSP;
    if (process == ProcessType::SelfRegulating) {
        const bool measurable = G != 100;
        if (changeSP) {
            // With G = 20 the final value is 80, so a PV peak of 90 reads 100 × (90 − 100 + 20) /
            // 80 = 12.5 percent.
            const double pv = measurable ? 100 * (plot.PVPeak - 100 + G) / (100 - G) : 0;
            const double mv = measurable ? 100 * (plot.InputExtreme - 100 + G) / (100 - G) : 0;
            texts.PVovershoot = OvershootText(pv, measurable && std::abs(pv) >= 0.01);
            texts.MVovershoot = OvershootText(mv, measurable && std::abs(mv) >= 0.01);
        } else {
            const double mv = measurable ? 100 * (G - plot.InputExtreme) / (100 - G) : 0;
            texts.MVovershoot = OvershootText(mv, measurable && std::abs(mv) >= 0.01);
        }
    } else if (changeSP) {
        texts.PVovershoot = OvershootText(plot.PVPeak - 100, plot.PVPeak >= 100);
    } else {
        const double fraction = (plot.InputExtreme - plot.LoadStep) / plot.LoadStep;
        texts.MVovershoot = OvershootText(100 * fraction, std::abs(fraction) >= 0.01);
    }
    return texts;
}

} // namespace morvex
