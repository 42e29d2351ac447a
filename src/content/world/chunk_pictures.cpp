/*
 * Turns a filled chunk's meshes into renderers below an object. AddNear shows the detailed ground
 * and scenery, AddFar the water, horizon and skyline, and DropNear throws the near meshes away and
 * keeps only their extent. All of them move the data out of the chunk, so each mesh can be used
 * once, and the chunk must be solidified beforehand.
 */
#include "content/world/chunk_pictures.h"

#include "content/scenery/scenery.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_patches.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"

namespace fw {
namespace {

constexpr double kHorizonInDetail = 2800;  // metres from the middle of a tile of the horizon

enum class Shadows { kNone, kCast };

struct Picture {
    const char* name;
    int layer;
    MeshData data;
    Shadows shadows;
};

MeshRenderer* Show(Object& parent, Picture picture, const std::shared_ptr<Material>& material) {
    // No object is made for an empty mesh, which saves its draw call; callers that use the
    // renderer must check for null.
    if (picture.data.indices.empty()) return nullptr;
    picture.data.vertices.shrink_to_fit();
    // Sorting comes first, because the data is moved into the mesh on the next line.
    SortIntoPatches(picture.data);
    const auto mesh = std::make_shared<Mesh>(std::move(picture.data));
    mesh->keeps_data = false;
    auto& renderer = AddOnLayer(parent, picture.name, picture.layer).Add<MeshRenderer>(mesh, material);
    renderer.casts_shadows = picture.shadows == Shadows::kCast;
    return &renderer;
}

// Leaves an empty mesh behind, so a second call yields nothing rather than a copy.
MeshData Take(GroundMesh& mesh) { return std::exchange(mesh.data, {}); }

// Joins three meshes that share a material into one draw call. Verges and markings are freed as
// soon as they are copied.
MeshData TakePaving(Chunk& chunk) {
    for (GroundMesh* part : {&chunk.verges, &chunk.markings}) {
        chunk.paving.Append(*part);
        part->data = {};
    }
    return Take(chunk.paving);
}

}  // namespace

Object& AddOnLayer(Object& parent, std::string name, int layer) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLayer(layer);
    return child;
}

// Loaded once here, so that all chunks shown through this object share the same materials.
ChunkPictures::ChunkPictures() : ground_(LoadGroundMaterials()), scenery_(SceneryMaterial()) {}

void ChunkPictures::AddNear(Object& object, Chunk& chunk) const {
    Show(object, {"paving", kLayerRoads, TakePaving(chunk), Shadows::kNone}, ground_.paving);
    Show(object, {"grass", kLayerRoads, Take(chunk.grass), Shadows::kNone}, ground_.grass);
    Show(object, {"crops", kLayerRoads, Take(chunk.crops), Shadows::kNone}, ground_.crops);
    Show(object, {"structures", kLayerRoads, chunk.structures.Take(), Shadows::kCast}, scenery_);
    Show(object, {"buildings", kLayerBuildings, chunk.buildings.Take(), Shadows::kCast}, scenery_);
    Show(object, {"furniture", kLayerStreetObjects, chunk.furniture.Take(), Shadows::kCast}, scenery_);
}

void ChunkPictures::AddFar(Object& object, Chunk& chunk) const {
    // Not on the water's layer, whose short reach would lay the sea bed bare.
    Show(object, {"water", kLayerDefault, Take(chunk.water), Shadows::kNone}, ground_.water);
    MeshRenderer* horizon =
        Show(object, {"horizon", kLayerHorizon, Take(chunk.horizon), Shadows::kNone}, ground_.horizon);
    MeshRenderer* far_horizon =
        Show(object, {"far horizon", kLayerHorizon, Take(chunk.far_horizon), Shadows::kNone}, ground_.horizon);
    // Switching needs both versions: the fine one up to 2800 and the coarse one beyond, without
    // end. If only one exists, it is shown without a LodGroup.
    if (horizon && far_horizon)
        object.Add<LodGroup>().SetLevels({{kHorizonInDetail, {horizon}}, {INFINITY, {far_horizon}}});
    MeshRenderer* skyline = Show(object, {"skyline", kLayerDefault, chunk.skyline.Take(), Shadows::kNone}, scenery_);
    if (!skyline) return;
    skyline->stands_in_for_layer = kLayerBuildings;
    // A second renderer for the same mesh, on the horizon's layer, so the skyline is also there
    // where the default layer is not drawn; the vertices are not copied.
    AddOnLayer(object, "far skyline", kLayerHorizon).Add<MeshRenderer>(skyline->mesh, scenery_);
}

// Takes the same six meshes as AddNear, so it replaces that call and cannot follow it.
Bounds ChunkPictures::DropNear(Chunk& chunk) {
    const MeshData meshes[] = {TakePaving(chunk),       Take(chunk.grass),      Take(chunk.crops),
                               chunk.structures.Take(), chunk.buildings.Take(), chunk.furniture.Take()};
    Bounds bounds;
    for (const MeshData& mesh : meshes)
        for (const Vertex& vertex : mesh.vertices) bounds.Include(chunk.origin + Vec3(vertex.position));
    return bounds;
}

}  // namespace fw
