/*
 * Wraps the system's model run and Nelder-Mead search for one grid point, with the lag fixed at
 * kLag minutes so that a table ratio times kLag gives minutes. The constructor builds the fixed
 * run inputs and the simulation setup once. Run and Search both convert ratios to minutes, call
 * ModelRun with the shared state, and go through Result, which converts back to ratios and reads
 * the overshoots.
 */
#include "dbgen/PointSearch.h"

#include "engine/NelderMeadSearch.h"
#include "engine/SearchSetUp.h"
#include "model/ModelRun.h"

namespace morvex::dbgen {
namespace {

constexpr double kNoPVLimit = 1e9; // the run penalises nothing of the PV's overshoot
constexpr double kSeriesFilterFactor = 0.1; // the start-up value of the derivative filter factor
constexpr double kFloor = 0.01;             // minutes or gain, what the run raises 0 or less to

ModelRunInputs InputsOf(const given::StatedLoader& loader)
{
    ModelRunInputs inputs;
    inputs.settings.process = ProcessType::SelfRegulating;
    inputs.settings.system = ControlSystemType::Standard;
    inputs.settings.controller = {loader.algorithm, loader.proportional, loader.derivative, loader.actions};
    inputs.settings.disturbance = loader.disturbance;
    inputs.settings.criterion = TuningCriterion::ITAE;
    // With a unit process gain, the searched Kc equals the Kc·Kp that the table stores.
    inputs.Kp = 1;
    inputs.MVovershootMax = kMVovershootLimit;
    inputs.PVovershootMax = kNoPVLimit;
    inputs.RangePenalties = false;
    return inputs;
}

} // namespace

PointSearch::PointSearch(const given::StatedLoader& loader, double thetaTau, double tsTau, SimulationState& state)
    : inputs_(InputsOf(loader)), state_(state)
{
    SetUpInputs in;
    in.process = ProcessType::SelfRegulating;
    in.disturbance = loader.disturbance;
    in.Tau = kLag;
    in.Theta = thetaTau * kLag;
    // Ratios become absolute times: θ/τ 0.5 gives Theta 50, and ts/τ 0.25 gives Ts 0.25·60·100 =
    // 1500.
    in.Ts = tsTau * 60 * kLag; // 0 is an analog controller: the set-up raises it to 0.6 τ seconds
    in.A = kSeriesFilterFactor;
    PrepareSimulationSetup(in, setup_);
}

PointResult PointSearch::Result(const BestTuning& best) const
{
    const double kc = best.BestKc;
    const double ti = best.BestTi;
    const double td = best.BestTd;
    const double penalty = best.BestPenalty;
    const EstimatedOvershoots overshoots = OvershootsOfBest(best, inputs_.settings, inputs_.Kp);
    // The last field is whether Td ended at or below the 0.01 floor.
    return {{kc, ti / kLag, td / kLag}, penalty, *overshoots.MV, *overshoots.PV, td <= kFloor};
}

PointResult PointSearch::Run(const Tuning& tuning)
{
    double kc = tuning.kc;
    double ti = tuning.ti * kLag;
    double td = tuning.td * kLag;
    const ModelRunResult r = ModelRun(inputs_, setup_, limits_, kc, ti, td, state_);
    // Packs the single run like a search result, so both paths share Result.
    return Result({kc, ti, td, r.PenaltyTrial, r.MVovershootTrial, r.PVovershootTrial});
}

PointResult PointSearch::Search(const Tuning& from, const Held& held)
{
    return Search(from, held, [](const Tuning&) { return 0.0; });
}

PointResult PointSearch::Search(const Tuning& from, const Held& held, const std::function<double(const Tuning&)>& extra)
{
    // A held coordinate is written back into every vertex the search tries, so the simplex
    // moves in the free ones only.
    const ModelRunCall modelRun = [&](double& kc, double& ti, double& td, double& penalty, double& mv,
                                      double& pv) {
        // A held Kc is a gain and is used as is; a held Ti or Td is a ratio and is scaled to
        // minutes to match the simplex's coordinates.
        kc = held.kc.value_or(kc);
        ti = held.ti ? *held.ti * kLag : ti;
        td = held.td ? *held.td * kLag : td;
        const ModelRunResult r = ModelRun(inputs_, setup_, limits_, kc, ti, td, state_);
        // extra sees the trial in ratios, as the tables hold them.
        penalty = r.PenaltyTrial + extra({kc, ti / kLag, td / kLag});
        mv = r.MVovershootTrial;
        pv = r.PVovershootTrial;
    };
    const Tuning start = held.Apply(from);
    BestTuning best;
    NelderMeadSearch({start.kc, start.ti * kLag, start.td * kLag}, SearchSettings{}, modelRun,
                     [](const IterationProgress&) { return false; }, best);
    return Result(best);
}

} // namespace morvex::dbgen
