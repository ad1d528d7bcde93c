#pragma once
// The own method's search: a Nelder-Mead simplex in Kc, Ti and Td that minimises the penalty of
// one closed-loop model run per trial.
#include "engine/TrialLanes.h"
#include "engine/TuningResult.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"

#include <functional>

namespace morvex {

// One model run. Kc (gain), Ti and Td (minutes) go in; the run raises each that is 0 or less to
// 0.01 in place, and writes the trial's penalty and its raw MV and PV overshoots.
using ModelRunCall = std::function<void(double& kc, double& ti, double& td, double& penalty,
                                        double& mvOvershoot, double& pvOvershoot)>;

struct IterationProgress {
    int IterationCount = 0;
    double PenaltySpread = 0; // relative spread of the simplex's penalties
    bool Converged = false;
};

// Called once per iteration after its convergence test: the window shows the progress there and
// yields to the user. Returns true when the search is to stop.
using IterationHook = std::function<bool(const IterationProgress&)>;

struct SearchStart {
    double Kc = 0;
    double Ti = 0;
    double Td = 0;
};

struct SearchSettings {
    double ToleranceRequired = 7; // the penalties must agree to a relative spread of 10^-t
    double MaxIterations = 500;   // the box's value; at least one iteration is always made
};

struct SearchOutcome {
    int IterationCount = 0;
    bool Converged = false;
    bool Stopped = false;
    bool IterationLimitReached = false; // the count reached the limit; only set without a stop
    int ModelRuns = 0;
};

// Searches from `start`. `best` is set from the first trial and then takes every trial whose
// penalty is strictly lower; it holds the result at the end. Throws ArithmeticFault when a
// value stops being finite.
SearchOutcome NelderMeadSearch(const SearchStart& start, const SearchSettings& settings,
                               const ModelRunCall& modelRun, const IterationHook& onIteration,
                               BestTuning& best);

// A model run that goes on several lanes at once, for the search that runs the trials an
// iteration may need at the same time. The search's result, its iterations, its count of runs
// and the trials it shows are those of the search above to the last bit: it shows and counts
// only the runs that search would make, in its order.
struct LaneModelRun {
    int Lanes = 1; // 1 runs every trial on the calling thread, one after another
    LaneRunCall run;
    // Called on the search's thread for each trial it makes, before the trial is offered.
    std::function<void(double kc, double ti, double td, const ModelRunResult& run)> shown;
    // Starts each worker lane's thread; the search goes on with the lanes that started.
    LaneStarter startLane = StartLaneThread;
};

// As above, with no run under way while `onIteration` is called.
SearchOutcome NelderMeadSearch(const SearchStart& start, const SearchSettings& settings, const LaneModelRun& modelRun,
                               const IterationHook& onIteration, BestTuning& best);

// The overshoots in percent of the best trial, over the final value that the best trial's own
// gain settles at: 1 - 1/(1 + Kp Kc) for P only on a self-regulating process, 1 otherwise.
EstimatedOvershoots OvershootsOfBest(const BestTuning& best, const TuningSettings& settings, double kp);

} // namespace morvex
