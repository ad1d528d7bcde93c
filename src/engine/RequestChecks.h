#pragma once
// The checks that come before any tuning method, and the own method's entry refusals.
#include "model/Settings.h"

#include <optional>
#include <string>
#include <vector>

namespace morvex {

enum class CheckForm {
    Refusal,  // "Morvex failure": the request ends
    Question, // "Morvex", Yes/No: No ends the request
};

struct RequestCheck {
    CheckForm form = CheckForm::Refusal;
    std::vector<std::string> lines; // an empty string is an empty line
    std::string focusBox;           // the box that gets the focus and selection first, if any
};

// The values of the model boxes (lenient parse).
struct ModelValues {
    double Kp = 0;
    double Theta = 0;
    double Tau = 0;
    double Ts = 0;
};

// The least and greatest positive model value (process gain, deadtime, lag, scan interval) that a
// request takes.
inline constexpr double kLeastModelValue = 1e-9;
inline constexpr double kGreatestModelValue = 1e9;

// The messages of the common checks that hold, in order; the list ends at the first refusal.
std::vector<RequestCheck> CommonChecks(const TuningSettings& settings, const ModelValues& values);

// The own method's refusal of a request it cannot serve, if any. An empty scan-interval text is
// refused, a scan interval of 0 is not: the set-up raises it. Negative model times are refused as
// the published methods refuse them.
std::optional<RequestCheck> OwnMethodEntryRefusal(const TuningSettings& settings, const std::string& tsText,
                                                  const ModelValues& values);


} // namespace morvex
