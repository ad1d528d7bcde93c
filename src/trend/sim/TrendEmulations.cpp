#include "trend/sim/ControlSystemEmulations.h"

#include <array>
#include <utility>

namespace morvex {

namespace {

using enum ControlSystemType;

// In the order the plot tests the System items, which is the order of ControlSystemType.
constexpr std::array<std::pair<ControlSystemType, TrendEmulation>, 14> Emulations{{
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

constexpr bool IndexedBySystem()
{
    for (std::size_t i = 0; i < Emulations.size(); ++i) {
        if (static_cast<std::size_t>(Emulations[i].first) != i)
            return false;
    }
    return true;
}
static_assert(IndexedBySystem(), "one emulation per system, in the order of ControlSystemType");

} // namespace

TrendEmulation TrendEmulationFor(ControlSystemType system)
{
    return Emulations.at(static_cast<std::size_t>(system)).second;
}

void CallTrendEmulation(ControlSystemType system, TrendRunState& s, const TrendAlgorithm& algorithm)
{
    TrendEmulationFor(system)(s, algorithm);
}

} // namespace morvex
