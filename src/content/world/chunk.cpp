/*
 * Collects the ground, scenery, props and unseen walls of one piece of the world, in coordinates
 * relative to an origin near it. Callers pass places in the world, and the meshes take the origin
 * off. What is only seen is skipped when the chunk is not drawn, while walls are added regardless,
 * so that collisions do not depend on a screen. Solidify comes last and turns the gathered ground
 * and walls into solids.
 */
#include "content/world/chunk.h"

#include "content/scenery/street_furniture.h"
#include "content/world/plan/noise.h"

namespace fw {
namespace {

constexpr Vec2 kPostHalfSize{0.15, 0.15};
constexpr double kPostHeight = 3;

// An empty mesh has no solid, so whoever uses the three results has to expect null.
SharedCollisionMesh SolidOf(const GroundMesh& mesh) {
    return mesh.IsEmpty() ? nullptr : PrepareCollisionMesh(mesh.data);
}

}  // namespace

Chunk::Chunk(const Vec2& near, bool is_drawn)
    : origin(AtHeight(glm::round(near), 0)),
      drawn(is_drawn),
      paving(origin),
      roadbed(origin),
      verges(origin),
      markings(origin),
      grass(origin),
      crops(origin),
      soil(origin),
      water(origin),
      horizon(origin),
      far_horizon(origin),
      walls_(origin) {
    // The builders get the same shift as the ground meshes, which keeps all the chunk's vertices
    // relative to one origin.
    for (MeshBuilder* mesh : {&structures, &buildings, &furniture, &skyline}) mesh->Move(-origin);
}

// Adds one upright quad. It starts 0.6 below the given ends, so that no gap opens where the ground
// dips between them.
void Chunk::AddWall(const Vec3& from, const Vec3& to, double height) {
    constexpr double kFooting = 0.6;
    const std::uint32_t first = walls_.data.vertices.size();
    for (const Vec3& end : {from, to})
        for (const double y : {-kFooting, height}) walls_.AddVertex(end + kUp * y, kWhite);
    walls_.JoinRows(first, 2, 2);
}

void Chunk::AddWalls(const Footprint& around, double height) {
    const std::array<Vec2, 4> corners = around.Corners();
    const double y = around.centre.position.y;
    // The remainder closes the ring, from the last corner back to the first. All corners take the
    // height of the centre, so a tilted footprint still gets level walls.
    for (std::size_t i = 0; i < corners.size(); ++i)
        AddWall(AtHeight(corners[i], y), AtHeight(corners[(i + 1) % corners.size()], y), height);
}

void Chunk::Plant(TreeKind kind, const Vec3& at, double size) {
    if (!drawn) return;
    // Seeded by the place in whole units, so a rebuilt chunk grows the same trees. The order of
    // the draws is part of that: a new one in between changes those after it.
    Random random = RandomAt(Vec2i(OnMap(at)), 0);
    const double width = size * random.Real(0.85, 1.2);
    const double shade = random.Real(0.78, 1);
    trees[static_cast<int>(kind)].push_back({{at, Yaw(random.Real(0, 360))},
                                             {width, width * random.Real(0.9, 1.15), width},
                                             Color{shade * random.Real(0.85, 1), shade, shade * random.Real(0.8, 1)}});
}

void Chunk::PlantSolid(TreeKind kind, const Vec3& at, double size) {
    // Plant does nothing when the chunk is not drawn, but the post is still needed to stop a
    // truck.
    Plant(kind, at, size);
    AddPost({at});
}

void Chunk::AddPost(const Pose& foot) { AddWalls({foot, kPostHalfSize}, kPostHeight); }

void Chunk::AddLamp(const Pose& foot) {
    if (drawn) lamps.push_back({foot, {1, 1, 1}, kWhite});
    AddPost(foot);
}

void Chunk::ParkCar(const Pose& pose) {
    AddWalls({pose, OnMap(kParkedCarSize) / 2}, kParkedCarSize.y);
    if (!drawn) return;
    const auto at = furniture.At(pose);
    AddParkedCar(furniture, RandomAt(Vec2i(OnMap(pose.position)), 0).Bits());
}

void Chunk::Place(std::string art, const Pose& pose, std::function<void(Object&)> set_up) {
    props.push_back({std::move(art), pose, std::move(set_up)});
}

void Chunk::Solidify() {
    // Verges and paving are copied and stay behind to be drawn. This has to happen before the
    // pictures are taken, which merge both with the markings and empty them.
    soil.Append(verges);
    roadbed.Append(paving);
    road_solid = SolidOf(roadbed);
    off_road_solid = SolidOf(soil);
    wall_solid = SolidOf(walls_);
    for (GroundMesh* unseen : {&roadbed, &soil, &walls_}) unseen->data = {};
}

}  // namespace fw
