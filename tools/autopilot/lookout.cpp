#include "autopilot/lookout.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/layers.h"

namespace fw {
namespace {

// The line is searched in boxes of this size.
constexpr Vec3 kProbe{3, 3, 2};
constexpr LayerMask kMovers = LayerBit(kLayerTraffic) | LayerBit(kLayerRemote);

}  // namespace

std::optional<Obstacle> LookAhead(const Path& line, double from, double to, bool) {
    for (double along = from; along < std::min(to, line.Length()); along += kProbe.z) {
        Pose probe = line.PoseAt(along + kProbe.z / 2);
        probe.position.y += kProbe.y / 2;
        for (const Collider* found : OverlapBox(probe, kProbe, kMovers, Triggers::kIgnore)) {
            const Vec3 velocity = found->Body() ? found->Body()->Velocity() : Vec3{};
            return Obstacle{along, std::max(glm::dot(velocity, probe.rotation * kForward), 0.0), found->Owner().Path()};
        }
    }
    return std::nullopt;
}

}  // namespace fw
