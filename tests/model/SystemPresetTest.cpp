#include "model/SystemPreset.h"

#include <gtest/gtest.h>

using morvex::ControlSystemType;
using morvex::SystemPreset;
using morvex::UnitItem;

namespace {

bool Enabled(const SystemPreset& preset, UnitItem item)
{
    return preset.unitItemsEnabled[static_cast<std::size_t>(item)];
}

UnitItem TiItem(morvex::TimeUnits units)
{
    return units == morvex::TimeUnits::Seconds ? UnitItem::TiSeconds : UnitItem::TiMinutes;
}

UnitItem TdItem(morvex::TimeUnits units)
{
    return units == morvex::TimeUnits::Seconds ? UnitItem::TdSeconds : UnitItem::TdMinutes;
}

// A preset must leave the settings it forces choosable: otherwise the engineer could never get
// back to them, and the model run would meet a form the system has no equation for.
TEST(SystemPreset, EveryPresetOffersWhatItForces)
{
    for (const SystemPreset& preset : morvex::SystemPresets()) {
        const int system = static_cast<int>(preset.system);
        EXPECT_TRUE(preset.typesAllowed[static_cast<std::size_t>(preset.forcedType)]) << system;
        EXPECT_EQ(preset.typesAllowed[2], preset.system == ControlSystemType::Standard) << system;
        EXPECT_TRUE(preset.actionsAllowed[0]) << system;
        const UnitItem gainItem = preset.gainUnits == morvex::GainUnits::PB ? UnitItem::PB : UnitItem::Gain;
        EXPECT_TRUE(Enabled(preset, gainItem)) << system;
        EXPECT_TRUE(Enabled(preset, TiItem(preset.timeUnits))) << system;
        EXPECT_TRUE(Enabled(preset, TdItem(preset.timeUnits))) << system;
    }
}

TEST(SystemPreset, HoneywellHPMWritesItsCoefficientByAlgorithmType)
{
    const auto& box = morvex::PresetOf(ControlSystemType::HoneywellHPM).box;
    EXPECT_EQ(morvex::PresetBoxText(box, morvex::AlgorithmType::NonInteractive), "0.0625");
    EXPECT_EQ(morvex::PresetBoxText(box, morvex::AlgorithmType::Interactive), "0.1");
}

} // namespace
