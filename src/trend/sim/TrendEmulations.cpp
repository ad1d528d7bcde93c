#include "trend/sim/TrendControllerFrame.h"

#include <utility>

namespace morvex {

namespace {

// In the order the plot tests the System items.
constexpr std::pair<ControlSystemType, TrendEmulation> Emulations[] = {
    {ControlSystemType::Standard, &StandardController},
};

} // namespace

TrendEmulation TrendEmulationFor(ControlSystemType system)
{
    for (const auto& [type, emulation] : Emulations)
        if (type == system)
            return emulation;
    return nullptr;
}

void CallTrendEmulation(ControlSystemType system, TrendRunState& s, const TrendAlgorithm& algorithm)
{
    if (const TrendEmulation emulation = TrendEmulationFor(system)) {
        emulation(s, algorithm);
        return;
    }
    BeginTrendScan(s);
    HoldOutput(s);
}

} // namespace morvex
