// A large mesh is culled in patches: runs of a few dozen triangles, in the order of its indices.
#pragma once

#include "engine/render/mesh_data.h"

namespace fw {

inline constexpr std::uint32_t kIndicesPerPatch = 3 * 48;

// Around each patch, in the mesh's own space.
std::vector<Bounds> PatchBounds(const MeshData& mesh);
// Reorders the triangles of a mesh with one section, so that each patch is compact and lies next to the one before.
void SortIntoPatches(MeshData& mesh);

}  // namespace fw
