#pragma once
// The ranges that the coefficient and settling-percentage boxes check when they are left.
#include "model/Settings.h"

#include <optional>
#include <string_view>

namespace morvex {

enum class CheckedEntry { A, DiffGain, KD, SettlingPercentage, Tdf, VD };

// The message that refuses `value`, or none when it passes. The range of VD belongs to the
// checked control system; other systems check nothing there.
std::optional<std::string_view> EntryRefusal(CheckedEntry entry, double value, ControlSystemType system);

} // namespace morvex
