#pragma once

#include <span>

#include "engine/render/gpu_copy.h"
#include "engine/render/mesh_data.h"

namespace fw {

// Triangles to draw, which any number of renderers may share.
class Mesh : public GpuAsset {
public:
    struct Section {
        std::uint32_t first_index = 0;
        std::uint32_t index_count = 0;

        auto operator<=>(const Section&) const = default;
    };

    explicit Mesh(MeshData data = {}) : data_(std::move(data)) {}

    bool keeps_data = true;  // false for one that nothing reads or edits once it has been drawn

    const MeshData& Data() const { return data_; }
    // For changing the mesh now: call it anew for each change. To change one user's alone, give it a copy first.
    MeshData& Edit();
    const Bounds& LocalBounds() const;
    int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }
    // One for each material.
    int SectionCount() const { return static_cast<int>(data_.section_starts.size()) + 1; }
    Section SectionAt(int section) const;
    // See mesh_patches.h. A mesh that is small, or has been edited, has none.
    std::span<const Bounds> Patches() const;
    // The renderer calls it once the graphics card has them.
    void ForgetData() const;

private:
    std::size_t IndexCount() const { return data_.indices.size() + forgotten_indices_; }

    mutable MeshData data_;
    mutable std::size_t forgotten_indices_ = 0;
    mutable Bounds bounds_;
    mutable int bounds_revision_ = -1;
    mutable std::vector<Bounds> patches_;
};

// Gives each vertex the mean normal of the triangles that share it.
void RecalculateNormals(MeshData& data);

}  // namespace fw
