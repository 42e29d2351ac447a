/*
 * Builds the motorway's bridges into the chunks that the road passes through. BuildBridges cuts
 * each bridge to the chunk's stretch and adds that share of the deck and its piers. The arches or
 * the pylons with their stays are not cut: the chunk that holds the middle of the bridge builds
 * them whole. They go into two meshes, one for the distance and one for close by, and both must
 * come out alike.
 */
#include "content/scenery/atlas/atlas.h"
#include "content/world/motorway_scenery.h"
#include "content/world/palette.h"
#include "content/world/plan/terrain.h"
#include "content/world/road_surface.h"

namespace fw {
namespace {

constexpr double kDeckHalfWidth = kMotorwaySection.edge + 2;
constexpr double kDeckDepth = 1.8;
constexpr double kPierSpacing = 40;
constexpr double kPierFoot = kSeaLevel - 6;
constexpr double kLeastStayedSpan = 290;  // a shorter bridge hangs from arches
constexpr Color kSteelWhite = Color::Hex(0xe6e8ea);
constexpr Color kArchColors[] = {Color::Hex(0x4f8578), Color::Hex(0xa8483a), Color::Hex(0x4a6f9c)};

Vec3 OnEdge(const Road& road, double along, Side side, double height = 0) {
    return road.PoseAt(along, side, kDeckHalfWidth + 0.4).position + kUp * height;
}

void AddDeck(MeshBuilder& mesh, const Road& road, const Span& span) {
    constexpr Vec2 kSection[] = {{-kDeckHalfWidth, -0.03},
                                 {kDeckHalfWidth, -0.03},
                                 {kDeckHalfWidth, -0.8},
                                 {kDeckHalfWidth / 2, -kDeckDepth},
                                 {-kDeckHalfWidth / 2, -kDeckDepth},
                                 {-kDeckHalfWidth, -0.8}};
    std::vector<Ring> rings;
    for (const double along : StationsOf(road, span)) {
        const Pose pose = road.centre.PoseAt(along);
        Ring& ring = rings.emplace_back();
        // Together with the section's -0.03 this puts the deck's top about 0.13 below the road's
        // line, which leaves room for the carriageway above it.
        for (const Vec2& corner : kSection) ring.push_back(pose * Vec3{corner, 0} - kUp * 0.1);
    }
    mesh.Colored(palette::kConcrete).Crease(0).Loft(rings, kNoCaps);
    // Piers stand at multiples of 40 along the road, not from the start of the span, so that
    // neighbouring chunks agree on them. A span from 130 to 250 has them at 160, 200 and 240. One
    // that falls on a seam belongs to the later chunk, as the end is left out.
    for (double along = std::ceil(span.from / kPierSpacing) * kPierSpacing; along < span.to; along += kPierSpacing) {
        const Pose pose = road.centre.PoseAt(along);
        // Until the end of the loop's body the mesh works in the pose's frame, hence the road's
        // height is taken off the foot's.
        const auto at = mesh.At(pose);
        mesh.BoxBetween({-kDeckHalfWidth / 2, kPierFoot - pose.position.y, -1}, {kDeckHalfWidth / 2, -kDeckDepth, 1});
    }
}

// Two pylons, with a fan of stays to either side of each.
void AddStays(MeshBuilder& mesh, const Road& road, const Span& bridge) {
    constexpr double kPylonHeight = 58;
    constexpr int kStays = 6;
    // A bridge 300 long has its pylons at 90 and 210. Their stays reach 57 to either side, so the
    // two fans end 6 apart at the middle.
    const double reach = bridge.Length() / 5;
    mesh.Colored(kSteelWhite);
    for (const double pylon : {bridge.Middle() - reach, bridge.Middle() + reach}) {
        mesh.Beam(OnEdge(road, pylon, kLeftSide, 0.7 * kPylonHeight),
                  OnEdge(road, pylon, kRightSide, 0.7 * kPylonHeight), {2, 2.5});
        for (const Side side : kBothSides) {
            const Vec3 foot = road.PoseAt(pylon, side, kDeckHalfWidth + 1.6).position;
            // The foot stands 1.2 further out than the top, so the legs lean inwards, clear of the
            // deck.
            mesh.Cone(AtHeight(OnMap(foot), kPierFoot), OnEdge(road, pylon, side, kPylonHeight), 2, 1.2, 6);
            for (int stay = 1; stay <= kStays; ++stay) {
                // The further out a stay lands, the higher it is fixed: the first at 0.62 of the
                // pylon's height, the last at 0.97.
                const double share = static_cast<double>(stay) / kStays;
                const Vec3 top = OnEdge(road, pylon, side, kPylonHeight * Lerp(0.55, 0.97, share));
                for (const double way : {-reach, reach})
                    mesh.Cylinder(top, OnEdge(road, pylon + way * share * 0.95, side), 0.16, 3, kNoCaps);
            }
        }
    }
}

// A steel arch on either side, with hangers down to the deck and struts across.
void AddArches(MeshBuilder& mesh, const Road& road, const Span& bridge) {
    constexpr int kPanels = 12;
    constexpr double kRise = 22;
    constexpr double kLeastHeadroom = 11;
    const Span arch = Span::Around(bridge.Middle(), bridge.Length() * 0.3);
    const auto along_of = [&](int panel) { return Lerp(arch.from, arch.to, static_cast<double>(panel) / kPanels); };
    // A parabola that is 0 at both ends and 22 at panel 6; panel 3 is at 16.5.
    const auto height_of = [](int panel) { return kRise * (1 - Square(2.0 * panel / kPanels - 1)); };
    const auto joint = [&](int panel, Side side) { return OnEdge(road, along_of(panel), side, height_of(panel)); };
    // The colour follows from where the bridge starts, so both meshes get the same one: a start at
    // 1204.7 gives 1204 % 3 = 1, the second colour.
    mesh.Colored(kArchColors[static_cast<int>(bridge.from) % std::size(kArchColors)]);
    for (int panel = 0; panel < kPanels; ++panel) {
        for (const Side side : kBothSides) {
            mesh.Beam(joint(panel, side), joint(panel + 1, side), {1, 1.3}, kNoCaps);
            // The arch meets the deck at joint 0, where a hanger would have no length.
            if (panel > 0) mesh.Cylinder(joint(panel, side), OnEdge(road, along_of(panel), side), 0.14, 4, kNoCaps);
        }
        // Struts cross above the traffic, so the low joints go without: joint 1 is at 6.7, joint 2
        // at 12.2.
        if (height_of(panel) > kLeastHeadroom)
            mesh.Beam(joint(panel, kLeftSide), joint(panel, kRightSide), {0.6, 0.6}, kNoCaps);
    }
}

}  // namespace

void BuildBridges(Chunk& chunk, const Road& road, const Span& stretch) {
    for (const Span& bridge : road.bridges) {
        // Where the bridge and the stretch do not meet, the end comes before the start and the
        // length is negative.
        const Span here{std::max(bridge.from, stretch.from), std::min(bridge.to, stretch.to)};
        if (here.Length() <= 0) continue;
        // Puts the mesh's pen back at the end of each round, so that the colours set here do not
        // leak into what is built next.
        const auto saved = chunk.structures.Saved();
        Plain(chunk.structures, kWhite);
        AddDeck(chunk.structures, road, here);
        if (!here.Contains(bridge.Middle())) continue;
        // The skyline is seen from afar, but gives way to the buildings close by.
        for (MeshBuilder* mesh : {&chunk.skyline, &chunk.buildings}) {
            const auto saved_pen = mesh->Saved();
            Plain(*mesh, kWhite);
            bridge.Length() < kLeastStayedSpan ? AddArches(*mesh, road, bridge) : AddStays(*mesh, road, bridge);
        }
    }
}

}  // namespace fw
