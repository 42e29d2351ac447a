// What lines streets and roads, for SceneryMaterial(). Any thread may append these; each stands at the pen's origin.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace fw {

class MeshBuilder;
class Object;

// Its arm reaches towards -x.
void AddStreetLamp(MeshBuilder& mesh);
inline constexpr Vec3 kStreetLampHead{-2.5, 8.7, 0};
// Gives lamps their halos and pools of light by night. The heads are in the space of `parent`. Main thread only.
void LightStreetLamps(Object& parent, std::span<const Vec3> heads);

// One piece each, between two points on the ground, seen from both sides. Pieces of 4 to 12 m look best.
void AddGuardRail(MeshBuilder& mesh, const Vec3& from, const Vec3& to);
void AddFieldFence(MeshBuilder& mesh, const Vec3& from, const Vec3& to);
void AddYardFence(MeshBuilder& mesh, const Vec3& from, const Vec3& to);

// These face -z.
void AddMarkerPost(MeshBuilder& mesh);
void AddBench(MeshBuilder& mesh);
// Centred on its foot.
constexpr Vec3 kBusShelterSize{4, 2.5, 1.5};
void AddBusShelter(MeshBuilder& mesh);
void AddBillboard(MeshBuilder& mesh, std::uint64_t seed);

// An oblong mound of blooms, 7 m along x, on a stone border.
void AddFlowerBed(MeshBuilder& mesh, std::uint64_t seed);

// Its nose points towards +z. About 200 triangles.
void AddParkedCar(MeshBuilder& mesh, std::uint64_t seed);
inline constexpr Vec3 kParkedCarSize{1.8, 1.45, 4.3};

}  // namespace fw
