#pragma once
// What "Copy to trend" finds before it hands the main window's settings over: a refusal, or the
// questions to ask about settings that differ from those of the last tuning.
#include "engine/TuningSnapshot.h"
#include "model/Settings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace morvex {

// Where a refusal puts the focus: a model box, or "Tune controller".
enum class RefusalFocus { Kp, Tau, Tune };

struct CopyRefusal {
    RefusalFocus focus;
    std::string_view message;
};

struct CopyToTrendReview {
    std::optional<CopyRefusal> refusal;  // when set, nothing is asked
    std::vector<std::string_view> questions; // in the order asked; No to any ends the copy
};

// The main window's settings and box texts as they stand, compared with the last tuning.
CopyToTrendReview ReviewCopyToTrend(const TuningSettings& settings, const SnapshotBoxes& boxes,
                                    const TuningSnapshot& snapshot);

} // namespace morvex
