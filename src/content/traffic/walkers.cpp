/*
 * Registers the pedestrians, one object for each look. The root carries the kinematic body, the
 * capsule and the AI, while the drawn figure is a child on another layer. The look picks the
 * figure and also sets the walking speed, which AddWalker receives too.
 */
#include "content/characters/passers_by.h"
#include "content/traffic/templates.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/world/traffic/ai_human.h"
#include "game/world/traffic/traffic_tags.h"
#include "game/world/traffic/zone_watch.h"

namespace fw {
namespace {

// Beyond the ring in which walkers appear, which ends at 75 + 35 = 110, so that one who has just
// come is not removed at once.
constexpr double kWalkerDespawn = 125;  // metres

void BuildWalker(Object& root, int look) {
    constexpr double kSlowest = 1.15, kSpeedStep = 0.08;  // m/s
    root.tag = tag::kHuman;
    root.SetLayer(kLayerPedestrians);
    root.Add<RigidBody>().SetKinematic(true);
    root.Add<CapsuleCollider>(0.25, 1.7, kUp * 0.85);
    Object& elbows = root.AddChild("elbow_room", {0, 1, 0.5});
    elbows.Add<SphereCollider>(0.3).SetTrigger();

    auto& walker = root.Add<AI_Human>();
    walker.speed = kSlowest + kSpeedStep * look;
    walker.despawn_distance = kWalkerDespawn;
    walker.elbow_room = elbows.Add<ZoneWatch>([](std::string_view tag) { return tag == tag::kHuman; });
    Object& figure = root.AddChild("human");
    figure.SetLayer(kLayerTraffic);
    walker.animator = AddWalker(figure, look, walker.speed);
    figure.Add<LodGroup>().SetLevels({{kWalkerSight, figure.AllInTree<MeshRenderer>()}});
}

}  // namespace

void RegisterWalkers() {
    for (int look = 0; look < AI_TrafficHumans::kKinds; ++look)
        The<Art>().RegisterObject(fmt::format("Traffic/TrafficHuman{}", look),
                                  [look](Object& root) { BuildWalker(root, look); });
}

}  // namespace fw
