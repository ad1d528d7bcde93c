#pragma once
// The texts that the result, penalty and overshoot boxes show for a trial of the search. An empty
// text leaves its box as it is.
#include "model/ModelRun.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

#include <optional>
#include <string>

namespace morvex {

struct TrialDisplay {
    std::optional<std::string> Kc; // three significant figures in the checked units
    std::optional<std::string> Ti;
    std::optional<std::string> Td;
    std::string Penalty;
    std::optional<std::string> MVovershoot; // percent
    std::optional<std::string> PVovershoot;
};

// Kc, Ti and Td as the run left them (floored). A self-regulating process shows the overshoots
// of the best trial so far in percent of the final value 1 - POnlyOffset (none when that is 0);
// an integrating process shows the trial's own.
TrialDisplay DisplayOfTrial(const TuningSettings& settings, double Kc, double Ti, double Td,
                            const ModelRunResult& run, const BestTuning& best);

} // namespace morvex
