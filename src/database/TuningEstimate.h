#pragma once
// What the own method's estimate reads from the main window and what it gives back.
#include <optional>
#include <string>

namespace morvex {

struct EstimateInput {
    double Kp = 0;    // process gain (per minute for an integrating process)
    double Theta = 0; // deadtime, minutes
    double Tau = 0;   // lag, minutes (self-regulating only)
    double Ts = 0;    // scan interval, seconds
};

// Kc in gain units, Ti and Td in minutes with the meaning of the algorithm form whose tables
// served (ideal for the ideal and parallel forms, series for the interactive form). A quantity
// that the actions do not use stays 0; an overshoot that is not estimated stays empty.
struct TuningEstimate {
    double TuningKc = 0;
    double TuningTi = 0;
    double TuningTd = 0;
    std::optional<double> EstimatedMVovershoot; // percent
    std::optional<double> EstimatedPVovershoot; // percent
};

// Either an estimate or the reason why there is none, to be shown as the request's refusal.
struct EstimateOutcome {
    std::optional<TuningEstimate> estimate;
    std::string refusal;
};

} // namespace morvex
