#pragma once
// The criteria of a running plot, the decay-ratio tracking of the PV's first two peaks, and the
// texts of the three result boxes.
#include "model/Settings.h"
#include "trend/sim/TrendPlot.h"
#include "trend/sim/TrendRunState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace morvex {

// At the start of a scan, on the noise-free PV as the previous scan left it.
void TrackDecay(TrendPlot& plot, double PV);

// After the sub-steps of scan i: the four integral criteria, the settling time against the band
// of 100 - settlingPercentage, and the decay ratio. False, with the criteria as they were, when
// one of them would no longer be a number (an error or a run too large to weigh).
bool AddScanCriteria(std::int32_t i, const TrendPlot& plot, TrendRunState& s, double settlingPercentage);

// The value of a Criterion item; QuarterDecay stands for the trend window's DecayRatio item.
double CriterionValue(const TrendCriteriaValues& criteria, TuningCriterion criterion);

// The text of txtPenalty for a Criterion item: its value to two figures; none for a value that is
// not a number, which leaves the box as it is.
std::optional<std::string> CriterionText(const TrendCriteriaValues& criteria, TuningCriterion criterion);

// The texts of txtPenalty, txtPVovershoot and txtMVovershoot after a scan; no value leaves the
// box as it is (empty from the plot's start), and so does a value that is not a number.
struct TrendResultTexts {
    std::optional<std::string> penalty;
    std::optional<std::string> PVovershoot;
    std::optional<std::string> MVovershoot;
};

TrendResultTexts ResultTexts(const TrendPlot& plot, const TrendRunState& s, std::optional<TuningCriterion> criterion,
                             ProcessType process, DisturbanceType disturbance);

} // namespace morvex
