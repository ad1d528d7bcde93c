#pragma once
// How the six limit boxes of the main window become the SearchLimits: per box, per pair and for
// the parallel form, whose times are typed as Ti/Kc and Kc·Td.
#include "display/DisplayUnits.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

#include <optional>
#include <string_view>

namespace morvex {

enum class LimitBox { Pmin, Pmax, Imin, Imax, Dmin, Dmax };
enum class LimitColumn { Proportional, Integral, Derivative };

LimitColumn ColumnOf(LimitBox box);
bool IsMinimumBox(LimitBox box);
DisplayUnit ColumnUnit(LimitColumn column, const ResultUnits& units);

// Added to a limit in repeats per minute before it is inverted, so that 0 means a very long time.
inline constexpr double RepeatsOffset = 0.0000001;

// The pair of limits of a column inside (gain, or minutes in the form the boxes are typed for).
BoundPair PairLimits(LimitColumn column, const ResultUnits& units, ValuePair shown, double repeatsOffset);

// Writes a column's pair of SearchLimits from the shown pair; a bound with no value is kept.
void StorePair(SearchLimits& limits, LimitColumn column, const ResultUnits& units, ValuePair shown,
               double repeatsOffset);

// Limits typed for the parallel form (gain range, and times as Ti/Kc and Kc·Td in minutes),
// written as the ideal-form Ti and Td limits that the search uses, to three significant figures.
// A limit that has no value keeps its previous one.
void StoreParallelTimes(SearchLimits& limits, const BoundPair& gain, const BoundPair& ti, const BoundPair& td);

// Stores the value left in one box. Under the parallel form the time is turned into the ideal
// meaning with the gain range `gain`: a minimum Ti goes with the smallest gain, a minimum Td with
// the largest. A limit that has no value is not stored.
void StoreLimit(SearchLimits& limits, LimitBox box, double value, const ResultUnits& units, bool parallel,
                const BoundPair& gain);

// The refusal of a zero in a unit that cannot take it.
std::optional<std::string_view> LimitZeroRefusal(LimitBox box, const ResultUnits& units, double value);

// The refusal of a pair whose minimum is not below its maximum, as the box being left words it.
std::string_view LimitOrderRefusal(LimitBox box, GainUnits gain);

} // namespace morvex
