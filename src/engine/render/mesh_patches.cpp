/*
 * Reorders a mesh's triangles so that each patch lies close together, and puts a box around each
 * patch. Sorting moves small records of a triangle's middle and first index, and the indices are
 * copied in the new order at the end. A patch is just a place in the index list, so its box holds
 * only for the order PatchBounds() was given.
 */
#include "engine/render/mesh_patches.h"

#include <span>

namespace fw {
namespace {

constexpr std::size_t kTrianglesPerPatch = kIndicesPerPatch / 3;

struct Triangle {
    Vec3f middle;
    std::uint32_t first_index = 0;
};

int LongestAxis(std::span<const Triangle> triangles) {
    Bounds bounds;
    for (const Triangle& triangle : triangles) bounds.Include(triangle.middle);
    const Vec3 size = bounds.Size();
    return size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
}

// Halves them again and again, always between two patches.
void Sort(std::span<Triangle> triangles) {
    const std::size_t patches = (triangles.size() + kTrianglesPerPatch - 1) / kTrianglesPerPatch;
    // Triangles that were made together share vertices, which are then worked out only once.
    if (patches <= 1) return static_cast<void>(std::ranges::sort(triangles, {}, &Triangle::first_index));

    // Whole patches go to the first half, so only the last one can be short: 100 triangles make 3
    // patches and split into 48 and 52, then 48 and 4.
    const std::size_t half = patches / 2 * kTrianglesPerPatch;
    const int axis = LongestAxis(triangles);
    // Only the side a triangle falls on matters here, as each half is sorted again on its own.
    std::ranges::nth_element(triangles, triangles.begin() + half, {},
                             [axis](const Triangle& triangle) { return triangle.middle[axis]; });
    Sort(triangles.first(half));
    Sort(triangles.subspan(half));
}

}  // namespace

std::vector<Bounds> PatchBounds(const MeshData& mesh) {
    // Rounded up, so that a short last patch has a box too: 150 indices make 2.
    std::vector<Bounds> patches((mesh.indices.size() + kIndicesPerPatch - 1) / kIndicesPerPatch);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        patches[i / kIndicesPerPatch].Include(mesh.vertices[mesh.indices[i]].position);
    return patches;
}

void SortIntoPatches(MeshData& mesh) {
    const auto corner = [&](std::uint32_t index) { return mesh.vertices[mesh.indices[index]].position; };
    std::vector<Triangle> triangles;
    triangles.reserve(mesh.indices.size() / 3);
    for (std::uint32_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        triangles.push_back({(corner(i) + corner(i + 1) + corner(i + 2)) / 3.0f, i});
    Sort(triangles);

    std::vector<std::uint32_t> sorted;
    sorted.reserve(mesh.indices.size());
    for (const Triangle& triangle : triangles)
        for (const std::uint32_t i : {0, 1, 2}) sorted.push_back(mesh.indices[triangle.first_index + i]);
    mesh.indices = std::move(sorted);
}

}  // namespace fw
