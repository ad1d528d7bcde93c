#pragma once
// Which loader serves a request, by the check marks of the actions, the algorithm type, the
// disturbance and the action bases.
#include "database/Loaders.h"
#include "model/Settings.h"

#include <optional>

namespace morvex {

// Empty for a combination that the request refuses before any estimate: P only with proportional
// action on PV for a set-point change.
std::optional<Loader> ChooseSelfRegulatingLoader(const ControllerForm& controller,
                                                 DisturbanceType disturbance);

// Empty also for I only, which the own method refuses on an integrating process.
std::optional<Loader> ChooseIntegratingLoader(const ControllerForm& controller,
                                              DisturbanceType disturbance);

} // namespace morvex
