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
constexpr double kSpeedMargin = 5;        // m/s; it looks as far as it would need to stop from so much faster
constexpr double kHardBraking = 2.5;      // m/s²
constexpr double kSameWay = 0.7;          // cosine
constexpr double kRoadBends = 1 / 800.0;  // by so much of a distance's square, at a motorway's tightest

constexpr LayerMask kInTheWay = LayerBit(kLayerTraffic) | LayerBit(kLayerRemote) | LayerBit(kLayerPedestrians);

// Who can no longer stop drives on, except at a red light or a closed crossing.
bool IsClosedLine(const Object& zone, bool can_stop) {
    if (zone.tag == tag::kLightOff || zone.tag == tag::kCrossingStop) return true;
    if (!can_stop) return false;
    if (const auto* light = zone.Get<SemaforPart>()) return !light->IsGreen();
    const auto* signal = zone.Get<RoadSignal>();
    return signal && signal->SaysStop();
}

bool CanStop(double speed, double within) { return Square(speed) < 2 * kHardBraking * within; }

Vec3 VelocityOf(const Collider& collider) { return collider.Body() ? collider.Body()->Velocity() : Vec3{}; }

// Something is on the road where it is joined, or will be there before a rig has pulled out.
bool IsBusy(const Pose& joins) {
    constexpr double kPullingOut = 9;  // seconds
    // Metres
    constexpr double kSight = 220, kBehind = 22, kAhead = 8;
    for (const Collider* found : OverlapSphere(joins.position, kSight, kInTheWay, Triggers::kIgnore)) {
        const Pose seen = joins.Inverse() * found->Owner().WorldPose();
        const double reach = kBehind + glm::length(VelocityOf(*found)) * kPullingOut;
        const bool is_on_road = std::abs(seen.position.x) < kProbe.x + kRoadBends * Square(seen.position.z);
        const bool comes = (seen.rotation * kForward).z > kSameWay && seen.position.z > -reach;
        if (is_on_road && comes && seen.position.z < kAhead) return true;
    }
    return false;
}

std::optional<Obstacle> SearchLine(const Path& line, double nose, double sight, double speed, bool minds_signals) {
    const LayerMask layers = kInTheWay | (minds_signals ? LayerBit(kLayerZones) : 0);
    for (double ahead = 0; ahead < std::min(sight, line.Length() - nose); ahead += kProbe.z) {
        Pose probe = line.PoseAt(nose + ahead + kProbe.z / 2);
        probe.position.y += kProbe.y / 2;
        const Vec3 way = probe.rotation * kForward;
        const bool can_stop = CanStop(speed, ahead + kProbe.z);
        for (const Collider* found : OverlapBox(probe, kProbe, layers)) {
            const Object& object = found->Owner();
            if (!found->IsTrigger())
                return Obstacle{nose + ahead, std::max(glm::dot(VelocityOf(*found), way), 0.0), object.Path()};
            if (glm::dot(object.Forward(), way) > kSameWay && IsClosedLine(object, can_stop))
                return Obstacle{nose + ahead, 0, object.Path() + ' ' + object.tag};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Obstacle> LookAhead(const Course& course, double nose, double speed, bool minds_signals) {
    const double sight = Square((speed + kSpeedMargin) / ApproachSpeed(1));
    const std::optional<Obstacle> on_line = SearchLine(course.Line(), nose, sight, speed, minds_signals);
    const double free = on_line ? on_line->along - nose : sight;
    for (const Merge& merge : course.Merges()) {
        const double ahead = merge.give_way - nose;
        if (ahead < free && CanStop(speed, ahead) && IsBusy(merge.joins))
            return Obstacle{merge.give_way, 0, "the traffic on the road"};
    }
    return on_line;
}

}  // namespace fw
