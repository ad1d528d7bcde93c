/*
 * Maps each control system to its trend emulation through a table indexed by the enumeration's
 * value, with several Honeywell systems reusing another system's function. The static assertion
 * keeps row k on system k, which the lookup relies on.
 */
#include "trend/sim/ControlSystemEmulations.h"

#include "model/EnumOrder.h"

#include <array>
#include <utility>

namespace morvex {

namespace {

using enum ControlSystemType;

using EmulationRow = std::pair<ControlSystemType, TrendEmulation>;

// In the order the plot tests the System items, which is the order of ControlSystemType.
constexpr std::array<EmulationRow, 14> Emulations{{
    {Standard, &StandardController},
    {ABBMOD300, &ABBMOD300controller},
    {ABB800xA, &ABB800xAController},
    {Emerson, &EmersonController},
    {Eurotherm, &EurothermController},
    {Foxboro, &FoxboroController},
    {Contronic, &ContronicController},
    {Melody, &MelodyController},
    {HoneywellTDC2000, &ABBMOD300controller},
    {HoneywellAM, &StandardController},
    {HoneywellHPM, &EmersonController},
    {Siemens, &SiemensController},
    {Valmet, &ValmetController},
    {Yokogawa, &YokogawaController},
}};

static_assert(InEnumOrder(Emulations, &EmulationRow::first),
              "one emulation per system, in the order of ControlSystemType");

} // namespace

TrendEmulation TrendEmulationFor(ControlSystemType system)
{
    // at() throws std::out_of_range for a value beyond the table instead of reading past it.
    return Emulations.at(static_cast<std::size_t>(system)).second;
}

void CallTrendEmulation(ControlSystemType system, TrendRunState& s, const TrendAlgorithm& algorithm)
{
    TrendEmulationFor(system)(s, algorithm);
}

} // namespace morvex
