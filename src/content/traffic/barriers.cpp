// Booms and gates. Neither is solid: one that was slow to open must never trap a rig.
#include "content/scenery/model.h"
#include "content/scenery/street_furniture.h"
#include "content/traffic/road_furniture.h"
#include "content/traffic/templates.h"
#include "content/world/plan/road.h"
#include "content/world/plan/yard_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/animator.h"
#include "game/layers.h"
#include "game/world/traffic/barrier.h"
#include "game/world/traffic/traffic_tags.h"

namespace fw {
namespace {

using Property = AnimationTrack::Property;

constexpr double kZoneHeight = 4;
constexpr double kPivotY = 1.05;

// A single key at time 0 makes a state a still pose; the travel between two poses is not in the
// tracks.
AnimationTrack Holding(Object& target, Property property, const Vec3& value) {
    return {target, property, {{0, value}}};
}

void AddBoomArm(Model& model, double length) {
    constexpr double kStripe = 0.6;
    // Rounded down and then stretched to fill the arm: 5.2 gives 8 stripes of 0.65. An arm shorter
    // than 0.6 gets none.
    const int stripes = static_cast<int>(length / kStripe);
    for (int i = 0; i < stripes; ++i)
        Luminous(model, Tile::kPlain, i % 2 == 0 ? palette::kSignRed : kWhite, 0.4)
            .Box(kRight * ((i + 0.5) * length / stripes), {length / stripes, 0.16, 0.08}, {Face::kLeft});
    Plain(model, palette::kCharcoal).Box(-kRight * 0.3, {0.6, 0.26, 0.12});
}

// From here on x runs along the fence, and z into the yard.
constexpr double kLeaf = 9, kGateHeight = 2;
constexpr double kGateSetback = 24;  // from the street's centre line: a rig has straightened out by then
constexpr double kGateMiddle = yard_layout::kWayOutZ + 1;

void AddGateLeaf(Model& model) {
    constexpr double kBarSpacing = 0.5;
    Plain(model, palette::kWarningYellow);
    for (const double y : {0.2, kGateHeight}) model.Box(kUp * y, {kLeaf, 0.12, 0.08});
    for (const double x : {-kLeaf / 2, 0.0, kLeaf / 2})
        model.Box({x, 0.1 + kGateHeight / 2, 0}, {0.12, kGateHeight - 0.2, 0.1});
    Plain(model, palette::kGalvanised);
    // Runs from -4 to 4, which makes 17 bars. Halves are exact in binary, so adding them up cannot
    // gain or lose a bar through rounding.
    for (double x = kBarSpacing - kLeaf / 2; x < kLeaf / 2; x += kBarSpacing)
        for (const Face face : {Face::kFront, Face::kBack})
            model.Plate({x, 0.1 + kGateHeight / 2, 0}, {0.06, kGateHeight - 0.2}, face);
}

// The fences that lead from the gaps in the yard's front to its two gates. The origin is between the gates.
void AddGateFences(Model& model) {
    // The origin lies kGateSetback from the street's centre line, so subtracting it turns a
    // distance from that line into a local z.
    constexpr double kFrontGap = 17, kStreetFence = kBuildingLine + 1 - kGateSetback;
    const auto fence = [&](const Vec3& from, const Vec3& to) {
        AddYardFence(model, from, to);
        // Mirroring makes one of the two sides run the other way along x, hence abs: a size must
        // be positive. The extra 0.2 gives the fence its thickness.
        model.Solid((from + to) / 2, glm::abs(to - from) + Vec3{0.2, kGateHeight, 0.2});
    };
    for (const double side : {-1, 1}) {
        const auto at = [&](double x, double z = 0) { return Vec3{side * x, 0, z}; };
        fence(at(kFrontGap, kStreetFence), at(kFrontGap));
        fence(at(kFrontGap), at(kGateMiddle - kLeaf));
        fence(at(kGateMiddle + kLeaf), at(yard_layout::kHalfLength));
        // The opening is 18 wide, and posts 9.3 either side of its middle leave 0.05 beside a
        // closed leaf.
        for (const double post : {-kLeaf - 0.3, kLeaf + 0.3})
            Plain(model, palette::kPaleConcrete).Box(at(kGateMiddle + post) + kUp * 1.3, {0.5, 2.6, 0.5});
    }
}

void AddGate(Object& gates, double x) {
    constexpr Vec3 kZone{2 * kLeaf + 8, kZoneHeight, 34};  // from the pavement to well inside
    Object& zone = MakeZone(gates.AddChild("gate", kRight * x), std::string(tag::kBarrier), kZone);
    AnimationState closed{.name = "closing"}, open{.name = "opening"};
    for (const double side : {-1, 1}) {
        // Middles at 4.5 either side let two leaves of 9 meet in the centre. The 0.45 sets them
        // inside the fence line, so that they can slide past it.
        const Vec3 shut{side * kLeaf / 2, 0, 0.45};
        Object& leaf = zone.AddChild("leaf", shut);
        leaf.SetLayer(kLayerBuildings);
        AttachModel(leaf, "gate leaf", AddGateLeaf);
        closed.tracks.push_back(Holding(leaf, Property::kPosition, shut));
        // Slides out by its own width, from 4.5 to 13.5, so it stands beside the fence and leaves
        // the full 18 clear.
        open.tracks.push_back(Holding(leaf, Property::kPosition, shut + kRight * (side * kLeaf)));
    }
    auto& barrier = zone.Add<Barrier>();
    barrier.swing_seconds = 1.8;
    barrier.anim = zone.Add<Animator>();
    barrier.anim->AddState(closed);
    barrier.anim->AddState(open);
    barrier.sound = AddRunningSound(zone, "gate", 12);
    // The gate clip is a one-shot, so it must neither repeat nor start with the object.
    barrier.sound->loop = barrier.sound->play_on_enable = false;
}

}  // namespace

// The Barrier sits on the holder and the Animator on the stand, whose child is the arm. The
// barrier is returned so that the caller can set the swing time.
Barrier& AddBoom(Object& holder, const Pose& foot, double length) {
    constexpr double kRaised = 85;  // degrees
    Object& stand = holder.AddChild("boom", foot.position, foot.rotation);
    stand.SetLayer(kLayerTraffic);
    AttachModel(stand, "boom stand", [](Model& model) {
        Plain(model, palette::kWarningYellow).BevelledBox({0, 0.62, 0.25}, {0.4, 1.24, 0.36}, 0.04);
    });
    Object& arm = stand.AddChild("arm", kUp * kPivotY);
    AttachModel(arm, fmt::format("boom arm {}", length), [&](Model& model) { AddBoomArm(model, length); });

    auto& barrier = holder.Add<Barrier>();
    barrier.is_gate = false;
    barrier.anim = stand.Add<Animator>();
    barrier.anim->AddState({.name = "close", .tracks = {Holding(arm, Property::kEulerAngles, {})}});
    // Turning about z lifts the arm, which lies along +x, to 5 degrees short of upright.
    barrier.anim->AddState({.name = "open", .tracks = {Holding(arm, Property::kEulerAngles, {0, 0, kRaised})}});
    return barrier;
}

void AddTollBoom(const Site& toll) {
    constexpr Pose kOnIsland{{-3, 0.2, 7.6}};  // just clear of the roof
    constexpr Vec3 kZone{3, kZoneHeight, 20};
    Object& zone =
        MakeZone(NewObject("toll_boom", Moved(toll.stop, 0, kOnIsland.position.z)), std::string(tag::kBarrier), kZone);
    // The zone already stands at the 7.6 along z, so only x and y are left for the foot; keeping z
    // would count it twice. The arm reaches from -3 to 2.2.
    AddBoom(zone, {kOnIsland.position * Vec3{1, 1, 0}}, 5.2).swing_seconds = 0.7;
}

void AddYardGates(const RoadGraph& graph, const Yard& yard) {
    using namespace yard_layout;
    // The warehouse point lies on the way in, and faces into the yard.
    Object& gates =
        NewObject("yard_gates", Moved(graph.sites[yard.site].stop, kWayInZ, kGateSetback - kWarehousePointX));
    gates.SetLayer(kLayerBuildings);
    AttachModel(gates, "gate fences", AddGateFences);
    // The gates stand at equal distances from the origin, in the openings that AddGateFences
    // leaves on either side.
    for (const double x : {-kGateMiddle, kGateMiddle}) AddGate(gates, x);
}

}  // namespace fw
