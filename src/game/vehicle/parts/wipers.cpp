#include "game/vehicle/parts/wipers.h"

#include "engine/core/clock.h"
#include "engine/render/particle_system.h"

namespace fw {
namespace {

constexpr double kSlowSpeed = 75;  // degrees a second
constexpr double kFastSpeed = 150;

}  // namespace

void Wipers::OnFrame() {
    const bool on = wipering != WiperSpeed::kOff;
    if (!on && travelled_ == 0) return;
    if (on) speed_ = wipering == WiperSpeed::kFast ? kFastSpeed : kSlowSpeed;
    travelled_ += speed_ * DeltaTime();
    if (travelled_ >= 2 * kSweep) travelled_ = on ? travelled_ - 2 * kSweep : 0;
    for (Object* arm : wipers) arm->SetLocalEulerAngles({0, 0, kSweep - std::abs(travelled_ - kSweep)});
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
        return reach >= from_ && reach <= to_ && (bearing - before) * (bearing - angle) <= 0;
    };
    for (ParticleSystem* drops : drops_) std::erase_if(drops->particles, is_wiped);
}

}  // namespace fw
