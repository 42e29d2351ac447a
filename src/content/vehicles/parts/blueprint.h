#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

namespace fw {

class Mesh;
class Object;
struct Material;

// An object tree as plain data. It is worked out once and kept in Art::Shared; building from it costs next to nothing.
struct Blueprint {
    std::string name;
    Pose pose;
    Vec3 scale{1, 1, 1};
    bool active = true;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::list<Blueprint> children;

    Blueprint& Add(std::string child_name, const Pose& child_pose = {});
    Blueprint& AddHidden(std::string child_name, const Pose& child_pose = {});
    Blueprint& AddMesh(std::string child_name, MeshData data, std::shared_ptr<Material> child_material);
    // A child here and its reflection in x, the left one first.
    void AddPair(const std::string& left_name, const std::string& right_name, const Pose& right);

    // Makes the children under `parent`.
    void BuildInto(Object& parent) const;
};

// "VehicleMaterials/" + name.
std::shared_ptr<Material> VehicleMaterial(const std::string& name);

}  // namespace fw
