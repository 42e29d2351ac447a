// Another player's truck, and what the driven one tells the room.
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/level.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/parts/floating_text.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr Vec3 kNamePlace{0, 5, 0};
constexpr double kNameShownWithin = 200;  // metres
constexpr double kWheelsSpinWithin = 50;
constexpr double kSpinPerKmh = 300;  // degrees a second

// Metres. Nothing drives so far between two poses: that is a rescue or the ferry.
constexpr double kLongestGlide = 60;
// Metres between two trucks: at the first their rigs cannot touch, and beyond the second it does not matter.
constexpr double kClearOfEachOther = 24;
constexpr double kSolidWithin = 200;
constexpr double kLeap = 10;  // metres in one frame

}  // namespace

void Vehicle::BecomeRemote() {
    hud_text_pos = Owner().AddChild("hud_text_pos", kNamePlace);
    floating_name_ = AddVehicleComponent("floating_name", *hud_text_pos).Require<FloatingText>();
    Owner().SetLayerRecursively(kLayerRemote);
    hud_text_pos->SetLayerRecursively(kLayerDefault);
    if (main && main->minimap) my_minimap_icon = main->minimap->AddRemoteIcon(Owner());
    glide_.start = glide_.end = Owner().Position();
    glide_.pose = Owner().WorldPose();
    SetSolid(false);
}

void Vehicle::ReceivePose(const Pose& pose, const Vec3& velocity, int speed_kmh) {
    const double interval = SecondsSince(glide_.received_at);
    const Vec3 carried_on = glide_.pose.position + glide_.velocity * interval;
    const auto is_near = [&](const Vec3& place) { return glm::distance(place, Owner().Position()) <= kLongestGlide; };
    const bool glides = glide_.has_pose && is_near(carried_on) && is_near(pose.position);
    if (!glides) PlaceRemoteRig(pose);
    glide_ = {
        .start = Owner().Position(),
        .end = glides ? carried_on : pose.position,
        .duration = interval,
        .received_at = Now(),
        .pose = pose,
        .velocity = velocity,
        .speed_kmh = speed_kmh,
        .has_pose = true,
    };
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
    const bool solid = !has_leapt && away < kSolidWithin && (solid_ || (glide_.has_pose && away > kClearOfEachOther));
    if (solid != solid_) SetSolid(solid);
}

void Vehicle::SetSolid(bool solid) {
    solid_ = solid;
    for (Object* part : {&Owner(), trailer ? &trailer->TrainObject() : nullptr})
        if (part)
            for (Collider* collider : part->AllInTree<Collider>()) collider->SetEnabled(solid);
}

void Vehicle::GlideOn() {
    glide_.time += DeltaTime();
    const double fraction = glide_.duration > 0 ? glide_.time / glide_.duration : 1;
    Owner().SetPose(
        {Lerp(glide_.start, glide_.end, fraction), Lerp(Owner().Rotation(), glide_.pose.rotation, DeltaTime())});

    const Vehicle* own = main ? main->truck.get() : nullptr;
    const double away = own ? glm::distance(own->Owner().Position(), Owner().Position()) : 0;
    WatchClearance(away);
    floating_name_->SetText(username);
    hud_text_pos->SetActive(away < kNameShownWithin && !MainGameplay::paused);

    if (away < kWheelsSpinWithin && glide_.speed_kmh > 0) SpinWheels(glide_.speed_kmh * kSpinPerKmh * DeltaTime());
}

void Vehicle::SpinWheels(double degrees) const {
    SpinPivots(ref_wheel_pivots_f, degrees);
    SpinPivots(ref_wheel_pivots_r, degrees);
    if (!trailer) return;
    for (const Trailer* towed : trailer->Train()) {
        SpinPivots(towed->ref_wheel_pivots_f, degrees);
        SpinPivots(towed->ref_wheel_pivots_r, degrees);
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
