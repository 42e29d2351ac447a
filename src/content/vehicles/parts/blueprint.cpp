/*
 * Grows a tree of plain nodes and turns it into scene objects on demand. The Add methods return
 * the new child, so that callers can nest further. BuildInto then walks the tree from the top, and
 * the objects share the nodes' meshes and materials.
 */
#include "content/vehicles/parts/blueprint.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"

namespace fw {

Blueprint& Blueprint::Add(std::string child_name, const Pose& child_pose) {
    // The children are in a list, so this reference stays valid when siblings are added later.
    return children.emplace_back(Blueprint{.name = std::move(child_name), .pose = child_pose});
}

Blueprint& Blueprint::AddHidden(std::string child_name, const Pose& child_pose) {
    Blueprint& child = Add(std::move(child_name), child_pose);
    child.active = false;
    return child;
}

Blueprint& Blueprint::AddMesh(std::string child_name, MeshData data, std::shared_ptr<Material> child_material) {
    Blueprint& child = Add(std::move(child_name));
    child.mesh = std::make_shared<Mesh>(std::move(data));
    child.material = std::move(child_material);
    return child;
}

void Blueprint::AddPair(const std::string& left_name, const std::string& right_name, const Pose& right) {
    const Quat& turn = right.rotation;
    // Reflection in x keeps a turn about x and reverses those about y and z: 30 degrees about y on
    // the right becomes -30 on the left.
    Add(left_name, {right.position * Vec3{-1, 1, 1}, Quat{turn.w, turn.x, -turn.y, -turn.z}});
    Add(right_name, right);
}

void Blueprint::BuildInto(Object& parent) const {
    for (const Blueprint& child : children) {
        Object& object = parent.AddChild(child.name, child.pose.position, child.pose.rotation);
        object.SetLocalScale(child.scale);
        object.SetActive(child.active);
        if (child.mesh) object.Add<MeshRenderer>(child.mesh, child.material);
        child.BuildInto(object);
    }
}

std::shared_ptr<Material> VehicleMaterial(const std::string& name) {
    return The<Art>().Load<Material>("VehicleMaterials/" + name);
}

}  // namespace fw
