/*
 * Draws a waypoint network and footways as one unlit mesh that floats 0.4 above the road. A node
 * becomes a small disc and a link to a next node a triangle. The mesh is made from positions
 * alone, so the picture keeps no hold on the network.
 */
#include "content/traffic/route_view.h"

#include "content/shapes/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

constexpr Vec3 kAboveRoad{0, 0.4, 0};
constexpr double kHalfWidth = 0.5;

Color ColorOf(const Waypoint& node) {
    // The order of the tests ranks the colours: a dead end shows red even inside an intersection,
    // and an intersection hides its speed zone.
    if (!node.FirstNext()) return Color::Hex(0xff2020);
    if (node.is_intersection) return Color::Hex(0x30e040);
    if (node.zone == SpeedZone::kLowSpeed) return kWhite;
    return Color::Hex(node.zone == SpeedZone::kHighway ? 0xff8020 : 0x3080ff);
}

void AddLeg(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
    const Vec3 aside = Normalized(glm::cross(kUp, to - from)) * kHalfWidth;
    mesh.Polygon({from - aside, from + aside, to}, kUp);
}

}  // namespace

void AddRouteView(const WaypointNetwork& network, const std::vector<Footway>& footways) {
    MeshBuilder mesh;
    mesh.Move(kAboveRoad);
    for (const Waypoint& node : network) {
        mesh.Colored(ColorOf(node)).Disc(node.position, kUp, 1.5 * kHalfWidth, 4);
        for (const Waypoint* next : node.waypoints_next) AddLeg(mesh, node.position, next->position);
    }
    for (const Footway& footway : footways)
        AddLeg(mesh.Colored(Color::Hex(0xffe020)), footway.ends[0], footway.ends[1]);
    NewObject("routes").Add<MeshRenderer>(std::make_shared<Mesh>(mesh.Take()),
                                          MakeMaterial({.shader = Shader::kUnlit}));
}

}  // namespace fw
