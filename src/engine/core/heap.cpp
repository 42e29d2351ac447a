#include "engine/core/heap.h"

#include <malloc.h>

namespace fw {

void KeepFreedMemory() {
    constexpr int kThresholdBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, 2 * kThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, kThresholdBytes);
    // With a heap for each worker, every one of them would keep what it freed after building a region.
    mallopt(M_ARENA_MAX, 2);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace fw
