/*
 * Hands out indices through one atomic counter, from which the caller and its helper threads each
 * take the next until none is left.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace fw {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::future<void>> workers;
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    for (std::size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, drain));
    drain();
    // If the caller's own drain throws, the futures' destructors still wait, so no helper outlives
    // the locals it refers to.
    for (auto& worker : workers) worker.get();
}

}  // namespace fw
