// What stands in a cab. It is laid out from the driver's eyes, so that every family fits the same driver.
#pragma once

#include "content/vehicles/parts/blueprint.h"
#include "content/vehicles/parts/coats.h"
#include "content/vehicles/trucks/cab_lines.h"

namespace fw {

namespace coat {
inline constexpr Coat kDash{Color::Hex(0x54565b), {.gloss = 45, .tint = 0}};
inline constexpr Coat kHeadlining{Color::Hex(0xc4beb2), finish::kCloth};
}  // namespace coat

inline Coat UpholsteryOf(const TruckFamily& family) { return {family.upholstery, {.gloss = 30, .tint = 0}}; }
inline Coat FasciaOf(const TruckFamily& family) { return {family.fascia, {.gloss = 150, .tint = 0}}; }
// An old dashboard is padded like the seats; the newest are nearly black.
inline Coat DashOf(const TruckFamily& family) {
    if (family.dash_style == DashStyle::kClassic) return UpholsteryOf(family).Shaded(0.75);
    return coat::kDash.Shaded(family.dash_style == DashStyle::kDigital ? 0.65 : 1);
}

// The bare moulding from door to door.
void AddDashboardBody(MeshBuilder& mesh, const CabLines& lines);
// The instruments under their hood, the console with the navigation screen, vents and switches.
void AddDashboardFittings(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines);
void AddConsole(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines);

// Its +z points at the driver.
Pose SteeringWheelPose(const CabLines& lines);
void AddSteeringColumn(MeshBuilder& mesh, const CabLines& lines);
void AddSteeringRim(MeshBuilder& mesh, const TruckFamily& family, int segments);
MeshData SteeringWheelMesh(const TruckFamily& family);

}  // namespace fw
