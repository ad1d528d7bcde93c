#pragma once
// What the own method's estimate reads from the main window and what it gives back.
#include "engine/TuningResult.h"

#include <optional>
#include <string>

namespace morvex {

struct EstimateInput {
    double Kp = 0;    // process gain (per minute for an integrating process)
    double Theta = 0; // deadtime, minutes
    double Tau = 0;   // lag, minutes (self-regulating only)
    double Ts = 0;    // scan interval, seconds
};

// Ti and Td with the meaning of the algorithm form whose data served (ideal for the ideal and
// parallel forms, series for the interactive form). A quantity that the actions do not use stays
// 0; an overshoot that is not estimated stays empty.
struct TuningEstimate {
    TuningResult tuning;
    EstimatedOvershoots overshoots;
};

// Either an estimate or the reason why there is none, to be shown as the request's refusal.
struct EstimateOutcome {
    std::optional<TuningEstimate> estimate;
    std::string refusal;
};

} // namespace morvex
