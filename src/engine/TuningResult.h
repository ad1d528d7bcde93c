#pragma once
// The estimate or result of a tuning request, as every method leaves it for the display.
#include <optional>

namespace morvex {

struct TuningResult {
    double TuningKc = 0;      // gain units, never a proportional band
    bool KcIsMaximum = false; // the unbounded gain of a closed form with zero deadtime ("maximum")
    double TuningTi = 0;      // minutes, ideal or series meaning
    double TuningTd = 0;      // minutes, ideal or series meaning
};

// MV and PV overshoot in percent of the own method's estimate or search result; empty at the
// start of every request.
struct EstimatedOvershoots {
    std::optional<double> MV;
    std::optional<double> PV;
};

} // namespace morvex
