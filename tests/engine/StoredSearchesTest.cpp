// The own method's searches over real model runs as they ran before the loop was made faster:
// the same iterations, the same number of runs and the same best trial to the last bit.
#include "engine/NelderMeadSearch.h"
#include "engine/SearchSetUp.h"
#include "model/ModelRun.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

// One stored search: the model, where it starts, and the iteration count, run count and best trial
// it must end with.
struct StoredSearch {
    const char* name;
    ProcessType process;
    double Kp, tau, theta, ts;
    SearchStart start;
    int iterations, modelRuns;
    BestTuning best;
};

// Hexadecimal literals hold exact doubles, so EXPECT_EQ below compares bit for bit.
const StoredSearch StoredSearches[] = {
    {"worked example", ProcessType::SelfRegulating, 1, 10, 2.5, 8, {1, 10, 1}, 401, 741,
     {0x1.83215927f84bap+1, 0x1.1c57113e49ef4p+3, 0x1.1de2f69db830ep+0, 0x1.a379bcd46c048p-3,
      0x1.266666473122ap+0, 0x1.0000000000006p+0}},
    {"dead time equals lag", ProcessType::SelfRegulating, 1, 1, 1, 0.6, {1, 1, 0.2}, 105, 185,
     {0x1.1449a70978dd5p+0, 0x1.3cdb8ee2adae2p+0, 0x1.0e67dd03bcb08p-2, 0x1.178933027cb15p-1,
      0x1.2666661dcff21p+0, 0x1.0044278d8f392p+0}},
    {"integrating", ProcessType::Integrating, 0.1, 0, 1, 6, {11.149, 2.489, 0.3988}, 79, 143,
     {0x1.6b8d12468e87p+3, 0x1.3801d26424005p+1, 0x1.910e00f6a65cdp-2, 0x1.7381ff3eb3bd3p-1,
      0x1.1e243ff2ac929p-1, 0x1.08eea299787a7p+0}},
};

TEST(StoredSearches, EachSearchEndsAtItsStoredBestTrial)
{
    for (const StoredSearch& c : StoredSearches) {
        SCOPED_TRACE(c.name);
        SimulationSetup setup;
        // These coefficients are shared by every row; only process, lag, deadtime and scan time
        // change.
        PrepareSimulationSetup({.process = c.process, .Tau = c.tau, .Theta = c.theta, .Ts = c.ts, .A = 0.1,
                                .VD = 2, .KD = 10, .Tdf = 10},
                               setup);
        TuningSettings settings;
        settings.process = c.process;
        const ModelRunInputs inputs{.settings = settings, .Kp = c.Kp, .MVovershootMax = 15,
                                    .PVovershootMax = 100, .SettlingPercentage = 98, .DiffGain = 5};
        const SearchLimits limits{};
        // One SimulationState, sized by the deadtime buffer, is reused by every model run of a
        // search.
        SimulationState state(setup.DeadtimeBufferLength);
        // Adapts ModelRun to the search's callback, which passes the trial by reference and reads
        // back the penalty and the MV and PV overshoots.
        const ModelRunCall modelRun = [&](double& kc, double& ti, double& td, double& penalty, double& mv,
                                          double& pv) {
            const ModelRunResult run = ModelRun(inputs, setup, limits, kc, ti, td, state);
            penalty = run.PenaltyTrial;
            mv = run.MVovershootTrial;
            pv = run.PVovershootTrial;
        };
        BestTuning best;
        const SearchOutcome outcome =
            NelderMeadSearch(c.start, {7, 500}, modelRun, [](const IterationProgress&) { return false; }, best);
        EXPECT_EQ(outcome.IterationCount, c.iterations);
        EXPECT_EQ(outcome.ModelRuns, c.modelRuns);
        EXPECT_EQ(best.BestKc, c.best.BestKc);
        EXPECT_EQ(best.BestTi, c.best.BestTi);
        EXPECT_EQ(best.BestTd, c.best.BestTd);
        EXPECT_EQ(best.BestPenalty, c.best.BestPenalty);
        EXPECT_EQ(best.BestMVovershoot, c.best.BestMVovershoot);
        EXPECT_EQ(best.BestPVovershoot, c.best.BestPVovershoot);
    }
}

} // namespace
} // namespace morvex
