/*
 * Checks the key filter of numeric entry boxes and the range checks of coefficient entries. Every
 * code from 1 to 127 is tried against each filter. Each refusal is compared with its message text
 * exactly, and the values at the ends of each range must pass.
 */
#include "display/CoefficientChecks.h"
#include "display/KeyFilter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using morvex::CheckedEntry;
using morvex::ControlSystemType;
using morvex::KeyFilter;

namespace {

TEST(KeyFilter, AdmitsDigitsBackspaceAndForRealNumbersThePointAndForPlotRangesTheMinus)
{
    for (char32_t c = 1; c < 128; ++c) {
        // Code 8 is backspace.
        const bool digitOrBackspace = (c >= U'0' && c <= U'9') || c == 8;
        EXPECT_EQ(morvex::KeyAccepted(KeyFilter::Real, c), digitOrBackspace || c == U'.') << int(c);
        EXPECT_EQ(morvex::KeyAccepted(KeyFilter::Whole, c), digitOrBackspace) << int(c);
        EXPECT_EQ(morvex::KeyAccepted(KeyFilter::SignedReal, c), digitOrBackspace || c == U'.' || c == U'-')
            << int(c);
    }
    // A superscript two is refused, though it is a numeral outside ASCII.
    EXPECT_FALSE(morvex::KeyAccepted(KeyFilter::Real, U'\u00b2'));
}

struct Check {
    CheckedEntry entry;
    double value;
    ControlSystemType system;
    const char* message; // nullptr: passes
};

TEST(CoefficientChecks, RefuseValuesOutsideTheirRangesWithTheBoundsPassing)
{
    constexpr auto Std = ControlSystemType::Standard;
    const char* aRange = "Coefficient 'a' must be between 0 and 1";
    const char* kdRange = "Coefficient 'KD' must be between 0.1 and 100";
    const char* settling = "Settling percentage must be between 90 and 99";
    const char* contronic = "Coefficient 'VD' must be beytween 0.5 and 20";
    const char* melody = "Coefficient 'VD' must be greater than 0";
    // Bounds are inclusive: a passes at 0 and 1 and fails at 1.01, and KD passes at 0.1 and 100
    // and fails at 0.09. VD's rule depends on the system: Contronic needs 0.5 to 20, Melody any
    // value above 0, and Standard and Foxboro accept the values tried here.
    const Check cases[] = {
        {CheckedEntry::A, 0, Std, nullptr},
        {CheckedEntry::A, 1, Std, nullptr},
        {CheckedEntry::A, 1.01, Std, aRange},
        {CheckedEntry::DiffGain, 0, Std, "Coefficient 'DiffGain' must be between 1 and 10"},
        {CheckedEntry::DiffGain, 10, Std, nullptr},
        {CheckedEntry::KD, 0.1, Std, nullptr},
        {CheckedEntry::KD, 100, Std, nullptr},
        {CheckedEntry::KD, 0.09, Std, kdRange},
        {CheckedEntry::KD, 0, Std, kdRange},
        {CheckedEntry::Tdf, 0.1, Std, nullptr},
        {CheckedEntry::Tdf, 100, Std, nullptr},
        {CheckedEntry::Tdf, 0, Std, "Coefficient 'Tdf' must be between 0.1 and 100"},
        {CheckedEntry::SettlingPercentage, 90, Std, nullptr},
        {CheckedEntry::SettlingPercentage, 99, Std, nullptr},
        {CheckedEntry::SettlingPercentage, 89, Std, settling},
        {CheckedEntry::SettlingPercentage, 100, Std, settling},
        {CheckedEntry::VD, 0.4, ControlSystemType::Contronic, contronic},
        {CheckedEntry::VD, 20.5, ControlSystemType::Contronic, contronic},
        {CheckedEntry::VD, 0.5, ControlSystemType::Contronic, nullptr},
        {CheckedEntry::VD, 0.4, ControlSystemType::Melody, nullptr},
        {CheckedEntry::VD, 0, ControlSystemType::Melody, melody},
        {CheckedEntry::VD, 0, ControlSystemType::Contronic, contronic},
        {CheckedEntry::VD, 0, Std, nullptr},
        {CheckedEntry::VD, 500, ControlSystemType::Foxboro, nullptr},
    };
    for (const Check& c : cases) {
        const std::optional<std::string_view> refusal = morvex::EntryRefusal(c.entry, c.value, c.system);
        // Names the entry by its enum number, for the failure message.
        const std::string row = std::to_string(static_cast<int>(c.entry)) + " " + std::to_string(c.value);
        if (c.message) {
            // Comparing the optional with the message compares the texts when a refusal is given
            // and fails when none is.
            EXPECT_EQ(refusal, c.message) << row;
        } else {
            EXPECT_FALSE(refusal.has_value()) << row;
        }
    }
}

} // namespace
