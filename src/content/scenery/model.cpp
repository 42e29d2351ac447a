/*
 * Builds a model once for each key and fits it to as many objects as ask for it. AttachModel runs
 * the build function, keeps the mesh, boxes and lamps in a shared BuiltModel, and then gives the
 * object its own renderer, colliders and lamp children. MakeZone is separate: it turns the object
 * itself into a trigger.
 */
#include "content/scenery/model.h"

#include "content/scenery/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/halo.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/world/props/night_lights.h"

namespace fw {
namespace {

constexpr double kHaloSize = 2.6;  // metres

struct BuiltModel {
    Mesh mesh;
    std::vector<Bounds> solids;
    std::vector<Model::NightLamp> lamps;
};

void AddLamps(Object& object, std::span<const Model::NightLamp> lamps) {
    if (lamps.empty()) return;
    Object& lights = object.AddChild("Lights");
    for (const Model::NightLamp& lamp : lamps) AddNightLamp(lights, lamp);
    object.Add<DisableDay>();
}

// Places all eight corners and encloses them, so a turned box grows to stay along the axes: 22 by
// 12 turned by 90 degrees becomes 12 by 22, while 10 by 10 turned by 45 becomes about 14.1 square.
Bounds PlacedBox(const Model& model, const Vec3& foot, const Vec3& size) {
    Bounds box;
    for (const Vec2& corner : RectangleOutline(OnMap(size)))
        for (const double y : {0.0, size.y}) box.Include(model.Placed(foot + AtHeight(corner, y)));
    return box;
}

}  // namespace

void Model::Solid(const Vec3& foot, const Vec3& size) { solids.push_back(PlacedBox(*this, foot, size)); }

void AttachModel(Object& object, const std::string& key, const std::function<void(Model&)>& build, double seen_within) {
    // The key alone decides what is shared. Two different build functions must not use the same
    // one, since the second would never run.
    const std::shared_ptr<BuiltModel> built = The<Art>().Shared("Scenery/" + key, [&] {
        Model model;
        build(model);
        return std::make_shared<BuiltModel>(BuiltModel{Mesh(model.Take()), model.solids, model.lamps});
    });
    // This pointer leads to the mesh but owns the whole BuiltModel, so the mesh needs no copy and
    // lives as long as a renderer uses it.
    MeshRenderer& renderer = object.Add<MeshRenderer>(std::shared_ptr<Mesh>(built, &built->mesh), SceneryMaterial());
    if (std::isfinite(seen_within)) renderer.detail_range = {.measured_from = object, .to = seen_within};
    for (const Bounds& box : built->solids) object.Add<BoxCollider>(box.Size(), box.Center());
    AddLamps(object, built->lamps);
}

void AddNightLamp(Object& parent, const Model::NightLamp& lamp) {
    Object& head = parent.AddChild("lamp", lamp.head);
    head.Add<Halo>(palette::kLampLight, kHaloSize).by_night_only = true;
    if (lamp.pool_radius > 0)
        head.Add<Light>(LightType::kPool, palette::kLampLight, 1, lamp.pool_radius).by_night_only = true;
}

Object& MakeZone(Object& object, const std::string& tag, const Vec3& size) {
    constexpr double kSunk = 1;  // so that a dip in the road never lets a truck slip under it
    object.tag = tag;
    object.SetLayer(kLayerZones);
    // The box gains 1 m in height and its centre drops by half of that: a zone 4 m high is 5 m
    // tall around 1.5, and so reaches from -1 to 4.
    object.Add<BoxCollider>(size + kUp * kSunk, kUp * ((size.y - kSunk) / 2)).SetTrigger();
    return object;
}

}  // namespace fw
