/*
 * Builds the masts of one junction's traffic lights. Poles, arms and dark heads go into one mesh,
 * while the lamps are objects of their own, inactive at first, whose handles are sorted by colour
 * into the lists of a SemaforPart. Both heads of an approach fill the lists of the same part, so
 * the near lamp and the hanging one can be switched together. Poses from the graph are in the
 * world and are first brought into the frame of the masts object.
 */
#include "content/traffic/signal_masts.h"

#include "content/scenery/model.h"
#include "content/scenery/scenery.h"
#include "content/traffic/road_furniture.h"
#include "content/world/plan/road.h"
#include "engine/render/halo.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/world/traffic/semafor.h"

namespace fw {
namespace {

constexpr double kPostHeadY = 3, kHangingHeadY = 5.5, kArmY = 6.45;
constexpr double kLensRadius = 0.16, kLensPitch = 0.42, kHeadDepth = 0.24;
constexpr Color kPole = Color::Hex(0x565c62);

// From the top.
constexpr struct {
    Color color;
    std::vector<Handle<Object>> SemaforPart::*lamps;
} kAspects[] = {{Color::Hex(0xff2418), &SemaforPart::reds},
                {Color::Hex(0xffb414), &SemaforPart::yellows},
                {Color::Hex(0x20f080), &SemaforPart::greens}};

// `head` faces the way the traffic runs, so its lenses are on its back.
void AddHead(MeshBuilder& mesh, Object& masts, const Pose& head, SemaforPart& part) {
    const auto pen = mesh.At(head);
    Plain(mesh, palette::kCharcoal.Shaded(0.6)).Box({}, {0.44, 3 * kLensPitch + 0.06, kHeadDepth});
    // Seen from the traffic, the dark plate lies 0.02 nearer than the white one and is 0.1 smaller
    // both ways, which leaves a white border 0.05 wide.
    Plain(mesh, palette::kOffWhite).Plate(kForward * 0.1, {0.76, 3 * kLensPitch + 0.38}, Face::kBack);
    Plain(mesh, palette::kCharcoal.Shaded(0.6)).Plate(kForward * 0.08, {0.66, 3 * kLensPitch + 0.28}, Face::kBack);
    Plain(mesh, kPole).Plate(kForward * 0.1, {0.76, 3 * kLensPitch + 0.38}, Face::kFront);
    Vec3 lens{0, kLensPitch, -kHeadDepth / 2 - 0.01};
    for (const auto& aspect : kAspects) {
        Plain(mesh, aspect.color.Shaded(0.22)).Disc(lens, -kForward, kLensRadius, 8);
        // Just in front of the painted lens, and turned round because the shared disc faces
        // forward.
        const Pose lit{lens - kForward * 0.02, Yaw(180)};
        (part.*aspect.lamps).emplace_back(AddSignalLamp(masts, head * lit, aspect.color, kLensRadius));
        lens.y -= kLensPitch;
    }
}

// On the pavement of the corner to the right, some way round it.
Vec3 MastFoot(const RoadGraph& graph, const Approach& approach) {
    constexpr double kRoundCorner = 14, kBehindKerb = 1;
    const auto place = [&](int turn) {
        const double aside = kStreetSection.edge - kStreetSection.outer_lane + kBehindKerb;
        return Moved(graph.lanes[turn].path.PoseAt(kRoundCorner), aside, 0).position;
    };
    // In the frame of the stop line x grows to the right, so the largest x picks the rightmost
    // turn. The lane must lead to at least one turn, as the maximum of an empty range is
    // undefined.
    const auto to_the_right = [&](int turn) { return (approach.stop_line.Inverse() * place(turn)).x; };
    return place(std::ranges::max(graph.lanes[approach.lane].next, {}, to_the_right));
}

}  // namespace

Object& AddSignalLamp(Object& parent, const Pose& lens, const Color& color, double radius) {
    constexpr double kGlow = 8;  // times the radius
    Object& lamp = parent.AddChild("lamp", lens.position, lens.rotation);
    // The shared disc has a radius of 1, so the scale gives a lamp its size and the tint its
    // colour.
    lamp.SetLocalScale(Vec3(radius));
    lamp.SetActive(false);
    auto& disc = lamp.Add<MeshRenderer>(
        The<Art>().Shared("Traffic/lens",
                          [] { return std::make_shared<Mesh>(MeshBuilder().Disc({}, kForward, 1, 10).Take()); }),
        The<Art>().Shared("Traffic/lit", [] { return MakeMaterial({.shader = Shader::kUnlit}); }));
    disc.tint = color;
    disc.casts_shadows = false;
    lamp.Add<Halo>(color, kGlow * radius).directional = true;
    return lamp;
}

void AddSignalMasts(Object& root, const RoadGraph& graph, const Junction& junction, Semafor& lights) {
    Object& masts = root.AddChild("masts");
    masts.SetLayer(kLayerTraffic);  // to be seen from as far as the cars that wait at them
    const Pose to_local = masts.WorldPose().Inverse();
    MeshBuilder mesh;
    for (std::size_t i = 0; i < junction.approaches.size(); ++i) {
        const Approach& approach = junction.approaches[i];
        const Pose post = to_local * Moved(approach.signal, -1.2, 0), line = to_local * approach.stop_line;
        Plain(mesh, kPole).Cylinder(post.position, post.position + kUp * kPostHeadY, 0.06, 5, kNoCaps);
        // There must be a part for every approach, in the order of junction.approaches.
        AddHead(mesh, masts, post * Pose{{0, kPostHeadY, -0.15}}, *lights.semafoare[i]);

        const Vec3 foot = to_local * MastFoot(graph, approach);
        // As far ahead of the stop line as the mast's foot, so that the arm runs straight across
        // the road.
        const Pose over_lane = Moved(line, 0.6, (line.Inverse() * foot).z);
        Plain(mesh, kPole).Cone(foot, foot + kUp * (kArmY + 0.2), 0.15, 0.1, 6, kNoCaps);
        // The arm ends at a height of 6.35, just over the top of the backing plate at 5.5 + 0.82 =
        // 6.32.
        mesh.Cone(foot + kUp * kArmY, over_lane * Vec3{-0.3, kArmY - 0.1, 0}, 0.09, 0.06, 5, kNoCaps);
        AddHead(mesh, masts, over_lane * Pose{kUp * kHangingHeadY}, *lights.semafoare[i]);
    }
    masts.Add<MeshRenderer>(std::make_shared<Mesh>(mesh.Take()), SceneryMaterial());
}

}  // namespace fw
