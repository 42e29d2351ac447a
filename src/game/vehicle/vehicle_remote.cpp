// Another player's truck, and what the driven one tells the room.
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/level.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr Vec3 kNamePlace{0, 5, 0};
constexpr double kNameShownWithin = 200;  // metres
constexpr double kWheelsSpinWithin = 50;
constexpr double kSpinPerKmh = 5;  // degrees a frame

// Metres. Nothing drives so far between two poses: that is a rescue or the ferry.
constexpr double kLongestGlide = 60;
// Metres between two trucks: at the first their rigs cannot touch, and beyond the second it does not matter.
constexpr double kClearOfEachOther = 24;
constexpr double kSolidWithin = 200;
constexpr double kLeap = 10;  // metres in one frame

}  // namespace

void Vehicle::BecomeRemote() {
    hud_text_pos = Owner().AddChild("hud_text_pos", kNamePlace);
    Owner().SetLayerRecursively(kLayerRemote);
    hud_text_pos->SetLayerRecursively(kLayerDefault);
    if (main && main->minimap) my_minimap_icon = main->minimap->AddRemoteIcon(Owner());
    syncStartPosition = syncEndPosition = syncPosition = Owner().Position();
    syncRotation = Owner().Rotation();
    SetSolid(false);
}

// The truck glides from where it stands to where the last pose has gone on to by now, so that it keeps moving
// without ever running ahead of its owner. The first pose, and one too far off to glide to, put it there at once.
void Vehicle::ReceivePose(const Pose& pose, const Vec3& velocity, int speed_kmh) {
    syncDelay = SecondsSince(lastSynchronizationTime);
    lastSynchronizationTime = Now();
    syncTime = 0;
    const Vec3 carried_on = syncPosition + syncVelocity * syncDelay;
    const auto is_near = [&](const Vec3& place) { return glm::distance(place, Owner().Position()) <= kLongestGlide; };
    const bool glides = has_pose_ && is_near(carried_on) && is_near(pose.position);
    if (!glides) PlaceRemoteRig(pose);
    syncEndPosition = glides ? carried_on : pose.position;
    syncStartPosition = Owner().Position();
    syncPosition = pose.position;
    syncVelocity = velocity;
    syncRotation = pose.rotation;
    syncSpeed = speed_kmh;
    has_pose_ = true;
}

void Vehicle::PlaceRemoteRig(const Pose& pose) {
    SetSolid(false);
    Owner().SetPose(pose);
    if (!trailer) return;
    trailer->syncRotation = pose.rotation;
    trailer->Owner().SetRotation(pose.rotation);
}

// A rig that appears where the player's own stands, or the other way round, would trap it. So after every leap it can
// be driven through, until the two have come apart.
void Vehicle::WatchClearance(double away) {
    const bool has_leapt = std::abs(away - std::exchange(last_away_, away)) > kLeap;
    const bool solid = !has_leapt && away < kSolidWithin && (solid_ || (has_pose_ && away > kClearOfEachOther));
    if (solid != solid_) SetSolid(solid);
}

// Its owner's game has met whatever it touches, and moved it on. Here it only stops what runs into it.
void Vehicle::SetSolid(bool solid) {
    solid_ = solid;
    for (Object* part : {&Owner(), trailer ? &trailer->TrainObject() : nullptr}) {
        if (!part) continue;
        for (RigidBody* body : part->AllInTree<RigidBody>()) body->SetYielding(true);
        for (Collider* collider : part->AllInTree<Collider>()) collider->SetEnabled(solid);
    }
}

void Vehicle::GlideOn() {
    syncTime += DeltaTime();
    const double fraction = syncDelay > 0 ? syncTime / syncDelay : 1;
    Owner().SetPose(
        {Lerp(syncStartPosition, syncEndPosition, fraction), Lerp(Owner().Rotation(), syncRotation, DeltaTime())});

    const Vehicle* own = main ? main->truck.get() : nullptr;
    const double away = own ? glm::distance(own->Owner().Position(), Owner().Position()) : 0;
    WatchClearance(away);
    hud_text_pos->SetActive(away < kNameShownWithin && !MainGameplay::paused);

    if (away < kWheelsSpinWithin && syncSpeed > 0) SpinWheels(syncSpeed * kSpinPerKmh);
}

void Vehicle::SpinWheels(double degrees) const {
    SpinPivots(ref_wheel_pivots_f, degrees);
    SpinPivots(ref_wheel_pivots_r, degrees);
    if (!trailer) return;
    // A trailer's left pivots face the other way.
    for (const Trailer* towed : trailer->Train())
        for (const Trailer::Places* pivots : {&towed->ref_wheel_pivots_f, &towed->ref_wheel_pivots_r})
            for (std::size_t i = 0; i < pivots->size(); ++i) (*pivots)[i]->Rotate({i % 2 ? degrees : -degrees, 0, 0});
}

// Each wheel is turned back within its pivot, so that it looks as it did and rolls forward as the pivot turns back.
void Vehicle::MirrorLeftTrailerWheels() const {
    for (const Trailer* towed : trailer->Train())
        for (const Trailer::Places* pivots : {&towed->ref_wheel_pivots_f, &towed->ref_wheel_pivots_r})
            for (std::size_t i = 0; i < pivots->size(); i += 2) {
                Object& pivot = *(*pivots)[i];
                pivot.SetLocalRotation(pivot.LocalRotation() * Yaw(180));
                for (Object* model : pivot.Children()) model->SetLocalRotation(Yaw(180) * model->LocalRotation());
            }
}

void Vehicle::Report(int VehicleStatsGPGS::*field, int value) const {
    if (!Level::multiplayer || !IsDriven() || !main) return;
    constexpr int kSame = VehicleStatsGPGS::NoChange;
    VehicleStatsGPGS report{
        .horn = kSame, .blinkers = kSame, .headlights = kSame, .stoplights = kSame, .rearlights = kSame};
    report.*field = value;
    Gameplay_GPGS::SendVehicleStats(report.horn, report.blinkers, report.headlights, report.stoplights,
                                    report.rearlights);
}

// Whoever has just come into view has not seen the player's own truck either.
void Vehicle::AnnounceOwnTuning() const {
    if (main) main->multiplayer_gpgs->SendVehicleTuning();
}

}  // namespace fw
