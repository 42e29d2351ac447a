#include "content/world/chunk_scene.h"

#include "content/scenery/scenery.h"
#include "content/scenery/street_furniture.h"
#include "content/world/ground_materials.h"
#include "engine/core/parallel.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/surfaces.h"

namespace fw {
namespace {

constexpr double kFineTreeDistance = 110;

Object& AddOnLayer(Object& parent, std::string name, int layer) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLayer(layer);
    return child;
}

std::shared_ptr<Mesh> Tight(MeshData data) {
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::move(data));
}

void AddSolids(Object& object, const Chunk& chunk) {
    if (chunk.road_solid) AddOnLayer(object, "road", kLayerRoads).Add<MeshCollider>(chunk.road_solid);
    if (chunk.off_road_solid)
        AddOnLayer(object, "verge", kLayerRoads).Add<MeshCollider>(chunk.off_road_solid).SetMaterial(&kOffRoadSurface);
    if (chunk.wall_solid) AddOnLayer(object, "walls", kLayerBuildings).Add<MeshCollider>(chunk.wall_solid);
}

void AddPictures(Object& object, Chunk& chunk, const GroundMaterials& ground,
                 const std::shared_ptr<Material>& scenery) {
    const auto add = [&](const char* name, int layer, MeshData data, const std::shared_ptr<Material>& material,
                         bool casts_shadows) -> MeshRenderer* {
        if (data.indices.empty()) return nullptr;
        auto& renderer = AddOnLayer(object, name, layer).Add<MeshRenderer>(Tight(std::move(data)), material);
        renderer.casts_shadows = casts_shadows;
        return &renderer;
    };
    add("paving", kLayerRoads, std::move(chunk.paving.data), ground.paving, false);
    add("grass", kLayerRoads, std::move(chunk.grass.data), ground.grass, false);
    add("crops", kLayerRoads, std::move(chunk.crops.data), ground.crops, false);
    // Not on the water's layer, whose short reach would lay the sea bed bare.
    add("water", kLayerDefault, std::move(chunk.water.data), ground.water, false);
    add("horizon", kLayerHorizon, std::move(chunk.horizon.data), ground.horizon, false);
    add("structures", kLayerRoads, chunk.structures.Take(), scenery, true);
    add("buildings", kLayerBuildings, chunk.buildings.Take(), scenery, true);
    add("furniture", kLayerStreetObjects, chunk.furniture.Take(), scenery, true);
    if (const MeshRenderer* skyline = add("skyline", kLayerDefault, chunk.skyline.Take(), scenery, false))
        AddOnLayer(object, "far skyline", kLayerHorizon).Add<MeshRenderer>(skyline->mesh, scenery);
}

void AddTrees(Object& root, const std::vector<Chunk*>& chunks) {
    for (int index = 0; index < kTreeKindCount; ++index) {
        std::vector<MeshInstance> trees;
        for (const Chunk* chunk : chunks)
            trees.insert(trees.end(), chunk->trees[index].begin(), chunk->trees[index].end());
        if (trees.empty()) continue;
        trees.shrink_to_fit();
        const auto kind = static_cast<TreeKind>(index);
        const auto fine = The<Art>().Shared(fmt::format("World/tree{}", index), [&] { return Tight(TreeMesh(kind)); });
        // Woods shape the land, so they are seen as far as it is. Only bushes come and go with the vegetation.
        Object& object = AddOnLayer(root, "trees", kind == TreeKind::kBush ? kLayerVegetation : kLayerDefault);
        auto& renderer = object.Add<InstancedRenderer>(fine, FoliageMaterial(), std::move(trees));
        renderer.levels = {{fine, kFineTreeDistance}, {Tight(DistantTreeMesh(kind))}};
    }
}

void AddLamps(Object& root, const std::vector<Chunk*>& chunks, const std::shared_ptr<Material>& scenery) {
    constexpr double kLampDistance = 220;
    std::vector<MeshInstance> lamps;
    for (const Chunk* chunk : chunks) lamps.insert(lamps.end(), chunk->lamps.begin(), chunk->lamps.end());
    if (lamps.empty()) return;
    std::vector<Vec3> heads;
    for (const MeshInstance& lamp : lamps) heads.push_back(lamp.pose * kStreetLampHead);

    MeshBuilder mesh;
    AddStreetLamp(mesh);
    Object& object = root.AddChild("lamps");
    object.Add<InstancedRenderer>(Tight(mesh.Take()), scenery, std::move(lamps)).levels.front().up_to = kLampDistance;
    LightStreetLamps(object, heads);
}

void AddProps(Object& root, const Chunk& chunk) {
    for (const Chunk::Prop& prop : chunk.props) {
        Object& object = Instantiate(prop.art, prop.pose);
        object.SetParent(&root);
        if (prop.set_up) prop.set_up(object);
    }
}

void Build(Scene& scene, const std::vector<Chunk*>& chunks, bool drawn) {
    Object& root = NewObject(scene.Name());
    const GroundMaterials ground = drawn ? LoadGroundMaterials() : GroundMaterials{};
    const std::shared_ptr<Material> scenery = drawn ? SceneryMaterial() : nullptr;
    for (Chunk* chunk : chunks) {
        Object& object = root.AddChild("chunk", chunk->origin);
        AddSolids(object, *chunk);
        if (drawn) AddPictures(object, *chunk, ground, scenery);
        AddProps(root, *chunk);
    }
    AddTrees(root, chunks);
    AddLamps(root, chunks, scenery);
}

}  // namespace

SceneBuilder PrepareChunks(const std::vector<ChunkJob>& jobs) {
    const bool drawn = IsDrawing();
    auto results = std::make_shared<std::vector<Chunks>>(jobs.size(), Chunks(drawn));
    ParallelFor(jobs.size(), [&](std::size_t job) {
        jobs[job]((*results)[job]);
        for (Chunk& chunk : (*results)[job].all) chunk.Finish();
    });
    return [results, drawn](Scene& scene) {
        std::vector<Chunk*> chunks;
        for (Chunks& result : *results)
            for (Chunk& chunk : result.all) chunks.push_back(&chunk);
        Build(scene, chunks, drawn);
    };
}

}  // namespace fw
