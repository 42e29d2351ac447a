#pragma once

#include <cstddef>
#include <functional>
#include <future>

namespace fw {

// Calls `work` for 0 to count - 1 on all cores and returns when every call has. The first exception is rethrown.
// The work must leave scenes and services alone.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

// Whether a future has its value, so that asking for it would not hold up the frame.
bool IsReady(const auto& future) { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace fw
