// The search that runs an iteration's possible trials at once must be the one-at-a-time search
// to the last bit: the same trials shown in the same order, the same count of runs, iterations
// and best trial, whatever the runs it started and dropped.
#include "engine/NelderMeadSearch.h"
#include "engine/SearchSetUp.h"
#include "model/ArithmeticFault.h"
#include "model/ModelRun.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace morvex {
namespace {

// One search to run both ways: the process, controller and criterion, the process constants, the
// starting Kc, Ti and Td, the iteration limit, and the iteration at which the hook stops the
// search.
struct LaneCase {
    const char* name;
    ProcessType process;
    ControlSystemType system;
    ControllerForm form;
    DisturbanceType disturbance;
    TuningCriterion criterion;
    double Kp, tau, theta, ts;
    SearchStart start;
    double maxIterations;
    int stopAfter; // 0: never stopped
};

constexpr ControllerForm IdealPID{AlgorithmType::NonInteractive, ActionBasis::OnError, ActionBasis::OnPV,
                                  ActionsIncluded::PID};
constexpr ControllerForm SeriesPI{AlgorithmType::Interactive, ActionBasis::OnPV, ActionBasis::OnPV,
                                  ActionsIncluded::PI};
constexpr ControllerForm ParallelPID{AlgorithmType::Parallel, ActionBasis::OnError, ActionBasis::OnError,
                                     ActionsIncluded::PID};
constexpr ControllerForm IdealP{AlgorithmType::NonInteractive, ActionBasis::OnError, ActionBasis::OnPV,
                                ActionsIncluded::Ponly};
constexpr ControllerForm IdealI{AlgorithmType::NonInteractive, ActionBasis::OnError, ActionBasis::OnPV,
                                ActionsIncluded::Ionly};

constexpr auto SelfReg = ProcessType::SelfRegulating;
constexpr auto SP = DisturbanceType::ChangeSP;
constexpr auto Load = DisturbanceType::ChangeLoad;

// Covers each controller form, both disturbance kinds, an integrating process, an iteration limit
// of 1, a search stopped by the hook, and a start whose trial the run raises, so that asked and
// shown trials differ.
const LaneCase LaneCases[] = {
    {"worked example", SelfReg, ControlSystemType::Standard, IdealPID, SP, TuningCriterion::ITAE, 1, 10, 2.5, 8,
     {1, 10, 1}, 500, 0},
    {"series PI on a load change", SelfReg, ControlSystemType::Standard, SeriesPI, Load, TuningCriterion::IAE, 1, 1,
     1, 0.6, {1, 1, 0.2}, 500, 0},
    {"parallel PID, integrating", ProcessType::Integrating, ControlSystemType::Standard, ParallelPID, SP,
     TuningCriterion::ISE, 0.1, 0, 1, 6, {11.149, 2.489, 0.3988}, 500, 0},
    {"another system's step", SelfReg, ControlSystemType::ABB800xA, IdealPID, SP, TuningCriterion::ITSE, 2, 5, 1, 3,
     {0.5, 4, 0.5}, 40, 0},
    {"proportional only", SelfReg, ControlSystemType::Foxboro, IdealP, Load, TuningCriterion::IAE, 1, 3, 1, 1,
     {1, 3, 0.5}, 60, 0},
    {"integral only", SelfReg, ControlSystemType::Standard, IdealI, SP, TuningCriterion::ITAE, 1, 2, 0.5, 1,
     {1, 2, 0.3}, 80, 0},
    {"a start the run raises", SelfReg, ControlSystemType::Standard, IdealPID, SP, TuningCriterion::ITAE, 1, 4, 1, 2,
     {2, 5, 0}, 500, 0},
    {"a limit of one iteration", SelfReg, ControlSystemType::Standard, IdealPID, SP, TuningCriterion::ITAE, 1, 10,
     2.5, 8, {1, 10, 1}, 1, 0},
    {"stopped mid-search", SelfReg, ControlSystemType::Standard, IdealPID, SP, TuningCriterion::ITAE, 1, 10, 2.5, 8,
     {1, 10, 1}, 500, 17},
};

// A trial as the search showed it, with its raised Kc, Ti and Td and what its run gave.
using ShownTrial = std::array<double, 6>;

// asked is filled only by OneAtATime, and highestLane only by OnLanes.
struct SearchRecord {
    SearchOutcome outcome;
    BestTuning best;
    std::vector<ShownTrial> shown;
    std::vector<ShownTrial> asked; // Kc, Ti and Td before the run raised them
    int highestLane = 0;
};

// Compares bit patterns, so a different sign of zero or a last-bit difference counts as a
// mismatch, which the tolerance of EXPECT_DOUBLE_EQ would hide.
bool SameBits(const std::vector<ShownTrial>& a, const std::vector<ShownTrial>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (std::bit_cast<std::uint64_t>(a[i][k]) != std::bit_cast<std::uint64_t>(b[i][k]))
                return false;
    return true;
}

// asked is left out because OnLanes does not record it.
void ExpectSameSearch(const SearchRecord& lanes, const SearchRecord& alone)
{
    EXPECT_EQ(lanes.outcome.IterationCount, alone.outcome.IterationCount);
    EXPECT_EQ(lanes.outcome.ModelRuns, alone.outcome.ModelRuns);
    EXPECT_EQ(lanes.outcome.Converged, alone.outcome.Converged);
    EXPECT_EQ(lanes.outcome.Stopped, alone.outcome.Stopped);
    EXPECT_EQ(lanes.outcome.IterationLimitReached, alone.outcome.IterationLimitReached);
    // The best tunings are wrapped as one-trial lists so that SameBits can compare them.
    EXPECT_TRUE(SameBits({{lanes.best.BestKc, lanes.best.BestTi, lanes.best.BestTd, lanes.best.BestPenalty,
                           lanes.best.BestMVovershoot, lanes.best.BestPVovershoot}},
                         {{alone.best.BestKc, alone.best.BestTi, alone.best.BestTd, alone.best.BestPenalty,
                           alone.best.BestMVovershoot, alone.best.BestPVovershoot}}));
    EXPECT_TRUE(SameBits(lanes.shown, alone.shown));
}

// What a search reads and writes. A search on a thread of its own shares it, so that one left
// behind at a time limit still has it after the test has ended.
class LaneSearcher {
public:
    // Sets the simulation from the case with fixed filter and derivative settings, then clears the
    // inputs and fills them with fixed overshoot limits, settling percentage and DiffGain, so both
    // ways of searching one case see identical inputs.
    void SetUpCase(const LaneCase& c)
    {
        PrepareSimulationSetup({.process = c.process, .Tau = c.tau, .Theta = c.theta, .Ts = c.ts, .A = 0.1,
                                .VD = 2, .KD = 10, .Tdf = 10},
                               setup);
        inputs = {};
        inputs.settings.process = c.process;
        inputs.settings.system = c.system;
        inputs.settings.controller = c.form;
        inputs.settings.disturbance = c.disturbance;
        inputs.settings.criterion = c.criterion;
        inputs.Kp = c.Kp;
        inputs.MVovershootMax = 15;
        inputs.PVovershootMax = 100;
        inputs.SettlingPercentage = 98;
        inputs.DiffGain = 5;
        testCase = c;
    }

    // Counted, not asserted: the hook may run on a thread that outlives the test.
    IterationHook StopAfter(int stopAfter)
    {
        // Captures this, which the fixture's shared_ptr keeps alive for a search on its own
        // thread. It returns true to stop the search once the count reaches stopAfter, and never
        // when stopAfter is 0.
        return [this, stopAfter](const IterationProgress& progress) {
            // A nonzero count means a lane's run is still inside ModelRun while the search reports
            // an iteration; TearDown expects none.
            if (running.load() != 0)
                ++iterationsWithARunUnderWay;
            return stopAfter > 0 && progress.IterationCount >= stopAfter;
        };
    }

    // `refuse` names runs that throw as a diverging run's arithmetic would.
    SearchRecord OneAtATime(const std::function<bool(const ShownTrial&)>& refuse = {})
    {
        SearchRecord record;
        SimulationState state(setup.DeadtimeBufferLength);
        // The search hands Kc, Ti and Td by reference and ModelRun may raise them, so asked takes
        // them before the run and shown after it.
        const ModelRunCall modelRun = [&](double& kc, double& ti, double& td, double& penalty, double& mv,
                                          double& pv) {
            record.asked.push_back({kc, ti, td});
            // The trial is already in asked, so a refused run still counts among the trials asked.
            if (refuse && refuse({kc, ti, td}))
                throw ArithmeticFault("refused");
            const ModelRunResult run = ModelRun(inputs, setup, limits, kc, ti, td, state);
            penalty = run.PenaltyTrial;
            mv = run.MVovershootTrial;
            pv = run.PVovershootTrial;
            record.shown.push_back({kc, ti, td, penalty, mv, pv});
        };
        record.outcome = NelderMeadSearch(testCase.start, {7, testCase.maxIterations}, modelRun,
                                          StopAfter(testCase.stopAfter), record.best);
        return record;
    }

    // Runs the same search through a LaneModelRun of `lanes` lanes; startLane gives each lane its
    // thread and may throw when it has none.
    SearchRecord OnLanes(int lanes, const std::function<bool(const ShownTrial&)>& refuse = {},
                         const LaneStarter& startLane = StartLaneThread)
    {
        SearchRecord record;
        std::atomic<int> highestLane{0};
        // One SimulationState per lane, since runs on different lanes may be under way at once.
        std::vector<SimulationState> states(static_cast<std::size_t>(lanes),
                                            SimulationState(setup.DeadtimeBufferLength));
        const LaneModelRun modelRun{
            lanes,
            [&](int lane, double& kc, double& ti, double& td) {
                // The Done guard takes running back down even when the run throws.
                ++running;
                struct Done {
                    std::atomic<int>& running;
                    ~Done() { --running; }
                } done{running};
                // Raises highestLane to the largest lane seen. A failed compare_exchange_weak
                // reloads highest, and the loop ends once this thread or another has stored a lane
                // at least as high.
                int highest = highestLane.load();
                while (highest < lane && !highestLane.compare_exchange_weak(highest, lane))
                    continue;
                if (refuse && refuse({kc, ti, td}))
                    throw ArithmeticFault("refused");
                return ModelRun(inputs, setup, limits, kc, ti, td, states.at(static_cast<std::size_t>(lane)));
            },
            [&](double kc, double ti, double td, const ModelRunResult& run) {
                record.shown.push_back(
                    {kc, ti, td, run.PenaltyTrial, run.MVovershootTrial, run.PVovershootTrial});
            },
            startLane};
        record.outcome = NelderMeadSearch(testCase.start, {7, testCase.maxIterations}, modelRun,
                                          StopAfter(testCase.stopAfter), record.best);
        record.highestLane = highestLane.load();
        return record;
    }

    // Read by TearDown after each test.
    std::atomic<int> iterationsWithARunUnderWay{0};

private:
    SimulationSetup setup;
    ModelRunInputs inputs;
    const SearchLimits limits{};
    LaneCase testCase{};
    // How many lane runs are inside ModelRun at this moment.
    std::atomic<int> running{0};
};

class LaneSearch : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(searcher->iterationsWithARunUnderWay.load(), 0)
            << "a run under way while the window has the iteration";
    }

    // Shared so that a search left on its own thread after a time limit keeps its searcher.
    const std::shared_ptr<LaneSearcher> searcher = std::make_shared<LaneSearcher>();
};

TEST_F(LaneSearch, EveryCaseMatchesTheOneAtATimeSearchToTheBit)
{
    for (const LaneCase& c : LaneCases) {
        SCOPED_TRACE(c.name);
        searcher->SetUpCase(c);
        const SearchRecord alone = searcher->OneAtATime();
        // A baseline with no runs would make the matches below empty.
        ASSERT_GT(alone.outcome.ModelRuns, 0);
        // Each lane count from 1 to 4 must match the baseline.
        for (int lanes : {1, 2, 3, 4}) {
            SCOPED_TRACE(lanes);
            ExpectSameSearch(searcher->OnLanes(lanes), alone);
        }
    }
}

// Kc, Ti and Td as bit patterns, a set key that keeps apart values which compare equal as doubles,
// such as 0 and -0.
std::array<std::uint64_t, 3> BitsOf(const ShownTrial& t)
{
    return {std::bit_cast<std::uint64_t>(t[0]), std::bit_cast<std::uint64_t>(t[1]), std::bit_cast<std::uint64_t>(t[2])};
}

TEST_F(LaneSearch, OnlyTheFaultsOfRunsTheSearchMakesAreThrown)
{
    searcher->SetUpCase(LaneCases[0]);
    const SearchRecord alone = searcher->OneAtATime();
    std::set<std::array<std::uint64_t, 3>> made;
    // The trials the one-at-a-time search asked for, taken before any raise.
    for (const ShownTrial& t : alone.asked)
        made.insert(BitsOf(t));

    // Every run started ahead and dropped fails; the search never sees it.
    const auto notMade = [&](const ShownTrial& t) { return !made.contains(BitsOf(t)); };
    // Refusing every other trial makes each run that was started ahead and then dropped throw; the
    // match shows those faults never reach the search.
    ExpectSameSearch(searcher->OnLanes(3, notMade), alone);

    // A run the search makes fails at the same trial either way.
    const ShownTrial fatal = alone.asked[alone.asked.size() / 2];
    // The trial halfway through the asked list, which both searches reach.
    const auto isFatal = [&](const ShownTrial& t) { return BitsOf(t) == BitsOf(fatal); };
    EXPECT_THROW(searcher->OneAtATime(isFatal), ArithmeticFault);
    // Both searches must throw the ArithmeticFault.
    EXPECT_THROW(searcher->OnLanes(3, isFatal), ArithmeticFault);
}

// The system has a thread for the first `working` lanes and none for any lane after them.
LaneStarter StartingOnly(int working)
{
    // started counts the lanes this starter has already given a thread. Once it equals working,
    // the next start throws resource_unavailable_try_again, as a system out of threads would. Each
    // call to StartingOnly begins a fresh count.
    return [working, started = 0](std::function<void(std::stop_token)> work) mutable {
        if (started == working)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "no thread for another lane");
        ++started;
        return StartLaneThread(std::move(work));
    };
}

// Runs `search` on a thread of its own, so that a search that never ends fails the test instead
// of holding up the whole run; such a thread is left behind, with only what `search` holds.
std::optional<SearchRecord> EndedWithin(std::chrono::seconds limit, std::function<SearchRecord()> search)
{
    // The task is shared with the detached thread, so it outlives this function when the wait
    // times out; get rethrows anything the search threw.
    auto task = std::make_shared<std::packaged_task<SearchRecord()>>(std::move(search));
    std::future<SearchRecord> record = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (record.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return record.get();
}

TEST_F(LaneSearch, LanesWithoutAThreadLeaveTheSearchToTheOthers)
{
    searcher->SetUpCase(LaneCases[0]);
    const SearchRecord alone = searcher->OneAtATime();
    // {2, 0} and {3, 0} give no lane a thread at all, and the others give threads to some lanes
    // but not all.
    const struct {
        int lanes;
        int working;
    } starts[] = {{2, 0}, {3, 0}, {3, 1}, {4, 2}};
    for (const auto& start : starts) {
        SCOPED_TRACE(::testing::Message() << start.lanes << " lanes, threads for " << start.working);
        const std::optional<SearchRecord> lanes
            = EndedWithin(std::chrono::seconds(60), [searcher = searcher, start] {
                  return searcher->OnLanes(start.lanes, {}, StartingOnly(start.working));
              });
        ASSERT_TRUE(lanes) << "the search never ended";
        ExpectSameSearch(*lanes, alone);
        // With working 0, no run may be on a lane above 0.
        EXPECT_LE(lanes->highestLane, start.working) << "a run on a lane that has no thread";
    }
}

} // namespace
} // namespace morvex
