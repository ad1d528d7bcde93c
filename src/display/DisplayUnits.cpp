#include "display/DisplayUnits.h"

#include "display/General.h"
#include "display/NumberText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace morvex {

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// Words the result display writes instead of a number, and the internal value each stands for.
struct ResultWord {
    DisplayUnit unit;
    std::string_view word;
    double internal;
};

// FindWord reads this table by unit and word, and WordText reads it by unit and internal value.
// Converting a Gain "maximum" to PB therefore finds the infinite internal value and writes
// "minimum". A PB "maximum" (internal 0) shown as Gain has no row and is written as "0".
constexpr std::array<ResultWord, 4> ResultWords{{
    {DisplayUnit::Gain, "maximum", Unbounded},
    {DisplayUnit::PB, "minimum", Unbounded},
    {DisplayUnit::PB, "maximum", 0},
    {DisplayUnit::Repeats, "maximum", 0},
}};

// Returns the first matching row, or nullptr for any text that is not a listed word, which sends
// the caller down the numeric path.
const ResultWord* FindWord(DisplayUnit unit, std::string_view word)
{
    for (const ResultWord& entry : ResultWords) {
        if (entry.unit == unit && entry.word == word)
            return &entry;
    }
    return nullptr;
}

// An unbounded gain has a word in both gain units; a zero shows as 0 where it has none.
std::string WordText(DisplayUnit unit, double internal)
{
    for (const ResultWord& entry : ResultWords) {
        // An exact comparison works because the table holds only infinity and 0; other values fall
        // through to GeneralText.
        if (entry.unit == unit && entry.internal == internal)
            return std::string(entry.word);
    }
    return GeneralText(internal);
}

// A conversion that leaves the range of numbers shows the largest number of its sign, as a typed
// value beyond it reads, never "inf".
double HeldFinite(double x)
{
    // For example, a PB shown from an internal gain of 1e-320 gives 100/1e-320, which overflows to
    // infinity and is held at the largest double.
    constexpr double largest = std::numeric_limits<double>::max();
    return std::clamp(x, -largest, largest);
}

bool IsGainUnit(DisplayUnit unit)
{
    return unit == DisplayUnit::Gain || unit == DisplayUnit::PB;
}

} // namespace

DisplayUnit DisplayUnitOf(GainUnits units)
{
    // Every GainUnits value other than PB shows as Gain.
    return units == GainUnits::PB ? DisplayUnit::PB : DisplayUnit::Gain;
}

DisplayUnit DisplayUnitOf(TimeUnits units)
{
    switch (units) {
    case TimeUnits::Repeats:
        return DisplayUnit::Repeats;
    case TimeUnits::Seconds:
        return DisplayUnit::Seconds;
    case TimeUnits::Minutes:
        // Minutes, and any value outside the listed cases, fall through to the common return
        // below.
        break;
    }
    return DisplayUnit::Minutes;
}

bool Inverts(DisplayUnit unit)
{
    return unit == DisplayUnit::PB || unit == DisplayUnit::Repeats;
}

std::optional<double> InternalValue(DisplayUnit unit, double shown, double repeatsOffset)
{
    switch (unit) {
    case DisplayUnit::PB:
        if (shown == 0)
            return std::nullopt;
        // For example, a band of 50 is a gain of 2.
        return 100 / shown;
    case DisplayUnit::Repeats:
        if (shown + repeatsOffset == 0)
            return std::nullopt;
        // The offset is added before inverting: a shown 2 with offset 0 is 0.5 minutes.
        return 1 / (shown + repeatsOffset);
    case DisplayUnit::Seconds:
        // For example, 90 seconds is 1.5 minutes.
        return shown / 60;
    case DisplayUnit::Gain:
    case DisplayUnit::Minutes:
        break;
    }
    return shown;
}

std::optional<double> ShownValue(DisplayUnit unit, double internal)
{
    switch (unit) {
    case DisplayUnit::PB:
        if (internal == 0)
            return std::nullopt;
        return 100 / internal;
    case DisplayUnit::Repeats:
        if (internal == 0)
            return std::nullopt;
        return 1 / internal;
    case DisplayUnit::Seconds:
        return 60 * internal;
    case DisplayUnit::Gain:
    case DisplayUnit::Minutes:
        break;
    }
    return internal;
}

BoundPair InternalBounds(DisplayUnit unit, ValuePair shown, double repeatsOffset)
{
    // For example, PB limits lo 20 and hi 200 are swapped, giving an internal lo of 0.5 (from 200)
    // and hi of 5 (from 20).
    if (Inverts(unit))
        std::swap(shown.lo, shown.hi);
    return {InternalValue(unit, shown.lo, repeatsOffset), InternalValue(unit, shown.hi, repeatsOffset)};
}

void AssignBounds(double& lo, double& hi, const BoundPair& bounds)
{
    // A bound whose shown value was a zero band or zero repeats has no value and leaves the
    // existing limit untouched.
    if (bounds.lo)
        lo = *bounds.lo;
    if (bounds.hi)
        hi = *bounds.hi;
}

double ConvertShownValue(DisplayUnit from, DisplayUnit to, double shown, double zeroStandIn)
{
    if (from == to)
        return shown;
    // Uses no repeats offset.
    const std::optional<double> internal = InternalValue(from, shown);
    if (!internal)
        return zeroStandIn;
    const std::optional<double> converted = ShownValue(to, *internal);
    // Only a change of unit rounds; the same-unit path above returns the value unrounded.
    return converted ? SigFig3(HeldFinite(*converted)) : zeroStandIn;
}

ValuePair ConvertShownPair(DisplayUnit from, DisplayUnit to, ValuePair shown, double zeroStandIn)
{
    // The ends swap only when exactly one side inverts. For example, Gain lo 0.5 and hi 5 become
    // PB lo 20 and hi 200.
    if (Inverts(from) != Inverts(to))
        std::swap(shown.lo, shown.hi);
    return {ConvertShownValue(from, to, shown.lo, zeroStandIn), ConvertShownValue(from, to, shown.hi, zeroStandIn)};
}

std::string ConvertResultText(DisplayUnit from, DisplayUnit to, std::string_view text)
{
    if (from == to)
        return std::string(text);
    if (const ResultWord* word = FindWord(from, text))
        return WordText(to, word->internal);
    const double zeroStandIn = IsGainUnit(from) ? 10000 : 200;
    return GeneralText(ConvertShownValue(from, to, Val(text), zeroStandIn));
}

} // namespace morvex
