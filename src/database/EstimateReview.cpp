/*
 * Works out which warning questions an estimate raises before it is shown without a search.
 * ReviewEstimate puts the settings, the box values and the estimate into one Review, with Ti and
 * Td turned once into their shown form and units. It then tests each entry of a fixed table of
 * conditions in table order. Each condition that holds gives its text, followed by a carriage
 * return and the offer of full iteration, unless that text already ends with the offer. The order
 * of the table is the order in which the questions come out.
 */
#include "database/EstimateReview.h"

#include "display/DisplayUnits.h"

#include <array>
#include <limits>

namespace morvex {
namespace {

// Appended after a carriage return to the text of every condition whose joinsOffer is true.
constexpr std::string_view Offer = "Do you want full iteration rather than just an estimate?";

// The read-only view that every condition test receives; it holds references, so it must not
// outlive the arguments that ReviewEstimate was given.
struct Review {
    const TuningSettings& settings;
    const ReviewBoxes& boxes;
    const TuningEstimate& estimate;
    double tiShown; // Ti in the form and units of the result display, unrounded
    double tdShown; // Td likewise

    bool selfRegulating() const { return settings.process == ProcessType::SelfRegulating; }
    bool system(ControlSystemType type) const { return settings.system == type; }
    bool actions(ActionsIncluded included) const { return settings.controller.actions == included; }
    bool algorithm(AlgorithmType type) const { return settings.controller.algorithm == type; }
    bool gainUnits(GainUnits units) const { return settings.units.gain == units; }
};

// A zero time has no value in repeats per minute; taken as infinite it lies above any limit, so
// the question on that limit is asked rather than the review failing.
double InTimeUnits(double minutes, TimeUnits units)
{
    // ShownValue is empty when the time has no value in the chosen units, and value_or then gives
    // infinity.
    return ShownValue(DisplayUnitOf(units), minutes)
        .value_or(std::numeric_limits<double>::infinity());
}

// An I-only estimate has no gain, so its Ti is compared unconverted, as its model runs use it.
double TiShown(const TuningSettings& settings, const TuningResult& tuning)
{
    // In the parallel form the shown integral time is the stored Ti divided by Kc; for example,
    // TuningTi 20 with Kc 4 shows 5 minutes before unit conversion.
    const bool parallel = settings.controller.algorithm == AlgorithmType::Parallel &&
                          settings.controller.actions != ActionsIncluded::Ionly;
    const double ti = parallel ? tuning.TuningTi / tuning.TuningKc : tuning.TuningTi;
    return InTimeUnits(ti, settings.units.ti);
}

double TdShown(const TuningSettings& settings, const TuningResult& tuning)
{
    // This multiplies rather than divides, so there is no I-only exception: a zero Kc gives a
    // shown Td of 0, not a division by zero. For example, Kc 2 and Td 0.5 give 1 minute before
    // conversion.
    const bool parallel = settings.controller.algorithm == AlgorithmType::Parallel;
    const double td = parallel ? tuning.TuningKc * tuning.TuningTd : tuning.TuningTd;
    return InTimeUnits(td, settings.units.td);
}

// The test is strict, so a value equal to either limit passes.
bool Outside(double value, double low, double high)
{
    return value < low || value > high;
}

// One row of the table, holding the test, the text to show and whether the offer is appended to
// it.
struct Condition {
    bool (*asks)(const Review&);
    std::string_view line;
    bool joinsOffer = true; // false: the text breaks the offer itself
};

// std::array deduces its size from the entries, so a new condition goes in at the place where its
// question should be asked.
const std::array conditions = {
    Condition{[](const Review& r) {
                  // Asks when the deadtime exceeds 4.5 lags; for example, Theta 10 with Tau 2
                  // gives 5 and asks. Only self-regulating processes are checked.
                  return r.selfRegulating() && r.boxes.Theta / r.boxes.Tau > 4.5;
              },
              "Deadtime much larger than lag - tuning may be unreliable."},
    Condition{[](const Review& r) {
                  // Ts is in seconds and the lag in minutes, hence the division by 60; for
                  // example, Ts 120 with Tau 1 gives 2 and asks.
                  return r.selfRegulating() && r.boxes.Ts / 60 / r.boxes.Tau > 1;
              },
              "Scan interval large compared to lag - tuning may be unreliable."},
    Condition{[](const Review& r) {
                  const auto& mv = r.estimate.overshoots.MV;
                  // An estimate with no MV overshoot asks nothing here.
                  return mv && *mv > r.boxes.MVovershootMax;
              },
              "Estimated MV overshoot has violated the limit you set."},
    Condition{[](const Review& r) {
                  const auto& mv = r.estimate.overshoots.MV;
                  // Asks only when the limit was raised above 15 and the estimate lies above 14.9,
                  // close to that default.
                  return mv && r.boxes.MVovershootMax > 15 && *mv > 14.9;
              },
              "You have increased the MV overshoot limit - better tuning may be possible."},
    Condition{[](const Review& r) {
                  const auto& pv = r.estimate.overshoots.PV;
                  return pv && *pv > r.boxes.PVovershootMax;
              },
              "Estimated PV overshoot has violated the limit you set."},
    Condition{[](const Review& r) {
                  const auto& pv = r.estimate.overshoots.PV;
                  // Likewise, this asks when the PV limit was raised above 100 and the estimate
                  // lies above 99.9.
                  return pv && r.boxes.PVovershootMax > 100 && *pv > 99.9;
              },
              "You have increased the PV overshoot limit - better tuning may be possible."},
    Condition{[](const Review& r) {
                  // The comparison is exact, so only a box whose value parses to exactly 0.1
                  // counts as the default.
                  return r.system(ControlSystemType::Standard) &&
                         r.algorithm(AlgorithmType::Interactive) &&
                         r.actions(ActionsIncluded::PID) && r.boxes.A != 0.1;
              },
              "'a' parameter not set at default value of 0.1"},
    Condition{[](const Review& r) {
                  // This text already ends with the offer after its own carriage return, so
                  // joinsOffer is false to keep the offer from appearing twice.
                  return r.system(ControlSystemType::ABB800xA) && r.actions(ActionsIncluded::PID) &&
                         r.boxes.Tfil != 0;
              },
              "'Tfil' parameter not set at default value of 0. Do\r"
              "you want full iteration rather than just an estimate?",
              false},
    Condition{[](const Review& r) {
                  // This text is shared with a second system below; both ask for every case except
                  // P-only.
                  return r.system(ControlSystemType::Contronic) &&
                         !r.actions(ActionsIncluded::Ponly);
              },
              "Hartmann and Braun algorithm is slightly different from standard"},
    Condition{[](const Review& r) {
                  // The VD default differs between the two systems that share the text above: 0.5
                  // here and 2 below.
                  return r.system(ControlSystemType::Contronic) &&
                         r.actions(ActionsIncluded::PID) && r.boxes.VD != 0.5;
              },
              "'VD' parameter not set at default value of .5"},
    Condition{[](const Review& r) {
                  return r.system(ControlSystemType::Melody) && !r.actions(ActionsIncluded::Ponly);
              },
              "Hartmann and Braun algorithm is slightly different from standard"},
    Condition{[](const Review& r) {
                  return r.system(ControlSystemType::Melody) && r.actions(ActionsIncluded::PID) &&
                         r.boxes.VD != 2;
              },
              "'VD' parameter not set at default value of 2"},
    Condition{[](const Review& r) {
                  // Only the non-interactive PID form of this system asks.
                  return r.system(ControlSystemType::Emerson) && r.actions(ActionsIncluded::PID) &&
                         r.algorithm(AlgorithmType::NonInteractive);
              },
              "Emerson ideal PID algorithm is slightly different from standard"},
    Condition{[](const Review& r) {
                  return r.system(ControlSystemType::Eurotherm) && r.actions(ActionsIncluded::PID);
              },
              "Eurotherm PID algorithm is slightly different from standard"},
    Condition{[](const Review& r) {
                  return r.system(ControlSystemType::Foxboro) && r.actions(ActionsIncluded::PID);
              },
              "Foxboro PID algorithm is slightly different from standard"},
    Condition{[](const Review& r) {
                  return r.system(ControlSystemType::Foxboro) && r.actions(ActionsIncluded::PID) &&
                         r.boxes.KD != 10;
              },
              "'KD' parameter not set at default value of 10"},
    Condition{[](const Review& r) {
                  return r.system(ControlSystemType::HoneywellTDC2000) &&
                         r.actions(ActionsIncluded::PID);
              },
              "Honeywell TDC 2000 ideal PID algorithm is slightly different from standard"},
    Condition{[](const Review& r) {
                  return r.system(ControlSystemType::HoneywellHPM) &&
                         r.actions(ActionsIncluded::PID) &&
                         r.algorithm(AlgorithmType::NonInteractive);
              },
              "Honeywell HPM ideal PID algorithm is slightly different from standard"},
    Condition{[](const Review& r) {
                  // Asks for any criterion other than ITAE, whatever the other settings are.
                  return r.settings.criterion != TuningCriterion::ITAE;
              },
              "Estimate is based on minimising ITAE."},
    Condition{[](const Review& r) {
                  // With gain units the Kc limits are compared directly; I-only is skipped because
                  // it has no gain.
                  return r.gainUnits(GainUnits::Gain) && !r.actions(ActionsIncluded::Ionly) &&
                         Outside(r.estimate.tuning.TuningKc, r.boxes.Pmin, r.boxes.Pmax);
              },
              "Estimated Kc has violated the limits you set."},
    Condition{[](const Review& r) {
                  // In PB units the boxes hold proportional bands, so they become gains by 100 /
                  // PB, with the ends swapped because the largest band gives the smallest gain.
                  // The small offsets keep a zero box from dividing by zero; for example, Pmin 50
                  // and Pmax 200 give gains of about 0.5 to 2.
                  return r.gainUnits(GainUnits::PB) && !r.actions(ActionsIncluded::Ionly) &&
                         Outside(r.estimate.tuning.TuningKc, 100 / (r.boxes.Pmax + 1e-7),
                                 100 / (r.boxes.Pmin + 1e-6));
              },
              "Estimated PB has violated the limits you set."},
    Condition{[](const Review& r) {
                  // Ti is compared in its shown form and units; an infinite tiShown from a zero
                  // time lies above any Imax.
                  return !r.actions(ActionsIncluded::Ponly) &&
                         Outside(r.tiShown, r.boxes.Imin, r.boxes.Imax);
              },
              "Estimated Ti has violated the limits you set."},
    Condition{[](const Review& r) {
                  return r.actions(ActionsIncluded::PID) &&
                         Outside(r.tdShown, r.boxes.Dmin, r.boxes.Dmax);
              },
              "Estimated Td has violated the limits you set."},
};

} // namespace

std::vector<std::string> ReviewEstimate(const TuningSettings& settings, const ReviewBoxes& boxes,
                                        const TuningEstimate& estimate)
{
    // Ti and Td are converted once here, so every condition reads the same shown values.
    const Review review{settings, boxes, estimate, TiShown(settings, estimate.tuning),
                        TdShown(settings, estimate.tuning)};
    std::vector<std::string> questions;
    for (const Condition& condition : conditions) {
        if (!condition.asks(review))
            continue;
        // The text is copied into a string because a string_view cannot be appended to.
        std::string text(condition.line);
        if (condition.joinsOffer)
            text.append("\r").append(Offer);
        questions.push_back(std::move(text));
    }
    return questions;
}

} // namespace morvex
