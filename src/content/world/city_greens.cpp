/*
 * Lays the ground between a city's buildings and plants it: grass or paving on the blocks, park
 * squares and courtyards, trees and lamps at corners, scattered trees and the hedge around it all.
 * One chunk takes everything. The random choices are seeded from places and the city's id, so a
 * job that is run again grows the same trees. Scattering needs the finished footprints of the
 * buildings, while the hedge depends only on the city's limits and its motorways.
 */
#include "content/world/city_lots.h"
#include "content/world/city_scenery.h"
#include "content/world/motorway_scenery.h"
#include "content/world/palette.h"
#include "content/world/plan/noise.h"
#include "content/world/road_surface.h"

namespace fw {
namespace {

using namespace palette;

constexpr double kHedgeWallHeight = 2.5;
// The longest that one piece of hedge may be.
constexpr double kHedgePiece = 40;
constexpr double kTreeSpacing = 19;
constexpr double kTreeClearance = 4;
// Also the margin that scattered trees keep from the middle of a path, which leaves them 3.5 clear
// of its edge.
constexpr double kPathWidth = 7;

std::vector<Vec3> Raised(const Path& outline, double height) {
    std::vector<Vec3> raised;
    for (const Vec3& point : outline.Points()) raised.push_back(AtHeight(OnMap(point), height));
    return raised;
}

// A round square, with a path to the street each way.
void LayOutPark(Chunk& chunk, const Block& block, const Vec2& centre, double radius) {
    constexpr int kSides = 28;
    const Color stones = Lerp(kFlagstones.Shaded(1.1), kSnow, 0.7 * Winter(centre.y));
    std::vector<Vec3> square;
    for (const Vec2& corner : CircleOutline(radius, kSides))
        square.push_back(AtHeight(centre + corner, kKerbHeight + kPaintLift));
    chunk.markings.Patch(square, stones);
    for (const double heading : {0, 90, 180, 270}) {
        const Pose way{AtHeight(centre, kKerbHeight), Yaw(heading)};
        // Steps outwards by one until the point leaves the block, so the path reaches the outline
        // and overshoots it by no more than a step.
        double length = radius;
        while (Encloses(block.outline, OnMap(way * (kForward * length)))) ++length;
        // Starts one inside the radius because the circle curves away from the path's corners.
        // With a radius of 14, the rim 3.5 to the side of the middle is only about 13.56 out, and
        // a path begun at 14 would leave a gap there.
        chunk.markings.Rectangle(way, {-kPathWidth / 2, radius - 1}, {kPathWidth / 2, length}, stones, kPaintLift);
    }
}

// Gardens behind the houses, with a few trees that show over the roofs.
void LayOutCourtyard(Chunk& chunk, const Block& block, TreeKind kind) {
    constexpr double kBehindHouses = 19;
    constexpr double kGroundPerTree = 650;  // square metres
    const Vec3 centre = block.outline.Extent().Center();
    const Vec2 size = OnMap(block.outline.Extent().Size());
    // Scales each axis so that a strip of 19 stays free on either side: a block 100 wide gets a
    // factor of 0.62 and a lawn 62 wide. The height factor of zero makes the lawn flat.
    const Vec3 shrink = AtHeight(1.0 - 2 * kBehindHouses / size, 0);
    std::vector<Vec3> lawn;
    for (const Vec3& point : block.outline.Points())
        lawn.push_back(centre + (point - centre) * shrink + kUp * (kKerbHeight + 2 * kPaintLift));
    chunk.markings.Patch(lawn, UnderSnow(kLawn.Shaded(0.9), centre.z));

    Random random = RandomAt(Vec2i(OnMap(centre)), 0);
    // A fraction counts as one more tree, so an extent of 100 by 100 gets 16 for its 15.4. Each
    // stands on a line from the centre to a corner of the lawn, short of the corner.
    for (int tree = 0; tree < size.x * size.y / kGroundPerTree; ++tree)
        chunk.Plant(kind, Lerp(centre, random.Pick(lawn), random.Real(0.45, 0.92)), 1.15);
}

void CoverBlocks(Chunk& chunk, const CityPlan& city, TreeKind kind) {
    constexpr double kParkSquareRadius = 14;
    for (const Block& block : city.blocks) {
        const Color color =
            block.is_park ? UnderSnow(kLawn, city.at.y) : Lerp(kFlagstones.Shaded(0.92), kSnow, Winter(city.at.y));
        (block.is_park ? chunk.verges : chunk.paving).Patch(Raised(block.outline, kKerbHeight), color);
        if (!block.is_park) LayOutCourtyard(chunk, block, kind);
        // The first park is the landmark's, and its square is made to reach 2 beyond the
        // landmark's radius.
        for (const Vec2& park : city.parks)
            if (Encloses(block.outline, park))
                LayOutPark(chunk, block, park, park == city.parks.front() ? kLandmarkRadius + 2 : kParkSquareRadius);
    }
}

// A tree, and a lamp that lights the junction from the back of the pavement.
void FurnishCorners(Chunk& chunk, const Europe& europe, const CityPlan& city, TreeKind kind) {
    constexpr double kBehindPavement = kBuildingLine + 3.5;
    for (const int id : city.nodes) {
        const Node& node = europe.nodes[id];
        for (std::size_t arm = 0; arm < node.arms.size(); ++arm) {
            const Path corner = node.Corner(arm, kBehindPavement);
            const Vec3 middle = corner.At(corner.Length() / 2);
            if (!IsInPark(city, OnMap(middle))) chunk.PlantSolid(kind, middle, 0.8);
            const Path pavement = node.Corner(arm, kBuildingLine);
            // Where only two arms meet the street merely goes on, so there is no junction to
            // light.
            if (node.arms.size() > 2) chunk.AddLamp(pavement.PoseAt(pavement.Length() / 2));
        }
    }
}

// Parks and the land between the ring and the hedge. The landmark's lawn stays open, so that it can be seen.
void ScatterTrees(Chunk& chunk, const Europe& europe, const CityPlan& city, const std::vector<Footprint>& built,
                  TreeKind kind) {
    constexpr double kOpenLawn = kLandmarkRadius + 24;
    const auto is_free = [&](const Vec2& at) {
        const auto is_near_building = [&](const Footprint& ground) {
            // A cheap test that spares most footprints the exact one. The two half sizes add up to
            // at least the half diagonal, so nothing near is missed: a house of 24 by 11.6 gives
            // 17.8, against a half diagonal of 13.3.
            return glm::distance(at, OnMap(ground.centre.position)) <
                       ground.half_size.x + ground.half_size.y + kTreeClearance &&
                   ground.DistanceTo(at) < kTreeClearance;
        };
        const auto is_near_node = [&](int node) { return glm::distance(at, europe.nodes[node].at) < 2 * kKerbRadius; };
        const auto is_near_street = [&](int street) {
            return DistanceTo(europe.roads[street].centre, at) < kBuildingLine + kTreeClearance;
        };
        // The city must have at least one park, for the first is read without asking.
        return glm::distance(at, city.parks.front()) > kOpenLawn && !IsOnParkPath(city, at, kPathWidth) &&
               europe.terrain.NearestRoad(at).distance > kBuildingLine + kTreeClearance &&
               std::ranges::none_of(city.nodes, is_near_node) && std::ranges::none_of(city.streets, is_near_street) &&
               std::ranges::none_of(built, is_near_building);
    };
    // Taking off half a step before rounding down keeps shifted trees inside the hedge. A half
    // size of 300 gives a reach of 15, and a shift of 0.4 steps then puts the farthest tree at
    // 292.6.
    const Vec2i reach(city.limits.half_size / kTreeSpacing - 0.5);
    for (int x = -reach.x; x <= reach.x; ++x)
        for (int y = -reach.y; y <= reach.y; ++y) {
            // Each grid point has its own generator, so a tree that is turned down here does not
            // change the ones after it.
            Random random = RandomAt({x, y}, city.id);
            const Vec2 offset = (Vec2{x, y} + Vec2{random.Real(-0.4, 0.4), random.Real(-0.4, 0.4)}) * kTreeSpacing;
            const Vec2 at = city.at + offset;
            const bool is_outside = glm::any(glm::greaterThan(glm::abs(offset), city.ring_half_size));
            // Outside the ring chance decides, and the noise makes thicker and thinner patches.
            // Inside it only parks are planted, at each grid point that is free.
            const bool is_wanted = is_outside ? random.Chance(0.45 + 0.4 * Noise(at, 90, city.id)) : IsInPark(city, at);
            if (!is_wanted || !is_free(at)) continue;
            // Judged by the tree's own place, not the city's. Snowy ground gets only the given
            // kind, and no bushes.
            const bool is_snowy = at.y > kWinterLine;
            chunk.PlantSolid(is_snowy || random.Chance(0.6) ? kind : TreeKind::kBroadleaf, AtHeight(at, 0));
            if (!is_snowy && random.Chance(0.35))
                chunk.Plant(TreeKind::kBush, AtHeight(at, 0) + Yaw(random.Real(0, 360)) * kForward * 3, 1.2);
        }
}

void AddHedgeRun(Chunk& chunk, const Vec2& from, const Vec2& to) {
    chunk.AddWall(AtHeight(from, 0), AtHeight(to, 0), kHedgeWallHeight);
    // Rounded up and then shared out evenly: a run of 100 becomes three pieces of 33.3. The wall
    // is added even when nothing is drawn, since it has to stop cars there too.
    const double pieces = std::ceil(glm::distance(from, to) / kHedgePiece);
    for (int i = 0; chunk.drawn && i < pieces; ++i)
        AddHedge(chunk.structures, AtHeight(Lerp(from, to, i / pieces), -kKerbHeight),
                 AtHeight(Lerp(from, to, (i + 1) / pieces), -kKerbHeight));
}

// Where the city's motorways pass through its hedge.
std::vector<Vec2> HedgeGaps(const Europe& europe, const CityPlan& city) {
    constexpr double kStep = 0.5;
    std::vector<Vec2> gaps;
    for (const Frontage& frontage : FrontagesOf(europe, city)) {
        const Road& road = europe.roads[frontage.road];
        if (!road.is_motorway) continue;
        // The middle of the frontage is taken to lie inside the limits, and the walk goes outwards
        // from there. A span that begins at 0 belongs to a road that starts in this city, so
        // outwards means forwards; otherwise it means back.
        double along = frontage.span.Middle();
        while (city.limits.DistanceTo(OnMap(road.centre.At(along))) == 0)
            along += frontage.span.from == 0 ? kStep : -kStep;
        gaps.push_back(OnMap(road.centre.At(along)));
    }
    return gaps;
}

// It meets the motorways' rails, so that there is no way out across the fields.
void GrowHedge(Chunk& chunk, const Europe& europe, const CityPlan& city) {
    constexpr double kHalfGap = kStreetSection.edge + kRailSetback;
    const std::array<Vec2, 4> corners = city.limits.Corners();
    std::vector<Vec2> gaps = HedgeGaps(europe, city);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& start = corners[i];
        const Vec2& end = corners[(i + 1) % corners.size()];
        const Vec2 half_gap = Normalized(end - start) * kHalfGap;
        // Sorted afresh for each side, so that the runs between the gaps follow one another from
        // its start.
        std::ranges::sort(gaps, {}, [&](const Vec2& gap) { return glm::distance(start, gap); });
        Vec2 from = start;
        for (const Vec2& gap : gaps) {
            // The gaps were found in steps of 0.5 and may lie that far outside the line, so the
            // tolerance must stay above the step.
            if (DistanceToSegment(start, end, gap) > 1) continue;
            AddHedgeRun(chunk, from, gap - half_gap);
            from = gap + half_gap;
        }
        AddHedgeRun(chunk, from, end);
    }
}

}  // namespace

// The list must already hold the footprints of both houses and plots, or trees will grow into
// them.
void BuildGreens(Chunk& chunk, const Europe& europe, const CityPlan& city, const std::vector<Footprint>& built) {
    const TreeKind kind = StyleOf(city).street_tree;
    CoverBlocks(chunk, city, kind);
    FurnishCorners(chunk, europe, city, kind);
    ScatterTrees(chunk, europe, city, built, kind);
    GrowHedge(chunk, europe, city);
}

}  // namespace fw
