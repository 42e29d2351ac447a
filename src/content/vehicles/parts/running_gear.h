// What trucks and trailers alike carry below their bodies. Heights are above the road. Each function builds the right
// hand side, to be called inside MeshBuilder::Mirrored, unless it says otherwise.
#pragma once

#include "content/vehicles/parts/coats.h"

namespace fw {

inline constexpr double kRailOffset = 0.42;  // from the middle of the vehicle

// A channel section, open towards the middle.
void AddChassisRail(MeshBuilder& mesh, double front, double back, double bottom, double top);
// Half a beam axle with its trailing arm and air spring.
void AddAxle(MeshBuilder& mesh, double z, double rail_bottom);
// Arches over twin wheels from the axle at `first` to the one at `last`, in the pen's colour.
void AddMudguard(MeshBuilder& mesh, double first, double last);
// Hangs behind the axle at `z`.
void AddMudflap(MeshBuilder& mesh, double z);
// The place for a name on that flap.
Vec3 MudflapFace(double z);

// The middle of each lens.
struct TailLamp {
    Vec3 blinker, stop, position, reverse;
};
// A cluster that shines backwards from `center`.
TailLamp AddTailLamp(MeshBuilder& housing, MeshBuilder& lenses, const Vec3& center);
// A lamp in a chrome bowl, shining along +z.
void AddRoundLamp(MeshBuilder& mesh, const Vec3& center, double radius);
// A coiled air or electric line, in the pen's colour.
void AddCoiledLine(MeshBuilder& mesh, const Vec3& from, const Vec3& to, double sag);

}  // namespace fw
