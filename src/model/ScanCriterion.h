#pragma once
#include "model/Settings.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace morvex {

// What the checked criterion adds for scan k (error e, scan interval ts and run length T in
// seconds). Each scan weighs ts, and the time-weighted denominators are the sum of k*ts*ts over
// a run of exactly T seconds, so every criterion is a weighted mean error in percent of the
// step. The settling time is scored inside the scan; quarter decay scores nothing.
inline double CriterionOfScan(std::optional<TuningCriterion> criterion, double e, std::int32_t k, double ts,
                              double runLength)
{
    if (!criterion)
        return 0;
    switch (*criterion) {
    case TuningCriterion::IAE:
        return 100 * std::abs(e) * ts / runLength;
    case TuningCriterion::ISE:
        return 100 * (e * e) * ts / runLength;
    case TuningCriterion::ITAE:
        return 100 * std::abs(e) * ts * (k * ts) / ((ts + runLength) * (runLength * 0.5));
    case TuningCriterion::ITSE:
        return 100 * (e * e) * ts * (k * ts) / ((ts + runLength) * (runLength * 0.5));
    case TuningCriterion::SettlingTime:
    case TuningCriterion::QuarterDecay:
        break;
    }
    return 0;
}

} // namespace morvex
