// Taking a trailer on and leaving it behind.
#include "engine/physics/coupling_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/art.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_art.h"

namespace fw {
namespace {

// Clears the fifth wheel, so that the truck can drive out from under it.
constexpr Vec3 kLiftOnUncoupling{0, 0.2, 0};

}  // namespace

// Expects `trailer` to be set already and hitches it to the truck with a new joint. A double set
// is sorted out first, because that step may point `trailer` at another trailer of the set, and
// the joint must hold the one that ends up there.
void Vehicle::AttachTrailer() {
    if (main && main->isDoubleTrailer()) {
        AttachDoubleTrailer();
    } else {
        trailer->rigidbody->SetKinematic(false);
        trailer->vehicle = this;
    }
    const Vec3 hitch = Owner().InverseTransformPoint(ref_trailer_attach->Position());
    trailer_joint = CoupleTrailer(Owner(), hitch, trailer->Owner());
    // Lamps switched while nothing was coupled never reached this trailer, so it takes over the
    // truck's present state here.
    LightTrailer();
    for (Trailer* towed : trailer->Train()) towed->Foot(true);
    if (Level::multiplayer) trailer->AttachedTrailer();
    if (!main) return;
    main->main_camera->ZoomTrailer(true);
    main->UpdateDashbaord();
}

// Only the first trailer of a set is hitched to the truck; the second is already hitched to the first.
void Vehicle::AttachDoubleTrailer() {
    const Trailers* set = trailer->Owner().GetInParents<Trailers>();
    if (!set) return;
    for (Trailer* towed : set->trailers) towed->rigidbody->SetKinematic(false);
    // Whichever trailer of the set was picked, `trailer` names the first one from here on, and
    // AttachTrailer hitches that one.
    trailer = set->firstTrailer->Require<Trailer>();
    trailer->vehicle = this;
}

// Dipped and full beam light the trailer alike. Turn signals are not copied, since RunBlinkCycle
// sets them again on each run.
void Vehicle::LightTrailer() const {
    TurnTrailerLights(&Trailer::pozitii_spate, headlight_phase > kHeadlightsOff);
    TurnTrailerLights(&Trailer::pozitii, headlight_phase > kHeadlightsOff);
    TurnTrailerLights(&Trailer::stops, stops.IsOn());
    TurnTrailerLights(&Trailer::rear_lights, rear_lights.IsOn());
}

// Does nothing without a trailer. Each towed trailer is frozen where it stands, and its lamps are
// put out before `trailer` is cleared, because TurnTrailerLights reaches nothing after that.
void Vehicle::DetachTrailer() {
    if (!trailer) return;
    if (trailer_joint) trailer_joint->SetEnabled(false);
    Destroy(std::exchange(trailer_joint, nullptr));
    for (Trailer* towed : trailer->Train()) {
        towed->rigidbody->SetFrozen(Freeze::kAll);
        towed->Owner().SetPosition(towed->Owner().Position() + kLiftOnUncoupling);
        towed->SwitchLampsOff();
        towed->Foot(false);
    }
    if (trailer->trailer_attach) trailer->trailer_attach->SetActive(false);
    Destroy(trailer->trailer_attach);
    if (main) main->main_camera->ZoomTrailer(false);
    if (Level::multiplayer) Destroy(trailer->TrainObject());
    left_trailer = std::exchange(trailer, nullptr);
}

// Puts a new trailer behind the truck without making a joint. Cargo that has no art leaves
// everything as it was.
void Vehicle::SpawnTrailer(int cargo_id) {
    const std::string path = TrailerArt(cargo_id);
    if (!The<Art>().HasObject(path)) return;
    // Only the heading is taken over, so a truck that leans on a slope still gets an upright
    // trailer.
    const Quat heading = Yaw(Owner().Heading());
    Object& train = Instantiate(path, {ref_trailer_attach->Position(), heading});
    train.Require<IAttachable>().Init(true);
    // The search may find any trailer of the train, while `trailer` has to be the front one.
    trailer = train.GetInTree<Trailer>()->Train().front();
    trailer->vehicle = this;
    trailer->syncRotation = heading;
    for (Trailer* towed : trailer->Train()) towed->Foot(true);
    MirrorLeftTrailerWheels();
    LightTrailer();
    // The truck's solid state is applied again so that it covers the new trailer's bodies and
    // colliders too. This needs `trailer` to be set.
    SetSolid(solid_);
}

void Vehicle::DestroyTrailer() {
    if (trailer) Destroy(trailer->TrainObject());
    trailer = nullptr;
}

// The old trailer goes first, so cargo without art leaves the truck with none.
void Vehicle::ChangeTrailer(int cargo_id) {
    DestroyTrailer();
    SpawnTrailer(cargo_id);
}

}  // namespace fw
