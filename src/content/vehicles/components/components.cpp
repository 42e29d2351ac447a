/*
 * Puts prefabs, materials and meshes into the art store under the path for vehicle components. One
 * call registers each family of parts, and the builders of those families come back here for their
 * shared materials and meshes. Sharing goes by name, so the name has to stand for the whole
 * content.
 */
#include "content/vehicles/components/components.h"

#include "content/shapes/mesh_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/fittings.h"

namespace fw {

void RegisterVehicleComponents() {
    components::RegisterLamps();
    components::RegisterCabInstruments();
    components::RegisterEffects();
    components::RegisterWipers();
    components::RegisterAccessories();
    components::RegisterDoor();
}

namespace components {

void Register(std::string_view name, Prefab prefab) {
    The<Art>().RegisterObject(VehicleComponentPath(name), std::move(prefab));
}

std::shared_ptr<Material> SharedMaterial(std::string_view name, const std::function<Material()>& describe) {
    return The<Art>().Shared(VehicleComponentPath(name), [&] { return MakeMaterial(describe()); });
}

std::shared_ptr<Material> PlainMaterial() {
    return SharedMaterial("plain", [] { return Material{}; });
}

MeshRenderer& AddPart(Object& object, std::string_view name, const std::function<void(MeshBuilder&)>& build,
                      std::shared_ptr<Material> material) {
    // `build` runs just when the name has no mesh yet. A shape that varies needs a name for each
    // variant, or later callers get the first one's mesh.
    auto mesh = The<Art>().Shared(VehicleComponentPath(name), [&] {
        MeshBuilder builder;
        build(builder);
        return std::make_shared<Mesh>(builder.Take());
    });
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.casts_shadows = false;
    return renderer;
}

}  // namespace components
}  // namespace fw
