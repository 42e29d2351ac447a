// The workshop in which the showroom truck stands: a square hall with its origin in the middle of the floor.
#pragma once

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace fw {

class MeshBuilder;

// "Garage/hall" and what the truck mirrors in it.
void RegisterHall();

namespace hall {

// Metres
inline constexpr double kHalfSide = 12;
inline constexpr double kHeight = 8;
inline constexpr int kBaysPerWall = 4;
inline constexpr double kBayWidth = 2 * kHalfSide / kBaysPerWall;
inline constexpr double kDadoHeight = 2.7;
inline constexpr double kTruckHeading = 217;  // degrees

inline constexpr Color kAmber = Color::Hex(0xffb02e);
inline constexpr Color kNavy = Color::Hex(0x1b2433);
inline constexpr Color kIron = Color::Hex(0x2b3039);
inline constexpr Color kDaylight = Color::Hex(0xeaf3ff);

// It takes a second drawing of everything, which the lesser devices are spared.
bool HasPolishedFloor();

// hall_surfaces.cpp. The light of the hall's own lamps is painted in.
// From above, with +z at the top. Where it is not opaque it mirrors.
Image PaintFloor();
// One bay, from the ceiling to the floor.
Image PaintWall();
inline constexpr double kSignAspect = 2.6;
Image PaintSign();

// hall_furniture.cpp. Each fills a bay: the pen is at the foot of the wall's middle, and the room lies towards -z.
void AddRollerDoor(MeshBuilder& mesh);
void AddWorkbench(MeshBuilder& mesh);
void AddTyreRack(MeshBuilder& mesh);
void AddStores(MeshBuilder& mesh);

}  // namespace hall
}  // namespace fw
