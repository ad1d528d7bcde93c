#pragma once
// What each control system's controller offers: the algorithm settings it allows, the one
// coefficient box it uses and the units it shows its tuning in.
#include "model/Settings.h"

#include <array>
#include <string_view>

namespace morvex {

enum class BasisAllowed { Both, OnErrorOnly, OnPVOnly };

// The coefficient boxes of the main window, in the order a preset walks them.
enum class CoefficientBox { A, VD, KD, Tfil, Tdf, DiffGain };
inline constexpr std::size_t CoefficientBoxCount = 6;

enum class BoxShownWhen { PID, PIDAndSeries };
enum class BoxEnabling { Enabled, Disabled, LeftAlone };

// The eight unit items, in menu order.
enum class UnitItem { Gain, PB, TiMinutes, TiRepeats, TiSeconds, TdMinutes, TdRepeats, TdSeconds };
inline constexpr std::size_t UnitItemCount = 8;

struct CoefficientBoxPreset {
    CoefficientBox box;
    BoxShownWhen shownWhen;
    std::string_view idealText;  // written when shown; empty keeps the box's text
    std::string_view seriesText; // the text under the series form
    bool textWrittenEveryTime;   // written before the condition is tested
    BoxEnabling enabling;
    bool hiddenWhenNotShown;     // otherwise the box keeps its visibility
    bool shownByPID;             // the PID item shows it again (under the same condition)
    bool textWrittenByPID;       // ... and writes its text
};

struct SystemPreset {
    ControlSystemType system;
    std::array<bool, 3> typesAllowed; // by AlgorithmType
    AlgorithmType forcedType;
    BasisAllowed proportional;
    BasisAllowed derivative;
    std::array<bool, 4> actionsAllowed; // by ActionsIncluded
    bool hasBox;
    CoefficientBoxPreset box;
    GainUnits gainUnits;
    TimeUnits timeUnits;
    std::array<bool, UnitItemCount> unitItemsEnabled; // by UnitItem
};

// Indexed by ControlSystemType.
const std::array<SystemPreset, 14>& SystemPresets();
const SystemPreset& PresetOf(ControlSystemType system);

// The text a preset writes into its box under the given form; empty when it writes none.
std::string_view PresetBoxText(const CoefficientBoxPreset& box, AlgorithmType type);

} // namespace morvex
