/*
 * Maps each limit box to its column and to its minimum or maximum slot, converts the typed value
 * into internal units with the display-unit helpers, and writes it into the matching SearchLimits
 * field through a pair of references. Under the parallel form the typed times are scaled by the
 * end of the gain range that makes each limit widest before they are stored. Two constant tables
 * give the message for a zero that a unit cannot take and for a pair whose order is wrong.
 */
#include "model/SearchLimitRules.h"

#include "display/General.h"

#include <array>
#include <limits>

namespace morvex {

namespace {

// References into one column's minimum and maximum fields, so one code path can write any column;
// they are valid only while that SearchLimits lives.
struct LimitRefs {
    double& lo;
    double& hi;
};

// Proportional, and any value not listed, falls through to the Kc pair.
LimitRefs ColumnLimits(SearchLimits& limits, LimitColumn column)
{
    switch (column) {
    case LimitColumn::Integral:
        return {limits.TiMin, limits.TiMax};
    case LimitColumn::Derivative:
        return {limits.TdMin, limits.TdMax};
    case LimitColumn::Proportional:
        break;
    }
    return {limits.KcMin, limits.KcMax};
}

// A time typed for the parallel form (Ti/Kc or Kc·Td) in the ideal meaning at one end of its
// range: the lower end of Ti goes with the smallest gain, the lower end of Td with the largest.
std::optional<double> IdealTime(LimitColumn column, double parallelTime, bool lowerBound, const BoundPair& gain)
{
    // Ti = (Ti/Kc) × Kc. Example: Ti/Kc of 0.5 minutes with a gain range of 2 to 10 gives a lower
    // Ti of 1 and an upper Ti of 5.
    if (column == LimitColumn::Integral) {
        const std::optional<double>& factor = lowerBound ? gain.lo : gain.hi;
        // A missing gain end gives no ideal value, so the caller keeps the previous limit.
        if (!factor)
            return std::nullopt;
        return parallelTime * *factor;
    }
    // Td = (Kc·Td) / Kc. Example: Kc·Td of 1 with a gain range of 2 to 10 gives a lower Td of 1/10
    // = 0.1 and an upper Td of 1/2 = 0.5.
    const std::optional<double>& divisor = lowerBound ? gain.hi : gain.lo;
    if (!divisor)
        return std::nullopt;
    // A gain range that reaches down to 0 lets Td = Td(parallel)/Kc grow without bound.
    if (*divisor == 0)
        return parallelTime == 0 ? 0 : std::numeric_limits<double>::infinity();
    return parallelTime / *divisor;
}

std::optional<double> IdealTime(LimitColumn column, const std::optional<double>& parallelTime, bool lowerBound,
                                const BoundPair& gain)
{
    if (!parallelTime)
        return std::nullopt;
    const std::optional<double> ideal = IdealTime(column, *parallelTime, lowerBound, gain);
    if (!ideal)
        return std::nullopt;
    // Only this overload rounds; StoreLimit passes a plain double and so stores the unrounded
    // value.
    return SigFig3(*ideal);
}

struct ZeroRefusal {
    LimitColumn column;
    DisplayUnit unit;
    std::string_view message;
};

// Only these four column and unit pairs refuse a zero; a zero in any other unit, such as Td in
// minutes, is accepted.
constexpr std::array<ZeroRefusal, 4> ZeroRefusals{{
    {LimitColumn::Proportional, DisplayUnit::PB, "PB cannot be zero"},
    {LimitColumn::Integral, DisplayUnit::Minutes, "Ti cannot be zero minutes"},
    {LimitColumn::Integral, DisplayUnit::Seconds, "Ti cannot be zero seconds"},
    {LimitColumn::Derivative, DisplayUnit::Repeats, "Td cannot be zero repeats/minute"},
}};

struct OrderRefusal {
    std::string_view inGain;
    std::string_view inBand;
};

// Indexed by LimitBox.
constexpr std::array<OrderRefusal, 6> OrderRefusals{{
    {"Minimum Kc must be less than maximum Kc", "Minimum PB must be less than maximum PB"},
    {"Maximum Kc must be greater than minimum Kc", "Maximum PB must be greater than minimum PB"},
    {"Minimum Ti must be less than maximum Ti", "Minimum Ti must be less than maximum Ti"},
    {"Maximum Ti must be greater than minimum Ti", "Maximum Ti must be greater than minimum Ti"},
    {"Minimum Td must be less than maximum Td", "Minimum Td must be less than maximum Td"},
    {"Maximum Td must be greater than minimum Td", "Maximum Td must be greater than minimum Td"},
}};

} // namespace

// Boxes come in minimum and maximum pairs, so half the box index is the column: Imax (3) gives 1,
// Integral.
LimitColumn ColumnOf(LimitBox box)
{
    return static_cast<LimitColumn>(static_cast<int>(box) / 2);
}

// Even indices are the minimum boxes.
bool IsMinimumBox(LimitBox box)
{
    return static_cast<int>(box) % 2 == 0;
}

DisplayUnit ColumnUnit(LimitColumn column, const ResultUnits& units)
{
    switch (column) {
    case LimitColumn::Integral:
        return DisplayUnitOf(units.ti);
    case LimitColumn::Derivative:
        return DisplayUnitOf(units.td);
    case LimitColumn::Proportional:
        break;
    }
    return DisplayUnitOf(units.gain);
}

BoundPair PairLimits(LimitColumn column, const ResultUnits& units, ValuePair shown, double repeatsOffset)
{
    return InternalBounds(ColumnUnit(column, units), shown, repeatsOffset);
}

void StorePair(SearchLimits& limits, LimitColumn column, const ResultUnits& units, ValuePair shown,
               double repeatsOffset)
{
    const LimitRefs target = ColumnLimits(limits, column);
    AssignBounds(target.lo, target.hi, PairLimits(column, units, shown, repeatsOffset));
}

void StoreParallelTimes(SearchLimits& limits, const BoundPair& gain, const BoundPair& ti, const BoundPair& td)
{
    AssignBounds(limits.TiMin, limits.TiMax,
                 {IdealTime(LimitColumn::Integral, ti.lo, true, gain),
                  IdealTime(LimitColumn::Integral, ti.hi, false, gain)});
    AssignBounds(limits.TdMin, limits.TdMax,
                 {IdealTime(LimitColumn::Derivative, td.lo, true, gain),
                  IdealTime(LimitColumn::Derivative, td.hi, false, gain)});
}

void StoreLimit(SearchLimits& limits, LimitBox box, double value, const ResultUnits& units, bool parallel,
                const BoundPair& gain)
{
    const LimitColumn column = ColumnOf(box);
    const DisplayUnit unit = ColumnUnit(column, units);
    // Uses the fixed RepeatsOffset, whereas StorePair takes its offset from the caller.
    std::optional<double> stored = InternalValue(unit, value, RepeatsOffset);
    // When Inverts holds for the unit, the minimum box sets the upper internal limit and the
    // maximum box the lower one; the inequality combines the two.
    const bool lowerBound = IsMinimumBox(box) != Inverts(unit);
    // Gain limits are never rescaled; only the times depend on the gain range.
    if (stored && parallel && column != LimitColumn::Proportional)
        stored = IdealTime(column, *stored, lowerBound, gain);
    // A value that cannot be converted leaves the field untouched.
    if (!stored)
        return;
    const LimitRefs target = ColumnLimits(limits, column);
    (lowerBound ? target.lo : target.hi) = *stored;
}

std::optional<std::string_view> LimitZeroRefusal(LimitBox box, const ResultUnits& units, double value)
{
    if (value != 0)
        return std::nullopt;
    const LimitColumn column = ColumnOf(box);
    const DisplayUnit unit = ColumnUnit(column, units);
    for (const ZeroRefusal& refusal : ZeroRefusals) {
        if (refusal.column == column && refusal.unit == unit)
            return refusal.message;
    }
    return std::nullopt;
}

std::string_view LimitOrderRefusal(LimitBox box, GainUnits gain)
{
    // Indexed by the box's enum value, so the table rows must stay in LimitBox order.
    const OrderRefusal& refusal = OrderRefusals[static_cast<std::size_t>(box)];
    return gain == GainUnits::PB ? refusal.inBand : refusal.inGain;
}

} // namespace morvex
