// What covers the land, near by and on the horizon alike.
#pragma once

#include "content/scenery/trees.h"
#include "content/world/plan/terrain.h"
#include "engine/core/color.h"
#include "engine/core/random.h"

namespace fw {

class GroundMesh;

inline constexpr double kTreeLine = 230;  // metres above the cities

bool IsWooded(const Terrain& terrain, const Vec2& at);
// One of the trees that grow there.
TreeKind TreeFor(const Vec3& at, Random& random);
// The colour of a crop or a pasture, as the latitude has them.
Color CropColor(const Vec2& at, Random& random);
// Lays sand, rock and snow over a colour, where they belong.
Color Weathered(const Color& color, const Vec3& at, const Vec3& normal);

// Gives each triangle of rock a face of its own, so that crags have edges.
void HewRocks(GroundMesh& mesh);

}  // namespace fw
