// A thread that waits on the lanes gives its core up rather than burning it: the search runs on
// the window's thread, and a core held busy is one the workers' runs do not get.
#include "engine/TrialLanes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace morvex {
namespace {

using namespace std::chrono_literals;

TEST(TrialLanes, ACallerWaitingForAWorkersLongRunSleeps)
{
    constexpr auto workerRun = 300ms;
    std::atomic<bool> workerRunning{false};
    TrialLanes lanes(2, [&](int lane, double&, double&, double&) {
        if (lane != 0) {
            workerRunning = true;
            workerRunning.notify_all();
            std::this_thread::sleep_for(workerRun);
        }
        return ModelRunResult{};
    });
    const TrialInput trials[] = {{1, 1, 1}, {2, 2, 2}};
    lanes.Ahead(trials);
    double kc = 1, ti = 1, td = 1;
    lanes.Take(kc, ti, td);
    workerRunning.wait(false);

    kc = ti = td = 2;
    const std::clock_t before = std::clock();
    lanes.Take(kc, ti, td);
    const auto busy = std::chrono::duration<double>(double(std::clock() - before) / CLOCKS_PER_SEC);
    EXPECT_LT(busy, workerRun / 4) << "the caller kept its core busy while it waited";
}

TEST(TrialLanes, WorkersSleepUntilTheNextBatch)
{
    TrialLanes lanes(3, [](int, double&, double&, double&) { return ModelRunResult{}; });
    const TrialInput trials[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    lanes.Ahead(trials);
    lanes.Settle();

    constexpr auto gap = 300ms;
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(gap);
    const auto busy = std::chrono::duration<double>(double(std::clock() - before) / CLOCKS_PER_SEC);
    EXPECT_LT(busy, gap / 4) << "the workers kept their cores busy between batches";
}

} // namespace
} // namespace morvex
