#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

class MeshRenderer;

// Where all the live mesh renderers are. It is taken once for the several views of a frame, each of which can then
// pass over most of them without fetching them from all over the heap.
class Census {
public:
    struct Entry {
        const MeshRenderer* renderer = nullptr;
        int layer = 0;
        Bounds bounds;
    };

    static Entry EntryOf(const MeshRenderer& renderer);

    void Take();
    std::span<const Entry> Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace fw
