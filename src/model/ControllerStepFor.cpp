#include "model/ControllerSteps.h"

#include <array>

namespace morvex {

namespace {

// In the order of ControlSystemType. Honeywell AM computes the standard equations (its one
// missing form, the parallel type, runs the standard one too); ABB MOD300 and Honeywell TDC2000
// share one step, as do Emerson and Honeywell HPM.
constexpr std::array<ControllerStep, 14> StepOfSystem = {
    &StandardControllerStep,          // Standard
    &SeriesLeadLagControllerStep,     // ABBMOD300
    &ABB800xAControllerStep,          // ABB800xA
    &FilteredDerivativeControllerStep, // Emerson
    &EurothermControllerStep,         // Eurotherm
    &FoxboroControllerStep,           // Foxboro
    &ContronicControllerStep,         // Contronic
    &MelodyControllerStep,            // Melody
    &SeriesLeadLagControllerStep,     // HoneywellTDC2000
    &StandardControllerStep,          // HoneywellAM
    &FilteredDerivativeControllerStep, // HoneywellHPM
    &SiemensControllerStep,           // Siemens
    &ValmetControllerStep,            // Valmet
    &YokogawaControllerStep,          // Yokogawa
};

} // namespace

ControllerStep ControllerStepFor(ControlSystemType system)
{
    return StepOfSystem.at(static_cast<std::size_t>(system));
}

} // namespace morvex
