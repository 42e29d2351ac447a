/*
 * Turns chunk jobs into a scene in two stages. The jobs first run in parallel, each into its own
 * slot of a shared list, and what is only wanted near the camera is thrown away again, leaving
 * just its bounds. The returned builder later walks the same list and adds colliders and props,
 * and when drawing also the far pictures, the trees, the lamps and a streamer that runs jobs again
 * where near pictures are needed.
 */
#include "content/world/chunk_scene.h"

#include "content/scenery/scenery.h"
#include "content/scenery/street_furniture.h"
#include "content/world/chunk_streamer.h"
#include "engine/core/parallel.h"
#include "engine/render/renderer.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/surfaces.h"

namespace fw {
namespace {

constexpr double kFineTreeDistance = 110;

void AddSolids(Object& root, const Chunk& chunk) {
    const auto add = [&](const char* name, int layer, const SharedCollisionMesh& mesh,
                         const SurfaceMaterial* material) {
        // A chunk without such a mesh gets no object for it.
        if (!mesh) return;
        Object& object = AddOnLayer(root, name, layer);
        object.SetLocalPosition(chunk.origin);
        object.Add<MeshCollider>(mesh).SetMaterial(material);
    };
    add("road", kLayerRoads, chunk.road_solid, nullptr);
    add("verge", kLayerRoads, chunk.off_road_solid, &kOffRoadSurface);
    add("walls", kLayerBuildings, chunk.wall_solid, nullptr);
}

// Trees of one kind go into a single instanced renderer for the whole scene. Its object is not
// moved to a chunk's origin, as the colliders are, so the instances must not be relative to their
// chunk.
void AddTrees(Object& root, const std::vector<Chunk*>& chunks) {
    for (int index = 0; index < kTreeKindCount; ++index) {
        std::vector<MeshInstance> trees;
        for (const Chunk* chunk : chunks)
            trees.insert(trees.end(), chunk->trees[index].begin(), chunk->trees[index].end());
        if (trees.empty()) continue;
        trees.shrink_to_fit();
        const auto kind = static_cast<TreeKind>(index);
        // The name carries the index because each kind needs its own entry in the shared art.
        const auto fine = The<Art>().Shared(fmt::format("World/tree{}", index),
                                            [&] { return std::make_shared<Mesh>(TreeMesh(kind)); });
        // Woods shape the land, so they are seen as far as it is. Only bushes come and go with the vegetation.
        Object& object = AddOnLayer(root, "trees", kind == TreeKind::kBush ? kLayerVegetation : kLayerDefault);
        auto& renderer = object.Add<InstancedRenderer>(fine, FoliageMaterial(), std::move(trees));
        renderer.levels = {{fine, kFineTreeDistance}, {std::make_shared<Mesh>(DistantTreeMesh(kind))}};
    }
}

void AddLamps(Object& root, const std::vector<Chunk*>& chunks) {
    constexpr double kLampDistance = 220;
    std::vector<MeshInstance> lamps;
    for (const Chunk* chunk : chunks) lamps.insert(lamps.end(), chunk->lamps.begin(), chunk->lamps.end());
    if (lamps.empty()) return;
    std::vector<Vec3> heads;
    // Must come before the lamps are moved into the renderer below, which takes the list away.
    for (const MeshInstance& lamp : lamps) heads.push_back(lamp.pose * kStreetLampHead);

    MeshBuilder mesh;
    AddStreetLamp(mesh);
    Object& object = root.AddChild("lamps");
    object.Add<InstancedRenderer>(std::make_shared<Mesh>(mesh.Take()), SceneryMaterial(), std::move(lamps))
        .levels.front()
        .up_to = kLampDistance;
    LightStreetLamps(object, heads);
}

void AddProps(Object& root, const Chunk& chunk) {
    for (const Chunk::Prop& prop : chunk.props) {
        Object& object = Instantiate(prop.art, prop.pose);
        object.SetParent(&root);
        // Runs last, when the object already hangs under the root.
        if (prop.set_up) prop.set_up(object);
    }
}

// What is kept of a job's first run.
struct Prepared {
    ChunkJob job;
    Chunks chunks;
    Bounds near_pictures;
};

// Runs on a worker, so it touches nothing but its own slot. The bounds cover the near pictures of
// the job's chunks together, because the streamer runs a job as a whole.
void Prepare(Prepared& prepared) {
    prepared.job(prepared.chunks);
    for (Chunk& chunk : prepared.chunks.all) {
        chunk.Solidify();
        prepared.near_pictures.Include(ChunkPictures::DropNear(chunk));
    }
}

void AddPictures(Object& root, std::vector<Prepared>& all) {
    const ChunkPictures pictures;
    auto& streamer = root.Add<ChunkStreamer>();
    std::vector<Chunk*> chunks;
    for (Prepared& prepared : all) {
        // Empty bounds mean that the job made nothing to stream.
        if (!prepared.near_pictures.IsEmpty()) streamer.Add(prepared.job, prepared.near_pictures);
        for (Chunk& chunk : prepared.chunks.all) {
            pictures.AddFar(root.AddChild("chunk", chunk.origin), chunk);
            chunks.push_back(&chunk);
        }
    }
    AddTrees(root, chunks);
    AddLamps(root, chunks);
}

}  // namespace

SceneBuilder PrepareChunks(const std::vector<ChunkJob>& jobs) {
    const auto all = std::make_shared<std::vector<Prepared>>();
    // The slots are filled before the workers start, so that the list does not grow and move while
    // they write to it.
    for (const ChunkJob& job : jobs) all->push_back({job, Chunks(IsDrawing()), {}});
    ParallelFor(all->size(), [&](std::size_t i) { Prepare((*all)[i]); });
    // The builder shares ownership of the list, so the chunks outlive this call.
    return [all](Scene& scene) {
        Object& root = NewObject(scene.Name());
        for (const Prepared& prepared : *all)
            for (const Chunk& chunk : prepared.chunks.all) {
                AddSolids(root, chunk);
                AddProps(root, chunk);
            }
        if (IsDrawing()) AddPictures(root, *all);
    };
}

}  // namespace fw
