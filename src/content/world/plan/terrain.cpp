/*
 * Works out the height of the land at any point from a set of rasters and some noise. Shape fills
 * the rasters once: distance from the shore, relief of the ranges, wildness, and the nearest
 * motorway point. Height then starts from NaturalHeight, which joins sea bed, beach, hills and
 * mountains, blends it into a level bed beside a motorway, and dredges the harbours last. The
 * rasters hold indices into the roads of the Europe given to Shape, so that object must outlive
 * the terrain and keep its roads in order.
 */
#include "content/world/plan/terrain.h"

#include "content/world/plan/coast.h"
#include "content/world/plan/europe.h"
#include "content/world/plan/noise.h"
#include "content/world/plan/port_layout.h"
#include "engine/core/data_file.h"

namespace fw {
namespace {

// The values run on from 11, so a seed put in the middle would shift the later ones and change the
// land they shape.
enum Seed { kHillSeed = 11, kKnollSeed, kCountrySeed, kRidgeSeed, kShoreSeed, kMeanderEastSeed, kMeanderNorthSeed };

constexpr double kSeaBed = -11;
constexpr double kBeachWidth = 35;
constexpr double kLandBesideRoads = 130;
constexpr double kLandAroundCities = 120;
constexpr double kHeadwaters = 600;  // over which a river grows to its full width
constexpr double kChannelHalfWidth = 190;
constexpr double kHillsBegin = 420;  // metres over which hills rise from a shore or from level ground

constexpr double kLowlandHills = 12;  // metres from hollow to top
constexpr double kUplandHills = 58;
constexpr double kPassShare = 0.075;  // of a range's height, by which its valleys are raised
constexpr double kValleyFloor = 70;   // half its width

constexpr double kRoadBed = 16;  // half its width, verges included
constexpr double kLayByBed = 54;
constexpr double kBankWidth = 85;
constexpr double kCityGround = -0.08;  // just under the streets
constexpr double kUnderRoad = 0.25;

// Shifts each point of the rounded line by two separate noises, so that the sway to the east does
// not follow the sway to the north.
Path Meander(const std::vector<Vec2>& line) {
    constexpr double kStep = 90;
    constexpr double kSwing = 95;
    constexpr double kWavelength = 300;
    const Path straight = RoundOff(line, kStep);
    Path winding;
    for (const Vec3& point : straight.Points())
        winding.Add(point + kSwing * Vec3{Noise(OnMap(point), kWavelength, kMeanderEastSeed), 0,
                                          Noise(OnMap(point), kWavelength, kMeanderNorthSeed)});
    return winding;
}

// Half the width of the ground that is level with the road.
double BedAt(const Road& road, double along) {
    constexpr double kTaper = 80;
    double bed = kRoadBed;
    for (const Plot& plot : road.plots) {
        // Negative beside the plot itself.
        const double beyond = std::abs(along - plot.along) - road.HalfLengthOf(plot);
        // Full lay-by width lasts until 40 m past the plot's end and is gone at 160 m; at 100 m
        // the bed is 35 m. The widest bed wins where plots lie close together.
        bed = std::max(bed, Lerp(kLayByBed, kRoadBed, SmoothStep(kTaper / 2, 2 * kTaper, beyond)));
    }
    return bed;
}

// 1 under a bridge, where the land is left alone.
double BridgedAt(const Road& road, double along) {
    constexpr double kAbutment = 45;
    // Rises from 0 at each end to 1 at 45 m in, so a bridge shorter than 90 m never gets to 1.
    for (const Span& bridge : road.bridges)
        if (bridge.Contains(along)) return SmoothStep(0, kAbutment, std::min(along - bridge.from, bridge.to - along));
    return 0;
}

}  // namespace

// The order matters: RaiseLand reads the distances that IndexMotorways leaves, and CutWaters comes
// after it so that rivers and the channel still cut through land raised for roads and cities. Road
// heights are not read here but at each call of Height, so they may be set later.
void Terrain::Shape(const Europe& europe, const DataNode& map) {
    europe_ = &europe;
    inland_ = MeasureInland(map["land"]);
    IndexMotorways();
    RaiseLand();
    CutWaters(map["waters"]);
    RaiseRanges(map["mountains"]);
    for (const CityPlan& city : europe.cities) Level(city.limits);
    for (const Port& port : europe.ports) Level(port.Apron());
    for (const Road& road : europe.roads)
        for (const double along : road.level_crossings)
            Level({road.centre.PoseAt(along), {kTrackHalfLength, kRoadBed}});
}

void Terrain::IndexMotorways() {
    constexpr int kStride = 5;  // points of a centre line
    for (int id = 0; id < std::ssize(europe_->roads); ++id) {
        const Road& road = europe_->roads[id];
        if (!road.is_motorway) continue;
        const std::vector<Vec3>& points = road.centre.Points();
        for (int i = 0; i < std::ssize(points); i += kStride) {
            const Vec2 at = OnMap(points[i]);
            road_distance_.InBox(at - kRoadReach, at + kRoadReach, [&](float& least, const Vec2& place) {
                const double distance = glm::distance(at, place);
                // The raster starts at kRoadReach, so this also drops the corners of the box that
                // lie further off than that, and their points keep no road.
                if (distance >= least) return;
                least = static_cast<float>(distance);
                // Both rasters are written for the same place, so the distance and the road point
                // always belong together.
                road_point_[Raster<float>::PointNear(place)] = {id, i};
            });
        }
    }
}

void Terrain::RaiseLand() {
    constexpr double kRagged = 60;
    const auto ragged = [](const Vec2& place) { return kRagged * (1 + Noise(place, 330, kShoreSeed)); };
    for (int y = 0; y < kRasterSize.y; ++y)
        for (int x = 0; x < kRasterSize.x; ++x) {
            const double distance = road_distance_[{x, y}];
            if (distance >= kRoadReach) continue;
            // Where the noise is 0 the raggedness is 60 m, so the shore is pushed out to 190 m
            // from the road, and a place 100 m away counts as at least 90 m inland.
            const double raised = kLandBesideRoads + ragged(Raster<float>::PlaceOf({x, y})) - distance;
            inland_[{x, y}] = std::max<float>(inland_[{x, y}], raised);
        }
    for (const CityPlan& city : europe_->cities) {
        const Vec2 reach = city.limits.half_size + kRoadReach;
        inland_.InBox(city.at - reach, city.at + reach, [&](float& inland, const Vec2& place) {
            inland = std::max<float>(inland, kLandAroundCities + ragged(place) - city.limits.DistanceTo(place));
        });
    }
}

void Terrain::CutWaters(const DataNode& waters) {
    const auto cut = [&](const Vec2& a, const Vec2& b, double half_width) {
        inland_.NearSegment(a, b, half_width + kHillsBegin, [&](float& inland, double distance) {
            // The lower value wins, so the nearest water sets the shore. With a half width of 50,
            // a place 20 m from the middle gets -30. Past kHillsBegin from the bank the hills have
            // their full height anyway, so the search can stop there.
            inland = std::min<float>(inland, distance - half_width);
        });
    };
    for (const DataNode& water : waters) {
        const Path course = Meander(ReadLine(water["line"]));
        const double half_width = water.Get<double>("width") / 2;
        // A river begins at 0.55 of its width and has 0.775 of it 300 m down its course.
        for (std::size_t i = 0; i + 1 < course.Points().size(); ++i)
            cut(OnMap(course.Points()[i]), OnMap(course.Points()[i + 1]),
                half_width * Lerp(0.55, 1, course.DistanceOf(i) / kHeadwaters));
    }
    // The middle of the channel lies half its width off the quay, so its near bank falls on the
    // quay's line.
    const auto off_quay = [](const Port& port) {
        return OnMap(port.frame * Vec3{0, 0, port_layout::kQuayZ + kChannelHalfWidth});
    };
    const Vec2 london = off_quay(europe_->ports[kLondonPort]);
    const Vec2 france = off_quay(europe_->ports[kFrancePort]);
    // A second cut crosses the first at its middle and runs this far to each side, which opens the
    // strait along the channel too.
    const Vec2 down_channel = RightOf(Normalized(france - london)) * kRoadReach;
    cut(london, france, kChannelHalfWidth);
    cut((london + france) / 2 - down_channel, (london + france) / 2 + down_channel, kChannelHalfWidth);
}

void Terrain::RaiseRanges(const DataNode& ranges) {
    for (const DataNode& range : ranges) {
        const std::vector<Vec2> ridge = ReadLine(range["line"]);
        const double width = range.Get<double>("width");
        const double height = range.Get<double>("height");
        // Taking the greater value keeps the joints between segments, and ranges that overlap,
        // from adding up. Half way out to width the relief is half the height.
        for (std::size_t i = 0; i + 1 < ridge.size(); ++i)
            relief_.NearSegment(ridge[i], ridge[i + 1], width, [&](float& relief, double distance) {
                relief = std::max<float>(relief, height * SmoothStep(width, 0, distance));
            });
    }
}

void Terrain::Level(const Footprint& ground) {
    const Vec2 centre = OnMap(ground.centre.position);
    const double reach = glm::length(ground.half_size) + 2 * kRasterStep + kHillsBegin;
    wildness_.InBox(centre - reach, centre + reach, [&](float& wildness, const Vec2& place) {
        // Heights are blended between raster points, so the points just outside the ground must be
        // 0 as well. The margin of 1.5 steps is a little more than a cell's diagonal.
        const double beyond = ground.DistanceTo(place) - 1.5 * kRasterStep;
        wildness = std::min<float>(wildness, SmoothStep(0, kHillsBegin, beyond));
    });
}

// The raster gives a nearby point of a centre line to start from. With no motorway in reach the
// road is null, which callers must test.
Terrain::NearRoad Terrain::NearestRoad(const Vec2& at) const {
    const RoadPoint& near = road_point_[Raster<float>::PointNear(at)];
    if (near.road == kNoId) return {};
    const Road& road = europe_->roads[near.road];
    // Sliding along the tangent twice comes within centimetres on curves as wide as a motorway's.
    double along = road.centre.DistanceOf(near.point);
    for (int pass = 0; pass < 2; ++pass) {
        const double ahead = glm::dot(at - OnMap(road.centre.At(along)), OnMap(road.centre.DirectionAt(along)));
        // Past a road's end the place stays at that end, and the distance is measured to it.
        along = Clamp(along + ahead, 0, road.Length());
    }
    return {&road, along, glm::distance(at, OnMap(road.centre.At(along)))};
}

double Terrain::MountainHeight(const Vec2& at) const {
    const double relief = Relief(at);
    if (relief <= 0) return 0;
    // Each size of ridge runs its own way, so that the noise's grid does not show.
    constexpr struct {
        double wavelength, share, heading;
    } kRidges[] = {{760, 0.62, 20}, {300, 0.27, 65}, {115, 0.11, 130}};
    double peaks = 0;
    for (const auto& ridge : kRidges) {
        const Vec2 turned = OnMap(Yaw(ridge.heading) * AtHeight(at, 0));
        // Folding the noise at zero makes sharp crests where it changes sign. The shares add up to
        // 1, so peaks does not pass 1 either.
        peaks += ridge.share * Square(1 - std::abs(Noise(turned, ridge.wavelength, kRidgeSeed)));
    }
    // Zero at 70 m from a motorway, about 0.38 at 435 m and 1 at 800 m, so peaks do not crowd the
    // road. On the valley floor a relief of 1000 leaves only 75 m.
    const double out_of_valley = std::pow(InverseLerp(kValleyFloor, kRoadReach, road_distance_.Blend(at)), 1.4);
    return relief * (kPassShare + peaks * out_of_valley);
}

double Terrain::DredgeHarbours(const Vec2& at, double height) const {
    constexpr double kBasinRadius = 260;
    constexpr double kSlope = 14;  // metres over which the bed falls, all of them under the quay
    for (const Port& port : europe_->ports) {
        if (glm::distance(at, OnMap(port.frame.position)) > kBasinRadius + port_layout::kQuayZ) continue;
        const Vec3 local = port.frame.Inverse() * AtHeight(at, 0);
        const double past_quay = local.z - port_layout::kQuayZ;
        const double basin = SmoothStep(kBasinRadius, kBasinRadius / 2, std::abs(local.x));
        // The bed starts to fall 28 m short of the quay's edge and is down at 14 m short. Sideways
        // the basin is whole to 130 m from the port's axis and ends at 260 m.
        height = Lerp(height, kSeaBed, basin * SmoothStep(-2 * kSlope, -kSlope, past_quay));
    }
    return height;
}

double Terrain::NaturalHeight(const Vec2& at) const {
    const double inland = Inland(at);
    // The beach climbs from sea level at the shore to city ground at 35 m, where the hills start
    // from nothing, so the two meet without a step. Offshore the same slope goes on down to the
    // sea bed, about 61 m out.
    if (inland < kBeachWidth) return std::max(kSeaBed, kSeaLevel * (1 - inland / kBeachWidth) + kCityGround);
    const double wildness = wildness_.Blend(at) * SmoothStep(kBeachWidth, kHillsBegin, inland);
    if (wildness <= 0) return kCityGround;

    // Uplands fade out by y 3000 and the northern hills begin at 5800; between them the lowland
    // height holds.
    const double upland = SmoothStep(3000, 0, at.y) * (0.7 + 0.3 * Noise(at, 2600, kCountrySeed));
    const double northern = SmoothStep(5800, 7000, at.y);
    const double hills = 0.5 + 0.38 * Noise(at, 520, kHillSeed) + 0.12 * Noise(at, 190, kKnollSeed);
    const double height = hills * Lerp(kLowlandHills, kUplandHills, upland + 0.7 * northern) + MountainHeight(at);
    return kCityGround + wildness * height;
}

double Terrain::Height(const Vec2& at, double cell_size) const {
    const double natural = NaturalHeight(at);
    const NearRoad near = NearestRoad(at);
    if (!near.road) return DredgeHarbours(at, natural);

    constexpr double kCellReach = 1.6;  // cells: the diagonal of one that is somewhat stretched
    // A mesh is straight between its vertices, so the level bed must reach past the road by more
    // than a cell. With cells of 20 m and no plot near, it is 48 m, and the land is natural again
    // at 133 m.
    const double bed = BedAt(*near.road, near.along) + kCellReach * cell_size;
    const double untouched = SmoothStep(bed, bed + kBankWidth, near.distance);
    // On wild ground the land lies 0.33 m under the road, on level ground only 0.08 m, which
    // matches the city ground around it.
    const double under_road = near.road->centre.At(near.along).y + kCityGround - kUnderRoad * wildness_.Blend(at);
    return DredgeHarbours(at, Lerp(under_road, natural, std::max(untouched, BridgedAt(*near.road, near.along))));
}

}  // namespace fw
