#include "autopilot/lookout.h"

#include "autopilot/course.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/layers.h"
#include "game/world/traffic/semafor.h"

namespace fw {
namespace {

// The line is searched in boxes of this size.
constexpr Vec3 kProbe{2.8, 3, 1.5};
constexpr double kSpeedMargin = 5;    // m/s; it looks as far as it would need to stop from so much faster
constexpr double kHardBraking = 2.5;  // m/s²
constexpr double kSameWay = 0.7;      // cosine

constexpr LayerMask kInTheWay = LayerBit(kLayerTraffic) | LayerBit(kLayerRemote) | LayerBit(kLayerPedestrians);

// Who can no longer stop drives on, except at a red light or a closed crossing.
bool IsClosedLine(const Object& zone, bool can_stop) {
    if (zone.tag == tag::kLightOff || zone.tag == tag::kCrossingStop) return true;
    if (!can_stop) return false;
    if (const auto* light = zone.Get<SemaforPart>()) return !light->IsGreen();
    const auto* signal = zone.Get<RoadSignal>();
    return signal && signal->SaysStop();
}

}  // namespace

std::optional<Obstacle> LookAhead(const Path& line, double nose, double speed, bool minds_signals) {
    const double sight = Square((speed + kSpeedMargin) / ApproachSpeed(1));
    const LayerMask layers = kInTheWay | (minds_signals ? LayerBit(kLayerZones) : 0);
    for (double ahead = 0; ahead < std::min(sight, line.Length() - nose); ahead += kProbe.z) {
        Pose probe = line.PoseAt(nose + ahead + kProbe.z / 2);
        probe.position.y += kProbe.y / 2;
        const Vec3 way = probe.rotation * kForward;
        const bool can_stop = Square(speed) < 2 * kHardBraking * (ahead + kProbe.z);
        for (const Collider* found : OverlapBox(probe, kProbe, layers)) {
            const Object& object = found->Owner();
            if (!found->IsTrigger()) {
                const Vec3 velocity = found->Body() ? found->Body()->Velocity() : Vec3{};
                return Obstacle{nose + ahead, std::max(glm::dot(velocity, way), 0.0), object.Path()};
            }
            if (glm::dot(object.Forward(), way) > kSameWay && IsClosedLine(object, can_stop))
                return Obstacle{nose + ahead, 0, object.Path() + ' ' + object.tag};
        }
    }
    return std::nullopt;
}

}  // namespace fw
