#pragma once
// The review of an estimate that is to be shown without a search: the departures from the basis
// of the database and the signs of an unreliable estimate, each put to the user as an offer of
// the full iteration.
#include "database/TuningEstimate.h"
#include "model/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvex {

inline constexpr std::string_view EstimateReviewTitle = "Morvex warning";

// The values of the main window's boxes that the review reads (lenient parse: empty is 0). The
// limit boxes hold the user's limits in the checked units and, for the parallel form, meaning.
struct ReviewBoxes {
    double Theta = 0; // minutes
    double Tau = 0;   // minutes
    double Ts = 0;    // seconds
    double MVovershootMax = 0;
    double PVovershootMax = 0;
    double A = 0;
    double Tfil = 0;
    double VD = 0;
    double KD = 0;
    double Pmin = 0;
    double Pmax = 0;
    double Imin = 0;
    double Imax = 0;
    double Dmin = 0;
    double Dmax = 0;
};

// The questions to ask, in order, each two lines joined by a carriage return. The window asks
// them one at a time as Yes/No warning questions: Yes starts the search from the estimate
// unchanged, No goes on; after the last No the estimate is shown.
std::vector<std::string> ReviewEstimate(const TuningSettings& settings, const ReviewBoxes& boxes,
                                        const TuningEstimate& estimate);

} // namespace morvex
