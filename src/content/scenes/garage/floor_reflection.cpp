/*
 * Keeps a second, mirrored set of renderers in step with the showroom truck. OnLateFrame walks the
 * truck's objects and hands each solid renderer to Mirror with the next slot of images_, then
 * switches off the slots left over. The images are reused from frame to frame, so the pool grows
 * to the largest count met and does not shrink.
 */
#include "content/scenes/garage/floor_reflection.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr Vec3 kUpsideDown{1, -1, 1};

// The turn that a turned thing has in a level mirror.
Quat Reflected(const Quat& rotation) { return {rotation.w, -rotation.x, rotation.y, -rotation.z}; }

// Materials must be known to exist before the shared one is asked for its blending.
bool IsSolid(const MeshRenderer& renderer) {
    return renderer.IsLive() && !renderer.materials.empty() && !renderer.SharedMaterial()->IsBlended();
}

}  // namespace

void FloorReflection::OnStart() {
    main_ = MainGameplay::Find();
    SetEnabled(IsDrawing());
}

// Anew in every frame, since the shop may change any part at any time.
void FloorReflection::OnLateFrame() {
    if (!main_->showroom_vehicle) return;
    std::size_t used = 0;
    main_->showroom_vehicle->Owner().Walk([&](const Object& part) {
        const auto* renderer = part.Get<MeshRenderer>();
        if (renderer && IsSolid(*renderer)) Mirror(*renderer, used++);
    });
    for (std::size_t slot = 0; slot < images_.size(); ++slot) images_[slot]->SetEnabled(slot < used);
}

// Slots come in rising order from 0, so one append at most is enough to make the slot exist.
void FloorReflection::Mirror(const MeshRenderer& original, std::size_t slot) {
    if (slot == images_.size()) images_.emplace_back(Owner().AddChild("image").Add<MeshRenderer>());
    MeshRenderer& image = *images_[slot];
    image.mesh = original.mesh;
    image.materials = original.materials;
    image.tint = original.tint;
    image.casts_shadows = image.receives_shadows = false;

    const Object& part = original.Owner();
    // A part 1.5 above this object gets its image 1.5 below. The turn and the flipped scale are
    // both needed to make a true mirror image, and the sum holds only while this object itself is
    // neither turned nor scaled.
    image.Owner().SetLocalPose({(part.Position() - Owner().Position()) * kUpsideDown, Reflected(part.Rotation())});
    image.Owner().SetLocalScale(part.WorldScale() * kUpsideDown);
}

}  // namespace fw
