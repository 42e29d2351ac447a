/*
 * Wipers sets every arm's angle from the clock, and WiperMask compares its parent arm's angle with
 * that of the frame before to erase the drops in between.
 */
#include "game/vehicle/parts/wipers.h"

#include "engine/core/clock.h"
#include "engine/render/particle_system.h"

namespace fw {
namespace {

constexpr double kSlowSpeed = 75;  // degrees a second
constexpr double kFastSpeed = 150;
constexpr double kRestingWithin = 5;  // degrees

}  // namespace

void Wipers::OnStep() {
    if (wipering != WiperSpeed::kOff) {
        speed = wipering == WiperSpeed::kFast ? kFastSpeed : kSlowSpeed;
        returned_wipers = false;
    } else if (returned_wipers) {
        return;
    } else if (!wipers.empty() && DeltaAngle(0, wipers.front()->LocalEulerAngles().z) <= kRestingWithin) {
        returned_wipers = true;
        return;
    }
    // A triangle wave with a period of 180 degrees. At 75 degrees a second and a clock of 2 s, 150
    // degrees are travelled and the angle is 90 - |150 - 90| = 30, on the way back.
    const double travelled = std::fmod(Now() * speed, 2 * kSweep);
    for (Object* arm : wipers) {
        Vec3 angles = arm->LocalEulerAngles();
        angles.z = kSweep - std::abs(travelled - kSweep);
        arm->SetLocalEulerAngles(angles);
    }
}

void WiperMask::OnLateFrame() {
    const Object& arm = *Owner().Parent();
    const double angle = DeltaAngle(0, arm.LocalEulerAngles().z);
    const double before = std::exchange(angle_, angle);
    if (angle == before) return;
    const auto is_wiped = [&](const Particle& drop) {
        const Vec2 offset = drop.position - arm.LocalPosition();
        const double reach = glm::length(offset);
        const double bearing = Degrees(std::atan2(offset.y, offset.x));
        // The product is negative when the bearing lies between the two angles: from 20 to 30, a
        // drop at 25 gives 5 * -5 and goes, one at 35 gives 15 * 5 and stays.
        return reach >= from_ && reach <= to_ && (bearing - before) * (bearing - angle) <= 0;
    };
    for (ParticleSystem* drops : drops_) std::erase_if(drops->particles, is_wiped);
}

}  // namespace fw
