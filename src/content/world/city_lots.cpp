/*
 * Divides a city's street fronts into lots and answers where its roads and parks lie. Houses are
 * measured out along each frontage in turn, then towers are tried in the blocks, and a lot is kept
 * only if it clears the parks, the plots and the lots of other streets. One generator, seeded with
 * the city's id, serves them all in that order. Both the city and its skyline ask for the lots
 * separately, so the same city must give the same list each time.
 */
#include "content/world/city_lots.h"

#include "content/world/palette.h"
#include "engine/core/data_file.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr double kLotDepth = 11.6;  // two rows of houses just meet at a square corner
constexpr double kLinedApproach = 100;
constexpr double kPartyWall = 0.4;  // by which neighbours may overlap, so that a bowed street has no gaps
constexpr double kTowerWidth = 26;
constexpr double kGardenWidth = 9;  // between two houses outside the ring

// Earlier lots take precedence over later ones, so the order of the calls shapes the city as much
// as the seed does.
class Surveyor {
public:
    Surveyor(const Europe& europe, const CityPlan& city)
        : europe_(europe), city_(city), style_(StyleOf(city)), random_(city.id) {
        for (const int street : city.streets)
            for (const Plot& plot : europe.roads[street].plots)
                taken_.push_back(europe.roads[street].FootprintOf(plot));
    }

    void Line(const Frontage& frontage, Side side) {
        const Road& road = europe_.roads[frontage.road];
        double along = frontage.span.from;
        // A rest of up to half the narrowest front stays open.
        while (frontage.span.to - along > style_.narrowest / 2) {
            double width = random_.Real(style_.narrowest, style_.widest);
            // Stretches the last house rather than leave a rest too short for another. With fronts
            // of 12 to 24, a rest of 30 and a draw of 20 would leave 10, so the house takes all
            // 30. A rest of 8 becomes one house 8 wide.
            if (frontage.span.to - along - width < style_.narrowest) width = frontage.span.to - along;
            const Pose front = Turned(road.PoseAt(along + width / 2, side, kBuildingLine + 0.1), 90);
            const bool is_suburb = IsOutsideRing(OnMap(front.position));
            const int storeys = random_.Int(style_.least_storeys, style_.most_storeys + 1);
            // Suburbs are two storeys lower but have at least two: five become three, and three
            // become two.
            TryToBuild(front, {width, kLotDepth}, is_suburb ? std::max(2, storeys - 2) : storeys, frontage.road);
            // Moves on even if nothing was built, which leaves a gap in the row there.
            along += width + (is_suburb && random_.Chance(0.5) ? kGardenWidth : 0);
        }
    }

    // In the middle of the built-up blocks, where they rise over the roofs.
    void RaiseTowers() {
        int towers = style_.towers;
        for (const Block& block : city_.blocks) {
            // Parks are passed over before the count goes down. A built-up block uses up a tower
            // even if there turns out to be no room for it.
            if (block.is_park || towers-- <= 0) continue;
            // The front is set forward by half the depth, because the ground reaches back from it
            // and should end up in the middle of the block.
            const Pose front{block.outline.Extent().Center() - kForward * kTowerWidth / 2};
            TryToBuild(front, {kTowerWidth, kTowerWidth}, random_.Int(13, 17 + 2 * style_.towers), kNoId);
        }
    }

    std::vector<Lot> lots;

private:
    bool IsOutsideRing(const Vec2& at) const {
        return glm::any(glm::greaterThan(glm::abs(at - city_.at), city_.ring_half_size));
    }

    void TryToBuild(const Pose& front, const Vec2& size, int storeys, int street) {
        const bool is_snowy = front.position.z > palette::kWinterLine;
        const Lot lot{front, {city_.id, size.x, size.y, storeys, random_.Bits(), is_snowy}, street};
        Footprint ground = lot.Ground();
        // Only the tested copy shrinks. The lot keeps its full size, so it may overlap a neighbour
        // by up to this much.
        ground.half_size -= kPartyWall;
        if (IsInPark(city_, OnMap(ground.centre.position))) return;
        // Its own row was measured out along the street, and may touch it at the back on a bend.
        const auto is_in_the_way = [&](const Lot& other) {
            return other.street != street && other.Ground().Overlaps(ground);
        };
        if (std::ranges::any_of(lots, is_in_the_way)) return;
        if (std::ranges::any_of(taken_, [&](const Footprint& plot) { return plot.Overlaps(ground); })) return;
        lots.push_back(lot);
    }

    const Europe& europe_;
    const CityPlan& city_;
    CityStyle style_;
    Random random_;
    std::vector<Footprint> taken_;
};

TreeKind TreeNamed(const DataNode& name) {
    // In the order of the TreeKind values, since the index found is cast to one.
    constexpr std::string_view kNames[kTreeKindCount] = {"broadleaf",     "birch",   "poplar",     "conifer",
                                                         "snowy_conifer", "cypress", "stone_pine", "bush"};
    const auto found = std::ranges::find(kNames, name.As<std::string>());
    if (found == std::end(kNames)) name.Fail("names no tree");
    return static_cast<TreeKind>(found - kNames);
}

}  // namespace

CityStyle StyleOf(const CityPlan& city) {
    const DataNode& style = LoadData("world/city_styles.yaml")[city.style];
    const Vec2i storeys(style.Get<Vec2>("storeys"));
    const Vec2 widths = style.Get<Vec2>("widths");
    // Beyond the winter line the style's own tree is not even looked up.
    const TreeKind tree = city.at.y > palette::kWinterLine ? TreeKind::kSnowyConifer : TreeNamed(style["tree"]);
    return {storeys.x, storeys.y, widths.x, widths.y, style.Get("towers", 0), tree};
}

Footprint Lot::Ground() const {
    return {Moved(front, 0, building.depth / 2), {building.width / 2, building.depth / 2}};
}

bool IsInPark(const CityPlan& city, const Vec2& at) {
    return std::ranges::any_of(city.blocks,
                               [&](const Block& block) { return block.is_park && Encloses(block.outline, at); });
}

bool IsOnParkPath(const CityPlan& city, const Vec2& at, double margin) {
    return std::ranges::any_of(city.parks, [&](const Vec2& park) {
        // The smaller of the two distances is to the nearer axis through the park. The bands have
        // no end: with a margin of 7, a point 3 to the east and 200 to the north still counts.
        return std::min(std::abs(at.x - park.x), std::abs(at.y - park.y)) < margin;
    });
}

// A motorway gives only the stretch next to the city, at whichever end touches it. Callers tell
// the ends apart by whether the span begins at 0, so the first stretch must keep doing so.
std::vector<Frontage> FrontagesOf(const Europe& europe, const CityPlan& city) {
    std::vector<Frontage> frontages;
    for (const int street : city.streets) frontages.push_back({street, {0, europe.roads[street].Length()}});
    for (int id = 0; id < std::ssize(europe.roads); ++id) {
        const Road& road = europe.roads[id];
        if (!road.is_motorway) continue;
        if (road.start.city == city.id) frontages.push_back({id, {0, kLinedApproach}});
        if (road.end.city == city.id) frontages.push_back({id, {road.Length() - kLinedApproach, road.Length()}});
    }
    return frontages;
}

std::vector<Lot> ParcelOut(const Europe& europe, const CityPlan& city) {
    Surveyor surveyor(europe, city);
    for (const Frontage& frontage : FrontagesOf(europe, city))
        for (const Side side : kBothSides) surveyor.Line(frontage, side);
    surveyor.RaiseTowers();
    // A member of a local is not moved out by itself, so without this the list would be copied.
    return std::move(surveyor.lots);
}

}  // namespace fw
