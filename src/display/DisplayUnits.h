#pragma once
// The units in which a column of the main window (Kc, Ti or Td) shows its result and limits,
// and how values move between them and the internal units (gain, minutes).
#include "model/Settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvex {

enum class DisplayUnit { Gain, PB, Minutes, Repeats, Seconds };

DisplayUnit DisplayUnitOf(GainUnits units);
DisplayUnit DisplayUnitOf(TimeUnits units);

// A band and repeats per minute grow as gain and time shrink: a lower bound shown in them is an
// upper bound inside.
bool Inverts(DisplayUnit unit);

// A shown value in gain or minutes. `repeatsOffset` is added to a repeats value before it is
// inverted. No value when the relation would divide by zero.
std::optional<double> InternalValue(DisplayUnit unit, double shown, double repeatsOffset = 0);

// A value in gain or minutes as shown in `unit`; no value when the relation would divide by zero.
std::optional<double> ShownValue(DisplayUnit unit, double internal);

struct ValuePair {
    double lo = 0;
    double hi = 0;
};

// Internal bounds of a shown pair; a bound with no value stays nullopt.
struct BoundPair {
    std::optional<double> lo;
    std::optional<double> hi;
};

// The internal bounds of a pair of shown limits: an inverting unit turns the upper shown limit
// into the lower bound.
BoundPair InternalBounds(DisplayUnit unit, ValuePair shown, double repeatsOffset = 0);

// Writes each bound that has a value; the other keeps what it held.
void AssignBounds(double& lo, double& hi, const BoundPair& bounds);

// A shown value converted to another unit of its column and rounded to three significant
// figures; `zeroStandIn` where the conversion would divide by zero.
double ConvertShownValue(DisplayUnit from, DisplayUnit to, double shown, double zeroStandIn);

// A pair of shown limits converted to another unit of its column (rounded as above); an
// inverting change swaps the bounds.
ValuePair ConvertShownPair(DisplayUnit from, DisplayUnit to, ValuePair shown, double zeroStandIn);

// The text of a result box converted to another unit of its column. The words that stand for an
// unbounded value ("maximum", "minimum") are carried over as the value they mean.
std::string ConvertResultText(DisplayUnit from, DisplayUnit to, std::string_view text);

} // namespace morvex
