// Another player's truck, and what the driven one tells the room.
#include "engine/core/clock.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/level.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/floating_text.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_report.h"

namespace fw {
namespace {

constexpr Vec3 kNamePlace{0, 5, 0};
constexpr double kNameShownWithin = 200;  // metres
constexpr double kWheelsSpinWithin = 50;
constexpr double kSpinPerKmh = 300;  // degrees a second

}  // namespace

void Vehicle::BecomeRemote() {
    hud_text_pos = Owner().AddChild("hud_text_pos", kNamePlace);
    floating_name_ = AddVehicleComponent("floating_name", *hud_text_pos).Require<FloatingText>();
    Owner().SetLayerRecursively(kLayerRemote);
    hud_text_pos->SetLayerRecursively(kLayerDefault);
    if (main && main->minimap) my_minimap_icon = main->minimap->AddRemoteIcon(Owner());
    glide_.start = glide_.end = Owner().Position();
    glide_.pose = Owner().WorldPose();
}

void Vehicle::ReceivePose(const Pose& pose, const Vec3& velocity, int speed_kmh) {
    // There is nothing to glide from before the first one.
    const bool is_first = !glide_.has_pose;
    if (is_first) Owner().SetPose(pose);
    const double interval = is_first ? 0 : SecondsSince(glide_.received_at);
    glide_ = {
        .start = Owner().Position(),
        .end = is_first ? pose.position : glide_.pose.position + glide_.velocity * interval,
        .duration = interval,
        .received_at = Now(),
        .pose = pose,
        .velocity = velocity,
        .speed_kmh = speed_kmh,
        .has_pose = true,
    };
}

void Vehicle::GlideOn() {
    glide_.time += DeltaTime();
    const double fraction = glide_.duration > 0 ? glide_.time / glide_.duration : 1;
    Owner().SetPose(
        {Lerp(glide_.start, glide_.end, fraction), Lerp(Owner().Rotation(), glide_.pose.rotation, DeltaTime())});

    const Vehicle* own = main ? main->truck.get() : nullptr;
    const double away = own ? glm::distance(own->Owner().Position(), Owner().Position()) : 0;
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

void Vehicle::Report(int VehicleReport::*field, int value) const {
    if (!Level::multiplayer || !IsDriven() || !main) return;
    VehicleReport report;
    report.*field = value;
    main->multiplayer_gpgs->SendVehicleStats(report);
}

// Whoever has just come into view has not seen the player's own truck either.
void Vehicle::AnnounceOwnTuning() const {
    if (main && main->truck) main->multiplayer_gpgs->SendVehicleTuning(StoredTuning(main->truck->veh_id));
}

}  // namespace fw
