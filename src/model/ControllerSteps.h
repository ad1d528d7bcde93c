#pragma once
// One controller step per control system: at every scan it computes the control error, adds to
// the running sums and leaves the controller output in the state. A combination of settings
// for which a system has no equation of its own runs the standard system's equation, so that no
// output carries over from an earlier scan or run.
#include "model/ControllerParameters.h"
#include "model/ControllerState.h"
#include "model/Settings.h"

namespace morvex {

using ControllerStep = void (*)(const ControllerParameters&, ControllerState&);

void StandardControllerStep(const ControllerParameters& p, ControllerState& s);
// ABB MOD300 and Honeywell TDC2000.
void SeriesLeadLagControllerStep(const ControllerParameters& p, ControllerState& s);
// Emerson and Honeywell HPM.
void FilteredDerivativeControllerStep(const ControllerParameters& p, ControllerState& s);
void EurothermControllerStep(const ControllerParameters& p, ControllerState& s);
void YokogawaControllerStep(const ControllerParameters& p, ControllerState& s);
void ABB800xAControllerStep(const ControllerParameters& p, ControllerState& s);
void FoxboroControllerStep(const ControllerParameters& p, ControllerState& s);
void ContronicControllerStep(const ControllerParameters& p, ControllerState& s);
void MelodyControllerStep(const ControllerParameters& p, ControllerState& s);
void SiemensControllerStep(const ControllerParameters& p, ControllerState& s);
void ValmetControllerStep(const ControllerParameters& p, ControllerState& s);

// The least Td (minutes) at which the system's derivative lag follows its input without
// overshoot, 0 where no lag of the system depends on Td alone. The Eurotherm lag diverges below
// half of it, so a search started there sees nothing but diverging trials.
double LeastFollowingTd(ControlSystemType system, ActionsIncluded actions, double scanInterval);

// The step of a control system, chosen once per run.
ControllerStep ControllerStepFor(ControlSystemType system);

} // namespace morvex
