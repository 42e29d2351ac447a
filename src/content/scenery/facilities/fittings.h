// What facilities are put together from. Fronts look towards -z, and a `foot` is the middle of a thing's base.
#pragma once

#include "content/scenery/model.h"

namespace fw {

// Nothing solid comes nearer than this to the middle of a facility's lane, or hangs lower.
inline constexpr double kLaneHalfWidth = 4.5;
inline constexpr double kHeadroom = 6;
// The yaw that turns a front towards the lane, for a building beside it.
inline constexpr double kFacingLane = 90;

// A clad shed around the pen's origin, with a coloured band under its flat roof.
void AddHall(Model& model, const Vec3& size, const Color& walls, const Color& band);
// A flat roof with a coloured edge and lamps below. `foot` is the middle of its underside.
void AddCanopy(Model& model, const Vec3& foot, const Vec2& plan, const Color& edge);
void AddPillar(Model& model, const Vec3& foot, double height, const Color& color = palette::kOffWhite);
// A kerbed island with striped noses, along z.
void AddIsland(Model& model, const Vec3& foot, const Vec2& plan);
// A hut with windows all round.
void AddBooth(Model& model, const Vec3& foot, const Vec2& plan, const Color& color);

// A lit board on the wall behind it.
void AddNameBoard(Model& model, const Swatch& face, const Vec3& center, double width);
// A board on a mast, read from both ways.
void AddTotem(Model& model, Board board, const Vec3& foot);
// A board on a frame that spans the lane.
void AddGantry(Model& model, Board board, double z);
void AddRollerDoor(Model& model, const Vec3& foot, const Vec2& size, const Color& color);
void AddGlazing(Model& model, const Vec3& foot, const Vec2& size);
void AddWallLamp(Model& model, const Vec3& at);
void AddFloodlight(Model& model, const Vec3& foot);

void AddParcels(Model& model, const Vec3& foot, int tiers);
void AddBarrel(Model& model, const Vec3& foot, const Color& color);
// Along x.
void AddContainer(Model& model, const Vec3& foot, const Color& color);
// Side by side along x, their noses towards +z.
void AddCarRow(Model& model, const Vec3& first_foot, int count);
// A lamp that flashes by day and night.
void AddFlasher(Object& parent, const Vec3& at, const Color& color, double size);

}  // namespace fw
