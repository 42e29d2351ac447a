// Plants. Any thread may build their meshes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/mesh_data.h"

namespace fw {

class MeshBuilder;
struct Material;

enum class TreeKind { kBroadleaf, kBirch, kPoplar, kConifer, kSnowyConifer, kCypress, kStonePine, kBush };
inline constexpr int kTreeKindCount = 8;

// Of trees and bushes, whose leaves are cut out of cards. Main thread only.
std::shared_ptr<Material> FoliageMaterial();
// For instancing, with the foot at the origin: at most 120 triangles, and at most 16 for the distant one.
MeshData TreeMesh(TreeKind kind);
MeshData DistantTreeMesh(TreeKind kind);

// These two are for SceneryMaterial(). A hedge is 1.6 m high and 1.2 m thick.
void AddHedge(MeshBuilder& mesh, const Vec3& from, const Vec3& to);
// The edge of a wood on the horizon, seen from both sides: about a triangle for every 3 m.
void AddTreeLine(MeshBuilder& mesh, const Vec3& from, const Vec3& to, TreeKind kind, std::uint64_t seed);

}  // namespace fw
