#pragma once
// The optimisation of one grid point of one case: the system's own model run with the standard
// equation, ITAE, the 15 % MV overshoot limit, no PV limit and no range penalties, searched by
// the own Nelder-Mead with its default tolerance and iteration limit.
#include "dbgen/Tuning.h"
#include "database/given/StatedLoaders.h"
#include "model/ModelRunInputs.h"
#include "model/SearchLimits.h"
#include "model/SimulationSetup.h"
#include "model/SimulationState.h"

#include <functional>

namespace morvex::dbgen {

// The lag of every generated run, in minutes: long enough that the model run's 0.01-minute floor
// on Kc, Ti and Td touches no constant the tables hold.
inline constexpr double kLag = 100;

class PointSearch {
public:
    // `state` is the caller's, reused by every run of this point.
    PointSearch(const given::StatedLoader& loader, double thetaTau, double tsTau, SimulationState& state);

    // One model run of the tuning.
    PointResult Run(const Tuning& tuning);

    // The best trial of a search from `start` over the constants that `held` leaves free. A
    // start coordinate of 0 stays at the floor, so only the coordinates the case uses may be
    // (and must be) non-zero.
    PointResult Search(const Tuning& start, const Held& held = {});

    // The same, with `extra` of each trial's tuning added to its penalty.
    PointResult Search(const Tuning& start, const Held& held, const std::function<double(const Tuning&)>& extra);

private:
    PointResult Result(const BestTuning& best) const;

    ModelRunInputs inputs_;
    SimulationSetup setup_;
    SearchLimits limits_;
    SimulationState& state_;
};

} // namespace morvex::dbgen
