#pragma once
// Runs independent tasks on a few threads. Each task writes only its own results, so the outcome
// is the same for any number of threads and any order of completion.
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace morvex::dbgen {

inline void RunAll(const std::vector<std::function<void()>>& tasks, int threads)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k = next++; k < tasks.size(); k = next++)
            tasks[k]();
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
}

} // namespace morvex::dbgen
