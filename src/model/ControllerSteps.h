#pragma once
// One controller step per control system: at every scan it computes the control error, adds to
// the running sums and leaves the controller output in the state. A combination of settings
// for which a system has no equation of its own runs the standard system's equation, so that no
// output carries over from an earlier scan or run. The steps are defined inline so that a model
// run, which picks its step once, runs it inside its scan loop without a call.
#include "model/ABB800xAControllerStep.h"
#include "model/ContronicControllerStep.h"
#include "model/EurothermControllerStep.h"
#include "model/FilteredDerivativeControllerStep.h" // Emerson and Honeywell HPM
#include "model/FoxboroControllerStep.h"
#include "model/MelodyControllerStep.h"
#include "model/SeriesLeadLagControllerStep.h" // ABB MOD300 and Honeywell TDC2000
#include "model/Settings.h"
#include "model/SiemensControllerStep.h"
#include "model/StandardControllerStep.h"
#include "model/ValmetControllerStep.h"
#include "model/YokogawaControllerStep.h"

#include <array>
#include <cstddef>

namespace morvex {

using ControllerStep = void (*)(const ControllerParameters&, ControllerState&);

// In the order of ControlSystemType. Honeywell AM computes the standard equations (its one
// missing form, the parallel type, runs the standard one too); ABB MOD300 and Honeywell TDC2000
// share one step, as do Emerson and Honeywell HPM.
inline constexpr std::array<ControllerStep, 14> StepOfSystem = {
    &StandardControllerStep,           // Standard
    &SeriesLeadLagControllerStep,      // ABBMOD300
    &ABB800xAControllerStep,           // ABB800xA
    &FilteredDerivativeControllerStep, // Emerson
    &EurothermControllerStep,          // Eurotherm
    &FoxboroControllerStep,            // Foxboro
    &ContronicControllerStep,          // Contronic
    &MelodyControllerStep,             // Melody
    &SeriesLeadLagControllerStep,      // HoneywellTDC2000
    &StandardControllerStep,           // HoneywellAM
    &FilteredDerivativeControllerStep, // HoneywellHPM
    &SiemensControllerStep,            // Siemens
    &ValmetControllerStep,             // Valmet
    &YokogawaControllerStep,           // Yokogawa
};

// The least Td (minutes) at which the system's derivative lag follows its input without
// overshoot, 0 where no lag of the system depends on Td alone. The Eurotherm lag diverges below
// half of it, so a search started there sees nothing but diverging trials.
inline double LeastFollowingTd(ControlSystemType system, ActionsIncluded actions, double scanInterval)
{
    if (system != ControlSystemType::Eurotherm || actions != ActionsIncluded::PID)
        return 0;
    return scanInterval / 60; // a lag weight ts/(60*Td) of 1
}

// The step of a control system.
inline ControllerStep ControllerStepFor(ControlSystemType system)
{
    return StepOfSystem.at(static_cast<std::size_t>(system));
}

} // namespace morvex
