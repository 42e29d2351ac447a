// What landmarks are stacked from. Each piece stands on `foot` and returns the middle of its top, for the next.
// Stages leave the pen as they find it.
#pragma once

#include "content/scenery/model.h"

namespace fw {

// How a wall is faced.
struct Facing {
    Swatch swatch;
    Color color;
    Vec2 tile;  // metres
};

inline Facing Gothic(const Color& color, double bay = 5) { return {Tile::kGothicBay, color, {bay, 2 * bay}}; }
inline Facing Arcaded(const Color& color, double bay = 5) { return {Tile::kArcadeBay, color, {bay, 1.5 * bay}}; }
inline Facing Palatial(const Color& color, double bay = 4.5) { return {Tile::kPalaceBay, color, {bay, 1.4 * bay}}; }
inline Facing Ashlar(const Color& color) { return {Tile::kAshlar, color, {10, 10}}; }
inline Facing Brickwork(const Color& color) { return {Tile::kBricks, color, {12, 12}}; }

// A block under a cornice. One that stands on the ground is solid.
Vec3 AddStage(Model& model, const Facing& facing, const Vec3& foot, const Vec3& size);
Vec3 AddRoundStage(Model& model, const Facing& facing, const Vec3& foot, double radius, double height, int sides = 8);
// A cube with a clock on each side.
Vec3 AddClockStage(Model& model, const Color& color, const Vec3& foot, double width);
// A thin turret with a spire on each corner of a plan.
void AddPinnacles(Model& model, const Vec3& foot, const Vec2& plan, double radius, double height, const Color& shaft,
                  const Color& spire);
// A gilt ball on a needle.
void AddFinial(Model& model, const Vec3& foot, double height);
// A long body with its ridge along z.
void AddNave(Model& model, const Facing& facing, const Vec3& foot, const Vec3& size, const Color& roof);
// Columns under a pediment, in front of the wall at `foot`.
void AddPortico(Model& model, const Color& color, const Vec3& foot, const Vec2& size, int columns);

}  // namespace fw
