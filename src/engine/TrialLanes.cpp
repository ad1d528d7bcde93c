#include "engine/TrialLanes.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>

#if defined(__linux__)
#include <sched.h>
#endif

namespace morvex {
namespace {

// A worker waits this long for the next batch before it sleeps: far longer than the gap between
// two iterations of a search, far shorter than anything a person notices.
constexpr auto kWorkerSpin = std::chrono::microseconds(200);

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

} // namespace

TrialLanes::TrialLanes(int lanes, LaneRunCall run) : run_(std::move(run))
{
    for (int lane = 1; lane < lanes; ++lane)
        workers_.emplace_back([this, lane] { Work(lane); });
}

TrialLanes::~TrialLanes()
{
    Settle();
    stopping_.store(true);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
}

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
    if (!workers_.empty() && batchSize_ > 1) {
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
    }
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

void TrialLanes::Work(int lane)
{
    unsigned seen = 0;
    for (;;) {
        const auto spinUntil = std::chrono::steady_clock::now() + kWorkerSpin;
        unsigned generation = generation_.load(std::memory_order_acquire);
        for (int spins = 0; generation == seen; ++spins) {
            if (spins % 64 == 0 && std::chrono::steady_clock::now() > spinUntil)
                generation_.wait(seen, std::memory_order_acquire);
            else
                CpuRelax();
            generation = generation_.load(std::memory_order_acquire);
        }
        if (stopping_.load())
            return;
        seen = generation;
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
}

void TrialLanes::WaitDone(const Entry& entry) const
{
    for (int spins = 1; entry.state.load(std::memory_order_acquire) != Done; ++spins) {
        if (spins % 256 == 0)
            std::this_thread::yield();
        else
            CpuRelax();
    }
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
