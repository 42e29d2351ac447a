/*
 * Holds a mesh's triangles and keeps what culling needs to know of them. The bounds follow the
 * revision that Edit() raises, while patches are given only at revision 0. ForgetData() drops
 * vertices and indices but keeps the index count and section starts, so SectionAt() still answers.
 */
#include "engine/render/mesh.h"

#include "engine/render/mesh_patches.h"

namespace fw {

MeshData& Mesh::Edit() {
    // The revision rises before the caller writes, so bounds asked for between two writes through
    // one reference would stay as they were.
    MarkEdited();
    return data_;
}

const Bounds& Mesh::LocalBounds() const {
    if (bounds_revision_ == Revision()) return bounds_;
    bounds_revision_ = Revision();
    bounds_ = {};
    for (const Vertex& vertex : data_.vertices) bounds_.Include(vertex.position);
    return bounds_;
}

Mesh::Section Mesh::SectionAt(int section) const {
    // With starts {30, 90} and 120 indices, section 1 has first 30 and count 60.
    const std::uint32_t first = section == 0 ? 0 : data_.section_starts[section - 1];
    const std::size_t end = section + 1 == SectionCount() ? IndexCount() : data_.section_starts[section];
    return {first, static_cast<std::uint32_t>(end - first)};
}

std::span<const Bounds> Mesh::Patches() const {
    constexpr std::size_t kFewestPatches = 6;
    if (Revision() > 0 || IndexCount() < kFewestPatches * kIndicesPerPatch) return {};
    if (patches_.empty()) patches_ = PatchBounds(data_);
    return patches_;
}

void Mesh::ForgetData() const {
    if (keeps_data) return;
    // What culling needs is worked out while it still can be.
    LocalBounds();
    Patches();
    // Set, not added to: a second call finds no indices and arrives at the same count.
    forgotten_indices_ = IndexCount();
    data_ = {.section_starts = std::move(data_.section_starts)};
}

void RecalculateNormals(MeshData& data) {
    for (Vertex& vertex : data.vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        Vertex& a = data.vertices[data.indices[i]];
        Vertex& b = data.vertices[data.indices[i + 1]];
        Vertex& c = data.vertices[data.indices[i + 2]];
        // Its length is twice the triangle's area, so larger triangles weigh more in the sum.
        const Vec3f weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted;
    }
    for (Vertex& vertex : data.vertices) vertex.normal = Normalized(Vec3(vertex.normal));
}

}  // namespace fw
