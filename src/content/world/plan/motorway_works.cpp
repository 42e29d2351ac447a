// What a motorway carries, and how it rises and falls.
#include <numeric>

#include "content/world/plan/planning.h"
#include "engine/core/data_file.h"

namespace fw {
namespace {

constexpr double kTownStretch = 135;  // from a city's junction to just past its hedge
constexpr double kPortStretch = 20;
constexpr double kCrossingAlong = 235;
constexpr double kPastCrossing = 70;

constexpr double kSurveyStep = 10;
constexpr double kBridgeHead = 55;  // how far a bridge reaches over each bank
constexpr double kRestAreaSpacing = 134;
constexpr double kFeatureHalfLength = 150;
constexpr double kBorderClearance = 70;

constexpr double kSteepestGrade = 0.045;
constexpr double kGradeChange = 110;  // metres over which a level stretch eases into a slope
constexpr int kSmoothingPasses = 160;

void FindBridges(Road& road, const Terrain& terrain) {
    for (double along = road.dual.from; along < road.dual.to; along += kSurveyStep) {
        if (terrain.Inland(OnMap(road.centre.At(along))) > 0) continue;
        const Span span = Span::Around(along, kBridgeHead);
        if (road.bridges.empty() || road.bridges.back().to < span.from) road.bridges.push_back(span);
        road.bridges.back().to = span.to;
    }
}

// The place nearest to `wanted` that is clear of everything taken.
double FindRoom(const Road& road, double wanted, const std::vector<Span>& taken, const DataNode& feature) {
    for (double shift = 0; shift < road.Length(); shift += kSurveyStep)
        for (const double along : {wanted + shift, wanted - shift}) {
            const auto is_near = [&](const Span& span) { return span.DistanceTo(along) < kFeatureHalfLength; };
            if (road.dual.Contains(along) && std::none_of(taken.begin(), taken.end(), is_near)) return along;
        }
    feature.Fail("finds no room on its motorway");
}

// Returns the stretch that has to be level for it.
Span AddFeature(Road& road, const DataNode& feature, double along) {
    const std::string name = feature.As<std::string>();
    if (name == "camera") {
        road.speed_cameras.push_back(along);
        return {};
    }
    if (name == "toll") {
        road.tolls.push_back(along);
        return Span::Around(along, kTollHalfLength);
    }
    if (name == "rest") {
        for (const Side side : kBothSides) {
            road.plots.push_back({SiteKind::kFuel, side, along - side * kRestAreaSpacing / 2});
            road.plots.push_back({SiteKind::kMotel, side, along + side * kRestAreaSpacing / 2});
        }
        return Span::Around(along, kRestAreaSpacing);
    }
    if (name != "weighbridge" && name != "police") feature.Fail("is nothing that stands by a motorway");
    // A check faces the traffic that has most of the road behind it.
    const Side side = along > road.Length() / 2 ? kRightSide : kLeftSide;
    road.plots.push_back({name == "police" ? SiteKind::kPolice : SiteKind::kWeighbridge, side, along});
    return Span::Around(along, road.HalfLengthOf(road.plots.back()));
}

// Now and then, where nothing else stands.
void AddOverpasses(Road& road, const Terrain& terrain, const std::vector<Span>& taken) {
    constexpr double kLeastSpacing = 900;
    constexpr double kClearance = 130;
    constexpr double kMostRelief = 60;
    constexpr double kViewOfTown = 420;
    for (double along = road.dual.from + kViewOfTown; along < road.dual.to - kViewOfTown; along += kSurveyStep) {
        const Vec2 at = OnMap(road.centre.At(along));
        if (terrain.Relief(at) > kMostRelief || terrain.Inland(at) < kOverpassReach) continue;
        if (std::ranges::any_of(taken, [&](const Span& span) { return span.DistanceTo(along) < kClearance; })) continue;
        road.overpasses.push_back(along);
        along += kLeastSpacing;
    }
}

// Returns the stretches that have to be level.
std::vector<Span> AddFeatures(Road& road, const Terrain& terrain, const DataNode& features) {
    std::vector<Span> taken = road.bridges;
    taken.push_back({0, road.dual.from + kFlareLength});
    taken.push_back({road.dual.to - kFlareLength, road.Length()});
    if (road.CrossesBorder()) taken.push_back(Span::Around(road.Border(), kBorderClearance));

    std::vector<Span> level;
    for (std::size_t i = 0; i < features.size(); ++i) {
        const double wanted = Lerp(road.dual.from, road.dual.to, (i + 0.5) / features.size());
        const double along = FindRoom(road, wanted, taken, features.At(i));
        taken.push_back(Span::Around(along, kFeatureHalfLength));
        level.push_back(AddFeature(road, features.At(i), along));
    }
    AddOverpasses(road, terrain, taken);
    return level;
}

// The land's heights under the centre line, smoothed, with a hump over each water.
std::vector<double> WantedHeights(const Road& road, const Terrain& terrain) {
    constexpr double kHumpPerMetre = 0.03;
    std::vector<double> heights;
    for (std::size_t i = 0; i < road.centre.Points().size(); ++i) {
        double height = std::max(0.0, terrain.NaturalHeight(OnMap(road.centre.Points()[i])));
        for (const Span& bridge : road.bridges)
            if (bridge.Contains(road.centre.DistanceOf(i))) height = std::max(height, bridge.Length() * kHumpPerMetre);
        heights.push_back(height);
    }
    for (int pass = 0; pass < kSmoothingPasses; ++pass)
        for (std::size_t i = 1; i + 1 < heights.size(); ++i)
            heights[i] = (heights[i - 1] + 2 * heights[i] + heights[i + 1]) / 4;
    return heights;
}

// Follows the wanted heights as far as the steepest grade and the level stretches allow, from height 0 to height 0.
void Grade(Road& road, const std::vector<double>& wanted, const std::vector<Span>& level) {
    const std::size_t steps = wanted.size() - 1;
    std::vector<double> most_rise(steps);
    for (std::size_t i = 0; i < steps; ++i) {
        const Span step{road.centre.DistanceOf(i), road.centre.DistanceOf(i + 1)};
        double freedom = 1;
        for (const Span& span : level)
            freedom = std::min(freedom, InverseLerp(kSurveyStep, kGradeChange, span.DistanceTo(step.Middle())));
        most_rise[i] = kSteepestGrade * step.Length() * freedom;
    }

    // Easing towards the slope it wants, and never taking it at once, rounds every crest and dip.
    constexpr double kCatchUp = 0.04;
    std::vector<double> rise(steps);
    double height = 0;
    for (std::size_t i = 0; i < steps; ++i) {
        const double wish = wanted[i + 1] - wanted[i] + (wanted[i] - height) * kCatchUp;
        rise[i] = Clamp(wish, -most_rise[i], most_rise[i]);
        height += rise[i];
    }
    // What is left over at the far end is shared among the steps that have slope to spare.
    std::vector<double> spare(steps);
    for (std::size_t i = 0; i < steps; ++i) spare[i] = most_rise[i] + Sign(height) * rise[i];
    const double all_spare = std::accumulate(spare.begin(), spare.end(), 0.0);

    std::vector<Vec3> points = road.centre.Points();
    for (std::size_t i = 0; i < steps; ++i)
        points[i + 1].y = points[i].y + rise[i] - (all_spare > 0 ? height * spare[i] / all_spare : 0);
    road.centre = Path(points);
}

}  // namespace

void WidenMotorway(Road& road, bool has_level_crossing) {
    if (has_level_crossing) road.level_crossings.push_back(kCrossingAlong);
    road.dual = {has_level_crossing ? kCrossingAlong + kPastCrossing : kTownStretch,
                 road.Length() - (road.end.city == kNoId ? kPortStretch : kTownStretch)};
}

void FinishMotorway(Road& road, const Terrain& terrain, const DataNode* features) {
    FindBridges(road, terrain);
    std::vector<Span> level = AddFeatures(road, terrain, features ? *features : DataNode());
    level.push_back({0, road.dual.from + kFlareLength / 2});
    level.push_back({road.dual.to - kFlareLength / 2, road.Length()});
    Grade(road, WantedHeights(road, terrain), level);
}

}  // namespace fw
