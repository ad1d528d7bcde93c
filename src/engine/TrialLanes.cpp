#include "engine/TrialLanes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <system_error>

#if defined(__linux__)
#include <sched.h>
#endif

namespace morvex {
namespace {

// How often a thread checks for what it waits on before it sleeps until it comes. A worker spins
// a few hundred microseconds on today's cores: far longer than the gap between two iterations of a
// search, far shorter than anything a person notices. The caller spins about as long as one model
// run, the most it waits for a run started with its own.
constexpr int kWorkerSpins = 8192;
constexpr int kCallerSpins = 2048;

void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// Equal to the bit, so that a taken run had exactly the arguments the search asks for.
bool SameBits(const TrialInput& a, const TrialInput& b)
{
    return std::bit_cast<std::uint64_t>(a.Kc) == std::bit_cast<std::uint64_t>(b.Kc)
           && std::bit_cast<std::uint64_t>(a.Ti) == std::bit_cast<std::uint64_t>(b.Ti)
           && std::bit_cast<std::uint64_t>(a.Td) == std::bit_cast<std::uint64_t>(b.Td);
}

// Returns the value of `value` once it differs from `old`: spins for `spins` checks, then sleeps
// until a store that changes it is notified.
template <class T>
T AwaitChange(const std::atomic<T>& value, T old, int spins)
{
    T now = value.load(std::memory_order_acquire);
    for (int spin = 0; now == old && spin < spins; ++spin) {
        CpuRelax();
        now = value.load(std::memory_order_acquire);
    }
    while (now == old) {
        value.wait(old, std::memory_order_acquire);
        now = value.load(std::memory_order_acquire);
    }
    return now;
}

} // namespace

std::jthread StartLaneThread(std::function<void(std::stop_token)> work)
{
    return std::jthread(std::move(work));
}

TrialLanes::TrialLanes(int lanes, LaneRunCall run, const LaneStarter& startLane) : run_(std::move(run))
{
    workers_.reserve(static_cast<std::size_t>(std::max(lanes - 1, 0)));
    for (int lane = 1; lane < lanes; ++lane) {
        try {
            workers_.push_back(startLane([this, lane](std::stop_token stop) { Work(stop, lane); }));
        } catch (const std::system_error&) {
            // The system has no thread to spare: the lanes started take the batches, and with none
            // the caller runs every trial itself.
            break;
        }
    }
}

// Once settled no worker touches the batch again; the workers' threads are then stopped, which
// wakes them, and joined.
TrialLanes::~TrialLanes() { Settle(); }

void TrialLanes::Ahead(std::span<const TrialInput> inputs)
{
    Settle();
    batchSize_ = static_cast<int>(std::min<std::size_t>(inputs.size(), MaxBatch));
    for (int i = 0; i < batchSize_; ++i) {
        Entry& entry = batch_[i];
        entry.input = inputs[i];
        entry.fault = nullptr;
        entry.taken = false;
        entry.state.store(Open, std::memory_order_release);
    }
    if (!workers_.empty() && batchSize_ > 1)
        WakeWorkers();
}

void TrialLanes::WakeWorkers()
{
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
}

ModelRunResult TrialLanes::Take(double& kc, double& ti, double& td)
{
    const TrialInput wanted{kc, ti, td};
    for (int i = 0; i < batchSize_; ++i) {
        Entry& entry = batch_[i];
        if (entry.taken || !SameBits(entry.input, wanted))
            continue;
        entry.taken = true;
        int open = Open;
        if (entry.state.compare_exchange_strong(open, Claimed, std::memory_order_acq_rel))
            RunEntry(entry, 0);
        else
            WaitDone(entry);
        if (entry.fault)
            std::rethrow_exception(entry.fault);
        kc = entry.raised.Kc;
        ti = entry.raised.Ti;
        td = entry.raised.Td;
        return entry.result;
    }
    return run_(0, kc, ti, td);
}

void TrialLanes::Settle()
{
    for (int i = 0; i < batchSize_; ++i) {
        int open = Open;
        if (!batch_[i].state.compare_exchange_strong(open, Dropped, std::memory_order_acq_rel))
            WaitDone(batch_[i]);
    }
    batchSize_ = 0;
}

void TrialLanes::Work(const std::stop_token& stop, int lane)
{
    // A stop wakes the worker however long it has slept.
    const std::stop_callback wake(stop, [this] { WakeWorkers(); });
    unsigned seen = 0;
    for (;;) {
        seen = AwaitChange(generation_, seen, kWorkerSpins);
        if (stop.stop_requested())
            return;
        // The first run of a batch is the caller's own.
        for (int i = 1; i < MaxBatch; ++i) {
            int open = Open;
            if (batch_[i].state.compare_exchange_strong(open, Claimed, std::memory_order_acq_rel))
                RunEntry(batch_[i], lane);
        }
    }
}

void TrialLanes::RunEntry(Entry& entry, int lane)
{
    try {
        entry.raised = entry.input;
        entry.result = run_(lane, entry.raised.Kc, entry.raised.Ti, entry.raised.Td);
    } catch (...) {
        entry.fault = std::current_exception();
    }
    entry.state.store(Done, std::memory_order_release);
    entry.state.notify_all();
}

void TrialLanes::WaitDone(const Entry& entry) const
{
    // An entry not open is claimed or done, and one claimed only ever becomes done.
    AwaitChange(entry.state, int{Claimed}, kCallerSpins);
}

int SearchLanes()
{
    // The cores this process may run on, which a container or a pinned job may limit below the
    // machine's: lanes beyond them would wait on one another.
    unsigned cores = std::thread::hardware_concurrency();
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    return static_cast<int>(std::clamp(cores, 1u, 3u));
}

} // namespace morvex
