#pragma once
// One closed-loop model run: the step response of the process model under the checked control
// system's controller for one trial of Kc, Ti and Td, scored by the checked criterion plus the
// clamp, overshoot and range penalties.
#include "model/ModelRunInputs.h"
#include "model/SearchLimits.h"
#include "model/SimulationSetup.h"
#include "model/SimulationState.h"

namespace morvex {

// The least penalty of a run whose values leave the range of a double (a diverging derivative
// lag); such runs score up to twice this, the earlier they diverge the more, so that the search
// steps away from them. A finite run keeps its own penalty, however large.
inline constexpr double InfeasiblePenalty = 1e300;

struct ModelRunResult {
    double PenaltyTrial = 0;
    double MVovershootTrial = 0; // largest u (set-point change) or -u (load change); x100 on an integrating load run
    double PVovershootTrial = 0; // largest PV
    double POnlyOffset = 0;      // steady offset of a P-only loop on a self-regulating process, else 0
};

// Kc, Ti and Td of 0 or less are raised to 0.01 and written back. Throws ArithmeticFault where
// the run divides by zero or would read outside the dead-time line.
ModelRunResult ModelRun(const ModelRunInputs& inputs, const SimulationSetup& setup, const SearchLimits& limits,
                        double& KcTrial, double& TiTrial, double& TdTrial, SimulationState& state);

} // namespace morvex
