#pragma once
// Model runs of a search started ahead of need on worker threads, so that the trials one
// iteration may need run at the same time instead of one after another. The search still takes
// each result in its own order; a run it never takes is dropped as if it had never been made.
#include "model/ModelRun.h"

#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

namespace morvex {

struct TrialInput {
    double Kc = 0;
    double Ti = 0;
    double Td = 0;
};

// One model run on `lane`'s own model-run state; lanes run at the same time, each on one thread.
using LaneRunCall = std::function<ModelRunResult(int lane, double& kc, double& ti, double& td)>;

// Starts the thread of one worker lane, which runs `work` until its stop is requested. Throws
// std::system_error when the system cannot start another thread.
using LaneStarter = std::function<std::jthread(std::function<void(std::stop_token)> work)>;
std::jthread StartLaneThread(std::function<void(std::stop_token)> work);

class TrialLanes {
public:
    static constexpr int MaxBatch = 4;

    // Lane 0 is the calling thread's; each further lane gets a worker thread that lives as long
    // as this object. A lane whose thread cannot start is left out with those after it, down to
    // lane 0 alone.
    TrialLanes(int lanes, LaneRunCall run, const LaneStarter& startLane = StartLaneThread);
    ~TrialLanes();
    TrialLanes(const TrialLanes&) = delete;
    TrialLanes& operator=(const TrialLanes&) = delete;

    // Starts the runs of `inputs` on the workers, all but the first, which the caller takes
    // next and runs itself. Drops the runs of the previous batch that were not taken.
    void Ahead(std::span<const TrialInput> inputs);

    // The run of one trial, in the caller's order: the batch's run of the very same Kc, Ti and Td
    // where there is one not yet taken, else a run made here on lane 0. Kc, Ti and Td are raised
    // as the run raised them; a fault of the run is thrown here.
    ModelRunResult Take(double& kc, double& ti, double& td);

    // Drops the runs not taken and waits for those under way, so that nothing runs until the
    // next batch.
    void Settle();

private:
    enum State : int { Open, Claimed, Done, Dropped };

    struct Entry {
        TrialInput input;
        TrialInput raised;
        ModelRunResult result;
        std::exception_ptr fault;
        bool taken = false;
        std::atomic<int> state{Dropped};
    };

    void Work(const std::stop_token& stop, int lane);
    void WakeWorkers();
    void RunEntry(Entry& entry, int lane);
    void WaitDone(const Entry& entry) const;

    LaneRunCall run_;
    std::array<Entry, MaxBatch> batch_;
    int batchSize_ = 0;
    std::atomic<unsigned> generation_{0};
    std::vector<std::jthread> workers_; // last, so that its threads are joined before the rest goes
};

// How many lanes a search uses: up to three, so that an iteration's reflection, expansion and
// contraction run at once, but no more than the machine has cores; one means no worker at all.
int SearchLanes();

} // namespace morvex
