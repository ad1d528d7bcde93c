#pragma once

namespace morvex {

// Range of the search in gain units and minutes (ideal or series meaning).
struct SearchLimits {
    double KcMin = 0.0001;
    double KcMax = 1000;
    double TiMin = 0.001;
    double TiMax = 1000;
    double TdMin = 0;
    double TdMax = 100;
};

// The best trial of the running search; kept across searches and requests.
struct BestTuning {
    double BestKc = 0;
    double BestTi = 0;
    double BestTd = 0;
    double BestPenalty = 0;
    double BestMVovershoot = 0;
    double BestPVovershoot = 0;
};

} // namespace morvex
