#pragma once
// A tuning result as the result, overshoot and limit boxes show it in the checked units.
#include "engine/TuningResult.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

#include <string>
#include <string_view>

namespace morvex {

struct ShownTuning {
    std::string Kc;
    std::string Ti;
    std::string Td;
};

// The texts of txtKc, txtTi and txtTd: each value converted to the checked units (the parallel
// settings for the parallel type) and rounded to three significant figures. A value without a
// finite conversion (a zero gain as a band, a zero time in repeats, an overflow) shows "maximum",
// the unbounded gain "maximum" or, as a band, "minimum". Parallel settings need a finite, non-zero
// gain of the controller: without one (I only, a zero or unbounded gain) the times are shown as
// they are.
ShownTuning ShowInUnits(const TuningResult& result, const ControllerForm& controller, const ResultUnits& units);

// Which overshoot boxes a process and disturbance use; their limit boxes are the ones a request
// paints.
struct OvershootBoxes {
    bool MV = false;
    bool PV = false;
};
OvershootBoxes OvershootBoxesInUse(ProcessType process, DisturbanceType disturbance);

// An overshoot in percent as its box shows it.
std::string OvershootText(double percent);

// Whether an overshoot limit is reached: the limit box's value is at most the shown overshoot.
bool OvershootLimitReached(std::string_view limitText, std::string_view shownOvershoot);

// The limit boxes that a result has reached (within 1 %), named by the box that is painted:
// in a band or in repeats the lower limit sits in the maximum box.
struct LimitHighlights {
    bool Pmin = false;
    bool Pmax = false;
    bool Imin = false;
    bool Imax = false;
    bool Dmin = false;
    bool Dmax = false;
};
LimitHighlights LimitsReached(const TuningResult& result, const SearchLimits& limits, const ResultUnits& units);

// The own method advises caution above this gain.
bool LargeGainAdviceDue(const TuningResult& result);

} // namespace morvex
