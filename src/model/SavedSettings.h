#pragma once
// Values of the main window's boxes kept aside, so a box that a settings item blanked gets its
// value back when it applies again.
#include <array>

namespace morvex {

struct SavedSettings {
    double SavedPmin = 0.0001; // limit boxes: in the units shown
    double SavedPmax = 1000;
    double SavedImin = 0.001;
    double SavedImax = 1000;
    double SavedDmin = 0;
    double SavedDmax = 100;
    double SavedMaxIterations = 500;
    double SavedToleranceRequired = 7;
    double SavedMVovershootMax = 15; // percent
    double SavedPVovershootMax = 100;
};

// One flag per search-limit box (in the order Pmin, Pmax, Imin, Imax, Dmin, Dmax): lets one leave
// of the box pass without the test of the pair's order.
using LimitOrderSkipFlags = std::array<bool, 6>;

} // namespace morvex
