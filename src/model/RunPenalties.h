#pragma once
// The penalties charged after the scans of a model run: 1000000 per unit beyond a limit, every
// test strict, added in a fixed order.
#include "model/SearchLimits.h"
#include "model/Settings.h"

namespace morvex {

inline constexpr double PenaltyPerUnit = 1000000;

// A self-regulating loop is held to the MV limit and, after a set-point change, to the PV limit;
// an integrating loop only to the PV limit after a set-point change and only to the MV limit
// after a load change.
void AddOvershootPenalties(double& penalty, ProcessType process, DisturbanceType disturbance,
                           double MVovershoot, double PVovershoot, double MVovershootLimit,
                           double PVovershootLimit);

// Constants outside the search range, by the actions included; for PID also Td above 0.95*Ti.
void AddRangePenalties(double& penalty, ActionsIncluded actions, double Kc, double Ti, double Td,
                       const SearchLimits& limits);

} // namespace morvex
