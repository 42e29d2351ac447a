// Plants, for SceneryMaterial(). Any thread may build them.
#pragma once

#include <cstdint>

#include "engine/render/mesh_data.h"

namespace fw {

class MeshBuilder;

enum class TreeKind { kBroadleaf, kBirch, kPoplar, kConifer, kSnowyConifer, kCypress, kStonePine, kBush };
inline constexpr int kTreeKindCount = 8;

// For instancing, with the foot at the origin: at most 120 triangles, and at most 16 for the distant one.
MeshData TreeMesh(TreeKind kind);
MeshData DistantTreeMesh(TreeKind kind);

// 1.6 m high and 1.2 m thick.
void AddHedge(MeshBuilder& mesh, const Vec3& from, const Vec3& to);
// The edge of a wood on the horizon, seen from both sides: about a triangle for every 3 m.
void AddTreeLine(MeshBuilder& mesh, const Vec3& from, const Vec3& to, TreeKind kind, std::uint64_t seed);

}  // namespace fw
