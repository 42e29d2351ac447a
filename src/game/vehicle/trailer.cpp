/*
 * Runs a semi-trailer, alone or in a set: its lamps and wheels, its crashes, its delivery, and its
 * motion when it belongs to another player. Init prepares it once and decides by `remote` which
 * path it takes later. A local trailer reacts to triggers and contacts and looks for its delivery
 * every late frame, while a remote one ignores them and is posed after its truck.
 */
#include "game/vehicle/trailer.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/coupling_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/truck_rules.h"
#include "game/vehicle/vehicle.h"
#include "game/world/traffic/barrier.h"

namespace fw {
namespace {

constexpr Vec3 kFootRaised{0, 0.3, 0};
constexpr double kSecondsBetweenCrashes = 1;
constexpr double kRemoteTurnRate = 15;  // shares of the remaining turn a second
constexpr Vec3 kAxlesOfSecondTrailer{0, 0, -8.4};

// Ties a list of places to its flare and its light group. Init and SwitchLampsOff both walk this
// table, so a new kind of lamp needs just a row here.
constexpr struct {
    Trailer::Places Trailer::*places;
    std::string_view flare;
    LightGroup Trailer::*group;
} kLamps[] = {
    {&Trailer::ref_blinkers_left, "halo_blink", &Trailer::blinkers_left},
    {&Trailer::ref_blinkers_right, "halo_blink", &Trailer::blinkers_right},
    {&Trailer::ref_pozitii_spate, "halo_pozitii", &Trailer::pozitii_spate},
    {&Trailer::ref_pozitii, "halo_pozitii", &Trailer::pozitii},
    {&Trailer::ref_stop_lights, "halo_stop", &Trailer::stops},
    {&Trailer::ref_reverse_lights, "halo_reverse", &Trailer::rear_lights},
};

VehicleLight& AddLamp(Object& first_place, std::string_view flare) {
    std::vector<Object*> places;
    // The places are gathered before any flare is added, so that nothing added to them can disturb
    // the walk.
    first_place.Walk([&](Object& place) { places.push_back(&place); });
    auto& light = first_place.Add<VehicleLight>();
    light.halo = light.has_flares = true;
    for (Object* place : places) light.AddFlare(VehicleComponentPath(flare), *place);
    return light;
}

// A trailer's wheel looks the same from both sides, so that every one of them is put the same way round.
void AddWheels(const Trailer::Places& pivots) {
    for (Object* pivot : pivots)
        AddWheelModel("Wheels/wheel_trailer", *pivot, /*turned=*/true).SetLayerRecursively(kLayerExterior);
}

// Its king pin goes to the hitch, and its axles are drawn after it.
void DragAlong(Object& trailer, const Vec3& hitch) {
    // The axles' point is taken from the old pose, before the move. The trailer thus swings round
    // gradually behind its hitch instead of copying the turn of the one ahead.
    trailer.SetPose({hitch, LookRotation(hitch - trailer.TransformPoint(kAxlesOfSecondTrailer))});
}

}  // namespace

void Trailer::OnCreate() {
    rigidbody = Owner().Require<RigidBody>();
    const Trailers* set = Owner().GetInParents<Trailers>();
    // A trailer without a set is a train of one, so code that goes through the train needs no
    // special case.
    train_ = set ? set->trailers : std::vector<Handle<Trailer>>{this};
}

Object& Trailer::TrainObject() const {
    const Trailers* set = Owner().GetInParents<Trailers>();
    return set ? set->Owner() : Owner();
}

void Trailer::Init(bool remote) {
    multiplayer = remote;
    // Kinematic, so that gravity and contacts do not move it.
    rigidbody->SetKinematic(true);
    ref_body->SetLayerRecursively(kLayerExterior);
    foot = ref_body->Find("foot");
    for (const auto& lamp : kLamps)
        if (const Places& places = this->*lamp.places; !places.empty())
            (this->*lamp.group).Add(AddLamp(*places.front(), lamp.flare));
    // Has to follow the loop above, which fills the groups.
    SwitchLampsOff();
    AddWheels(ref_wheel_pivots_f);
    AddWheels(ref_wheel_pivots_r);
    if (shadow && IsBasicDevice()) shadow->SetActive(false);
    if (!remote) return;

    DisableWheelPhysics(Owner());
    if (auto* joint = Owner().Get<CouplingJoint>()) joint->SetEnabled(false);
    if (trailer_attach) trailer_attach->SetActive(false);
    // Comes last, because it puts the whole object on the remote layer, over the exterior layer
    // given to the body and the wheels above.
    AttachedTrailer();
}

void Trailer::AttachedTrailer() {
    if (multiplayer) Owner().SetLayerRecursively(kLayerRemote);
}

void Trailer::Foot(bool up) {
    if (foot) foot->SetLocalPosition(up ? kFootRaised : Vec3{});
}

void Trailer::SwitchLampsOff() const {
    for (const auto& lamp : kLamps) (this->*lamp.group).Turn(false);
}

void Trailer::OnTriggerEnter(Collider& zone) {
    if (multiplayer) return;
    if (zone.Owner().tag == "point_unload") {
        unload_collider = zone;
        check_inside_unload = true;
    }
    if (zone.Owner().tag == "barrier") zone.Owner().Require<Barrier>().HoldTrailer();
}

void Trailer::OnTriggerExit(Collider& zone) {
    if (multiplayer) return;
    // The bay itself stays remembered; CheckDelivery looks at the flag first.
    if (zone.Owner().tag == "point_unload") check_inside_unload = false;
    if (zone.Owner().tag == "barrier") zone.Owner().Require<Barrier>().CloseTrailer();
}

void Trailer::OnContact(const Contact& contact) {
    if (multiplayer || !IsCrash(contact, /*to_trailer=*/true)) return;
    ThrowSparks(contact);
    // Sparks fly at every crash, but damage counts at most once in a second, so that one long
    // scrape is not charged at each contact.
    if (SecondsSince(last_update_crash) <= kSecondsBetweenCrashes) return;
    last_update_crash = Now();
    // Summed in 64 bits and then limited, so that the total cannot overflow. A crash at a
    // displayed speed of 60 adds 4.
    if (vehicle)
        damage = SaturatedInt(std::int64_t{damage} + DamageAt(vehicle->vehicleController->vehicleSpeed).trailer);
}

void Trailer::OnLateFrame() {
    // The link to the truck outlasts uncoupling, so the truck must also name this trailer as its
    // own.
    if (!vehicle || vehicle->trailer != this) return;
    multiplayer ? FollowRemoteTruck() : CheckDelivery();
}

void Trailer::CheckDelivery() {
    if (!check_inside_unload || !unload_collider || !vehicle->main || !vehicle->main->current_job) return;
    const Bounds bay = unload_collider->WorldBounds();
    for (const Object* corner : {collider_check0, collider_check1, collider_check2, collider_check3})
        if (!bay.Contains(corner->Position())) return;
    // Cleared before reporting, so that one stay in the bay completes one job. The trailer must
    // enter again to be checked again.
    check_inside_unload = false;
    vehicle->main->JobComplete(false);
}

void Trailer::FollowRemoteTruck() {
    Owner().SetPose({vehicle->ref_trailer_attach->Position(),
                     Lerp(Owner().Rotation(), syncRotation, DeltaTime() * kRemoteTurnRate)});
    // Goes from front to back, since each hitch is read from a trailer that has already been moved
    // in this frame. The joint is disabled on a remote trailer that has one, yet still tells where
    // the hitch is.
    for (std::size_t i = 1; i < train_.size(); ++i) {
        const Object& ahead = train_[i - 1]->Owner();
        DragAlong(train_[i]->Owner(), ahead.TransformPoint(ahead.Require<CouplingJoint>().Hitch()));
    }
}

void Trailers::Init(bool remote) {
    for (Trailer* trailer : trailers) trailer->Init(remote);
}

}  // namespace fw
