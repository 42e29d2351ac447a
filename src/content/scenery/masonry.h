// Walls, roofs and ornaments, drawn with the builder's pen. A `foot` is the middle of a shape's base, and a `plan` its
// extent in x and z.
#pragma once

#include "content/scenery/atlas/atlas.h"

namespace fw {

// A quad with the pen's texture repeated, each time about `tile` metres in size.
void AddTiledQuad(MeshBuilder& mesh, const Vec3& bottom_left, const Vec3& top_left, const Vec3& top_right,
                  const Vec3& bottom_right, const Vec2& tile);
// Upright walls along a plan of (x, z) corners, tiled likewise.
void AddWalls(MeshBuilder& mesh, const Outline& plan, double bottom, double top, const Vec2& tile);
// Four tiled walls and a bare top.
void AddBlock(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, const Vec2& tile);
// The same with any number of sides, each one tile wide.
void AddDrum(MeshBuilder& mesh, const Vec3& foot, double radius, double height, int sides, int tiers = 1);
// A box without a bottom, the texture stretched over each face.
void AddSlab(MeshBuilder& mesh, const Vec3& foot, const Vec3& size);

// Four slopes that rise from `plan` to `top`: a hipped roof, a mansard or a pyramid.
void AddSlopes(MeshBuilder& mesh, const Vec3& foot, const Vec2& plan, const Vec2& top, double rise);
// A hipped roof along the longer side.
void AddHipRoof(MeshBuilder& mesh, const Vec3& foot, const Vec2& plan, double rise);
// Two slopes with the ridge along x, and plain gables.
void AddGableRoof(MeshBuilder& mesh, const Vec3& foot, const Vec2& plan, double rise, const Color& gable_color);
void AddSpire(MeshBuilder& mesh, const Vec3& foot, double radius, double height, int sides = 8);
void AddDome(MeshBuilder& mesh, const Vec3& foot, double radius, double height, int sides = 12);
// A bulb that tapers to a needle.
void AddOnionDome(MeshBuilder& mesh, const Vec3& foot, double radius, double height);
void AddColumn(MeshBuilder& mesh, const Vec3& foot, double radius, double height);
void AddColonnade(MeshBuilder& mesh, const Vec3& first_foot, const Vec3& last_foot, int count, double height);
// A thin bar seen from both sides, for lattices. It lies across `facing`.
void AddStrut(MeshBuilder& mesh, const Vec3& from, const Vec3& to, double width, const Vec3& facing);

}  // namespace fw
