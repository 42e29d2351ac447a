/*
 * Removes, hides or culls things by device class, trigger or camera distance.
 */
#include "game/world/props/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr int kBestWeakDeviceClass = 1;

}  // namespace

void AutoDestroy::OnStart() {
    if (Level::GetDeviceRange() <= kBestWeakDeviceClass) Destroy(Owner());
}

void DisableObjects::OnStart() {
    // Gathered once, so renderers added to the tree later are not hidden. Show skips those that
    // have gone since.
    for (MeshRenderer* renderer : the_object_->AllInTree<MeshRenderer>()) renders_.emplace_back(renderer);
}

void DisableObjects::Show(bool shown) {
    for (MeshRenderer* renderer : renders_)
        if (renderer) renderer->SetEnabled(shown);
}

void ToggleObjectTrigger::Show(bool shown) { Owner().Require<MeshRenderer>().SetEnabled(shown); }

void LODcam::OnFrame() {
    // Set in every frame, so a main camera that takes over later gets the distances too.
    if (Camera* camera = Camera::Main()) camera->layer_cull_distances = lodDistances;
}

}  // namespace fw
