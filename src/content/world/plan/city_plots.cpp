// What lies between a city's streets and round them.
#include <set>

#include "content/world/plan/planning.h"
#include "engine/core/data_file.h"
#include "engine/core/random.h"

namespace fw {
namespace {

using Kerb = std::pair<int, Side>;  // one side of a road

// Follows the pavement on the right from a kerb until it comes round again. Empty outside the ring.
Path WalkRound(const Europe& europe, const Kerb& first, double offset, std::set<Kerb>& walked) {
    Path walk;
    Kerb kerb = first;
    do {
        // Marked before the motorway test, so that FindBlocks does not start again from the kerbs
        // of a walk that was given up.
        walked.insert(kerb);
        const Road& road = europe.roads[kerb.first];
        // A loop with a motorway on it runs outside the ring and encloses no block.
        if (road.is_motorway) return {};
        Path side;
        for (std::size_t i = 0; i < road.centre.Points().size(); ++i)
            side.Add(road.PoseAt(road.centre.DistanceOf(i), kerb.second, offset).position);
        // The points were gathered in the order of the road's centre line. On the left side the
        // walk goes against that order, so they are reversed to keep the outline running one way.
        walk.Append(kerb.second == kRightSide ? side : side.Reversed());

        const Node& node = europe.nodes[road.EndAhead(kerb.second).node];
        // Relies on the node listing this road among its arms; the search has no other end.
        std::size_t arm = 0;
        while (node.arms[arm].road != kerb.first) ++arm;
        walk.Append(node.Corner(arm, offset));
        // Taking the arm to the right at each node keeps the same block on the right hand, which
        // is what closes the loop.
        const Arm& next = node.arms[node.ArmToTheRight(arm)];
        kerb = {next.road, next.leaving};
    } while (kerb != first);
    return walk;
}

// Each side of a street borders one loop, so a single set of walked kerbs, shared by the city's
// walks, yields one block per loop whichever of its streets comes first.
void FindBlocks(const Europe& europe, CityPlan& city) {
    std::set<Kerb> walked;
    for (const int street : city.streets)
        for (const Side side : kBothSides) {
            if (walked.contains({street, side})) continue;
            // The second walk follows the same loop nearer to the road. It inserts the same kerbs
            // again, which leaves the set unchanged.
            Block block{WalkRound(europe, {street, side}, kBuildingLine, walked),
                        WalkRound(europe, {street, side}, kBuildingLine - kPavementWidth / 2, walked)};
            if (block.outline.Points().empty()) continue;
            for (const Vec2& park : city.parks) block.is_park |= Encloses(block.outline, park);
            city.blocks.push_back(std::move(block));
        }
}

// The outer sides of the ring's streets.
std::vector<Kerb> OuterKerbs(const Europe& europe, const CityPlan& city) {
    std::vector<Kerb> kerbs;
    for (const int street : city.streets)
        for (const Side side : kBothSides) {
            const Road& road = europe.roads[street];
            // Looks one metre to the side of the street's middle. Ring streets lie at
            // ring_half_size from the centre, so a metre outwards passes that limit and a metre
            // inwards does not.
            const Vec2 beside = glm::abs(OnMap(road.PoseAt(road.Length() / 2, side, 1).position) - city.at);
            if (beside.x > city.ring_half_size.x || beside.y > city.ring_half_size.y) kerbs.emplace_back(street, side);
        }
    return kerbs;
}

// The order is the order of choice in PlacePlots, so yards pick their streets first. A plot's
// company is an index into company_names, not the name itself. Two companies and a wash make 2 + 4
// + 1 = 7 plots.
std::vector<Plot> WantedPlots(const CityPlan& city, const DataNode& entry) {
    std::vector<Plot> plots;
    for (int company = 0; company < std::ssize(city.company_names); ++company)
        plots.push_back({.kind = SiteKind::kYard, .company = company});
    for (const SiteKind kind : {SiteKind::kFuel, SiteKind::kService, SiteKind::kMotel, SiteKind::kDiner})
        plots.push_back({.kind = kind});
    if (entry.Get("wash", false)) plots.push_back({.kind = SiteKind::kWash});
    return plots;
}

// Gives each plot the middle of a street of its own. The random numbers are seeded with the city's
// id, so the same data gives the same places.
void PlacePlots(Europe& europe, const CityPlan& city, const DataNode& entry) {
    std::vector<Kerb> free = OuterKerbs(europe, city);
    Random random(city.id);
    for (Plot plot : WantedPlots(city, entry)) {
        // A plot is centred on its street, so it needs its half length on both sides of the
        // middle: a half length of 40 asks for a street of at least 80.
        std::erase_if(free, [&](const Kerb& kerb) {
            const Road& road = europe.roads[kerb.first];
            return !road.plots.empty() || road.Length() < 2 * road.HalfLengthOf(plot);
        });
        // Fail does not return, so Pick below has at least one kerb to choose from.
        if (free.empty()) entry.Fail("has too few long streets on its ring for its yards and services");
        const Kerb kerb = random.Pick(free);
        plot.side = kerb.second;
        plot.along = europe.roads[kerb.first].Length() / 2;
        europe.roads[kerb.first].plots.push_back(plot);
    }
}

// A game begins on the street within the ring from which the landmark is best seen through the windscreen.
Pose FindStart(const Europe& europe, const CityPlan& city) {
    constexpr double kBestDistance = 140;
    const Vec2& landmark = city.parks.front();
    const auto is_in_view = [&](const Vec2& from) {
        // The samples stop one step short of the landmark. From 140 metres they lie 7 metres
        // apart.
        constexpr int kSamples = 20;
        for (int i = 0; i < kSamples; ++i) {
            const Vec2 at = Lerp(from, landmark, static_cast<double>(i) / kSamples);
            // The whole outline of a block counts as built up, but a park can be seen across.
            const auto hides = [&](const Block& block) { return !block.is_park && Encloses(block.outline, at); };
            if (std::ranges::any_of(city.blocks, hides)) return false;
        }
        return true;
    };
    Pose best;
    double best_score = -INFINITY;
    for (const int street : city.streets)
        for (const Side side : kBothSides)
            for (const double share : {0.3, 0.45, 0.6}) {
                const Road& road = europe.roads[street];
                // On the left side traffic runs against the road's own direction, so the share is
                // counted from the far end: 0.3 of the way driven is 0.7 along the road.
                const double along = road.Length() * (side == kRightSide ? share : 1 - share);
                const Pose pose = road.PoseAt(along, side, kStreetSection.outer_lane);
                const Vec2 at = OnMap(pose.position);
                const bool is_on_ring =
                    glm::any(glm::greaterThan(glm::abs(at - city.at), city.ring_half_size - kBuildingLine));
                // The first term is 1 with the landmark dead ahead and falls as it moves aside;
                // the second takes off a quarter of the relative error in distance. Dead ahead at
                // 210 metres scores 1 - 0.5 / 4 = 0.875.
                const double score = glm::dot(Normalized(landmark - at), ForwardOf(pose)) -
                                     std::abs(glm::distance(landmark, at) / kBestDistance - 1) / 4;
                // The sight line is tested last because it costs the most, up to 20 samples
                // against each block. On equal scores the earlier place stays.
                if (is_on_ring || score <= best_score || !is_in_view(at)) continue;
                best_score = score;
                best = pose;
            }
    return best;
}

}  // namespace

// The order matters: FindStart looks past the blocks that FindBlocks has found, and the landmark
// turns towards the start. The streets' nodes must have their arms by now, since the walks round
// the blocks follow them.
void SettleCity(Europe& europe, CityPlan& city, const DataNode& entry) {
    FindBlocks(europe, city);
    PlacePlots(europe, city, entry);
    city.start = FindStart(europe, city);
    // A landmark's front is its -z. It turns by quarters, to show that front to a game's first view.
    const double away = HeadingOf(AtHeight(city.parks.front(), 0) - city.start.position);
    // Rounds to the nearest quarter turn: a heading of 130 gives 90 * round(1.44) = 90.
    city.landmark = {AtHeight(city.parks.front(), kKerbHeight), Yaw(90 * std::round(away / 90))};
}

}  // namespace fw
