#pragma once
// The contract of the trend window's controller emulations: one function per control system,
// called once before the first scan of a plot and once per scan. It reads the run state and the
// Algorithm check marks, and writes ControlError, ControllerOutput and its parts
// (PPart + IPart + DPart = ControllerOutput), keeping its sums and filters up to date itself.
// The loop, not the emulation, copies the "Last" fields after each call.
#include "model/Settings.h"
#include "trend/sim/TrendRunState.h"

namespace morvex {

// The check marks of the trend window's Algorithm menu, read at every call.
struct TrendAlgorithm {
    AlgorithmType type = AlgorithmType::NonInteractive;
    ActionBasis proportional = ActionBasis::OnPV;
    ActionBasis derivative = ActionBasis::OnPV;
    ActionsIncluded actions = ActionsIncluded::PID;
};

using TrendEmulation = void (*)(TrendRunState&, const TrendAlgorithm&);

void StandardController(TrendRunState& s, const TrendAlgorithm& algorithm);

// The emulation of a control system.
TrendEmulation TrendEmulationFor(ControlSystemType system);

void CallTrendEmulation(ControlSystemType system, TrendRunState& s, const TrendAlgorithm& algorithm);

} // namespace morvex
