/*
 * Checks a typed coefficient or settling percentage against a fixed table of ranges and returns
 * the refusal message of a matching row that the value fails. Each row names an entry, optionally
 * one control system, a lower bound that may be inclusive or exclusive, and an inclusive upper
 * bound. EntryRefusal walks the rows in order and skips those for other entries or systems, while
 * Passes tests the value against one row.
 */
#include "display/CoefficientChecks.h"

#include <array>
#include <limits>

namespace morvex {

namespace {

// An infinite upper bound lets every finite value pass the `<= highest` test, so such a row checks
// only its lower bound.
constexpr double NoBound = std::numeric_limits<double>::infinity();

struct EntryRange {
    CheckedEntry entry;
    std::optional<ControlSystemType> system; // none: whatever system is checked
    double lowest;                           // lowest value that passes
    // When false, a value equal to lowest is refused: for Melody, a VD of 0 fails and 0.0001
    // passes.
    bool lowestPasses;
    // Always inclusive, tested with <= whatever lowestPasses holds.
    double highest;
    std::string_view message;
};

constexpr std::array<EntryRange, 7> Ranges{{
    {CheckedEntry::A, std::nullopt, 0, true, 1, "Coefficient 'a' must be between 0 and 1"},
    {CheckedEntry::DiffGain, std::nullopt, 1, true, 10, "Coefficient 'DiffGain' must be between 1 and 10"},
    {CheckedEntry::KD, std::nullopt, 0.1, true, 100, "Coefficient 'KD' must be between 0.1 and 100"},
    {CheckedEntry::Tdf, std::nullopt, 0.1, true, 100, "Coefficient 'Tdf' must be between 0.1 and 100"},
    {CheckedEntry::SettlingPercentage, std::nullopt, 90, true, 99, "Settling percentage must be between 90 and 99"},
    {CheckedEntry::VD, ControlSystemType::Contronic, 0.5, true, 20, "Coefficient 'VD' must be beytween 0.5 and 20"},
    {CheckedEntry::VD, ControlSystemType::Melody, 0, false, NoBound, "Coefficient 'VD' must be greater than 0"},
}};

bool Passes(const EntryRange& range, double value)
{
    // A NaN fails both comparisons, so it is refused by every row it meets.
    const bool aboveLowest = range.lowestPasses ? value >= range.lowest : value > range.lowest;
    return aboveLowest && value <= range.highest;
}

} // namespace

std::optional<std::string_view> EntryRefusal(CheckedEntry entry, double value, ControlSystemType system)
{
    for (const EntryRange& range : Ranges) {
        // A row tied to a system applies only to that system, so VD under a system with no row of
        // its own gets no check and yields nullopt.
        if (range.entry != entry || (range.system && *range.system != system))
            continue;
        if (!Passes(range, value))
            return range.message;
    }
    return std::nullopt;
}

} // namespace morvex
