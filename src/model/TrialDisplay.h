#pragma once
// What the result and overshoot boxes show for a trial of the search. An empty value leaves the
// box as it is.
#include "model/ModelRun.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

#include <optional>

namespace morvex {

struct TrialDisplay {
    std::optional<double> Kc; // in the checked gain units
    std::optional<double> Ti; // in the checked time units
    std::optional<double> Td;
    std::optional<double> MVovershootPercent;
    std::optional<double> PVovershootPercent;
};

// Kc, Ti and Td as the run left them (floored). A self-regulating process shows the overshoots
// of the best trial so far in percent of the final value 1 - POnlyOffset; an integrating process
// shows the trial's own.
TrialDisplay DisplayOfTrial(const TuningSettings& settings, double Kc, double Ti, double Td,
                            const ModelRunResult& run, const BestTuning& best);

} // namespace morvex
