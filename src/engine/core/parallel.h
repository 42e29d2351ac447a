#pragma once

#include <cstddef>
#include <functional>

namespace fw {

// Calls `work` for 0 to count - 1 on all cores and returns when every call has. The first exception is rethrown.
// The work must leave scenes and services alone.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace fw
