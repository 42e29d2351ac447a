/*
 * Turns objects in each frame, or a mesh just once at creation. LookAtCam finds its camera by name
 * when created and stays still if there is none.
 */
#include "game/world/props/turning.h"

#include "engine/core/clock.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace fw {

void Rotate::OnFrame() { Owner().Rotate(axis_ * (rate_ * DeltaTime())); }

void LookAtCam::OnCreate() { target_ = FindObject(garage_cam_ ? "GarageCamera" : "MainCamera"); }

void LookAtCam::OnFrame() {
    if (target_) Owner().LookAt(target_->Position());
}

void RotatePivot180::OnCreate() {
    std::shared_ptr<Mesh>& mesh = Owner().Require<MeshRenderer>().mesh;
    // Works on a copy, since other renderers may share the mesh. A vertex at (1, 2, 3) moves to
    // (-1, 2, -3).
    MeshData turned = mesh->Data();
    for (Vertex& vertex : turned.vertices) vertex.position = Yaw(180) * Vec3(vertex.position);
    RecalculateNormals(turned);
    mesh = std::make_shared<Mesh>(std::move(turned));
}

}  // namespace fw
