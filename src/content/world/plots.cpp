/*
 * Furnishes yards, lay-bys and ports with paving, paint, fences, containers, lamps and buildings,
 * all added to a Chunk. BuildPlot and BuildPort set up a frame and place everything relative to it
 * through the small helpers above them. Lanes, bays and stops are read from the road graph of
 * TheEurope, which must be ready first, so that the paint lies where the traffic drives. Fences
 * and container stacks add their walls even when the chunk is not drawn, and leave out only their
 * meshes.
 */
#include "content/world/plots.h"

#include "content/scenery/atlas/atlas.h"
#include "content/scenery/model.h"
#include "content/scenery/street_furniture.h"
#include "content/world/city_lots.h"
#include "content/world/palette.h"
#include "content/world/plan/noise.h"
#include "content/world/plan/port_layout.h"
#include "content/world/plan/yard_layout.h"
#include "content/world/road_surface.h"

namespace fw {
namespace {

using namespace palette;

constexpr double kFenceHeight = 2.4;
constexpr Vec3 kContainerSize{2.44, 2.6, 12.2};
constexpr Color kContainerColors[] = {Color::Hex(0xa5432f), Color::Hex(0x2f5f8f), Color::Hex(0x3f7a57),
                                      Color::Hex(0xc98a2e), Color::Hex(0xb9bcc0), Color::Hex(0x6d3b4a)};

constexpr struct Facility {
    SiteKind kind;
    const char* art;
    Notice notice;
} kFacilities[] = {
    {SiteKind::kFuel, "Facilities/fuel", Notice::kFuel},
    {SiteKind::kService, "Facilities/service", Notice::kService},
    {SiteKind::kMotel, "Facilities/motel", Notice::kMotel},
    {SiteKind::kDiner, "Facilities/diner", Notice::kDiner},
    {SiteKind::kWash, "Facilities/wash", Notice::kWash},
    {SiteKind::kWeighbridge, "Facilities/weighbridge", Notice::kWeighbridge},
    {SiteKind::kPolice, "Facilities/police", Notice::kPolice},
};

// The kind must have a row in the table, because the search result is used unchecked. A yard has
// none, which is why BuildPlot sends yards elsewhere.
const Facility& FacilityOf(SiteKind kind) { return *std::ranges::find(kFacilities, kind, &Facility::kind); }

// The corners form an open line, so a closed fence has to name its first corner twice. Each run
// gets one wall but is drawn in equal pieces of at most 10 m: 34 m makes four of 8.5 m.
void AddFence(Chunk& chunk, const Pose& frame, std::initializer_list<Vec2> corners) {
    constexpr double kLongestPiece = 10;
    for (const Vec2* corner = corners.begin(); corner + 1 != corners.end(); ++corner) {
        const Vec3 from = frame * AtHeight(corner[0], 0);
        const Vec3 to = frame * AtHeight(corner[1], 0);
        chunk.AddWall(from, to, kFenceHeight);
        const double pieces = std::ceil(glm::distance(from, to) / kLongestPiece);
        for (int i = 0; chunk.drawn && i < pieces; ++i)
            AddYardFence(chunk.buildings, Lerp(from, to, i / pieces), Lerp(from, to, (i + 1) / pieces));
    }
}

void AddContainer(MeshBuilder& mesh, const Color& color) {
    constexpr int kRibs = 9;
    // The body is 0.1 m narrower than the container, so the ribs, at full width, stand out 5 cm on
    // each side.
    mesh.Colored(color).Box(kUp * kContainerSize.y / 2, kContainerSize - Vec3{0.1, 0, 0}, {Face::kBottom});
    mesh.Colored(color.Shaded(0.8));
    for (int rib = 0; rib < kRibs; ++rib) {
        // Spreads the ribs evenly from -5.95 to 5.95, which keeps the outer ones, 0.28 m thick,
        // just inside the ends at 6.1.
        const double z = (kContainerSize.z - 0.3) * (rib / (kRibs - 1.0) - 0.5);
        mesh.Box({0, kContainerSize.y / 2, z}, {kContainerSize.x, kContainerSize.y, 0.28},
                 {Face::kBottom, Face::kTop, Face::kFront, Face::kBack});
    }
}

// A row of stacks along the pose's z, one to three high.
void StackContainers(Chunk& chunk, const Pose& first, int stacks) {
    Random random = RandomAt(Vec2i(OnMap(first.position)), 0);
    for (int stack = 0; stack < stacks; ++stack) {
        // Stacks stand 13.2 m apart, a container and a gap of 1 m. The pose given is the middle of
        // the first stack, not its end.
        const Pose foot = Moved(first, 0, stack * (kContainerSize.z + 1));
        const int high = random.Int(1, 4);
        chunk.AddWalls({foot, OnMap(kContainerSize) / 2}, high * kContainerSize.y);
        for (int level = 0; chunk.drawn && level < high; ++level) {
            const auto at = chunk.buildings.At(foot * Pose{kUp * level * kContainerSize.y});
            Plain(chunk.buildings, kWhite);
            AddContainer(chunk.buildings, random.Pick(kContainerColors));
        }
    }
}

// The lines lie inside the size, so a box never reaches past its stated edges.
void PaintBox(Chunk& chunk, const Pose& centre, const Vec2& size, const Color& color) {
    constexpr double kLine = 0.25;
    const Vec2 half = size / 2;
    for (const double x : {-half.x, half.x - kLine})
        chunk.markings.Rectangle(centre, {x, -half.y}, {x + kLine, half.y}, color, kPaintLift);
    for (const double z : {-half.y, half.y - kLine})
        chunk.markings.Rectangle(centre, {-half.x, z}, {half.x, z + kLine}, color, kPaintLift);
}

// Slabs of concrete with tarred joints, no two of quite the same shade.
void LaySlabs(Chunk& chunk, const Pose& frame, const Vec2& low, const Vec2& high) {
    constexpr double kSlabSize = 10, kJointWidth = 0.1;
    // The count is rounded and the slabs are then stretched to fit, so they always fill the area.
    // A yard 123.5 m deep gets 12 slabs of about 10.3 m. Each side must be over 5 m, or the count
    // would be zero and the size could not be divided by it.
    const Vec2i slabs(glm::round((high - low) / kSlabSize));
    const Vec2 size = (high - low) / Vec2(slabs);
    Random random = RandomAt(Vec2i(OnMap(frame.position)), 0);
    for (int x = 0; x < slabs.x; ++x)
        for (int z = 0; z < slabs.y; ++z) {
            const Vec2 corner = low + size * Vec2{x, z};
            chunk.paving.Rectangle(frame, corner, corner + size, kConcrete.Shaded(random.Real(0.8, 0.96)));
        }
    for (const int axis : {0, 1})
        for (int joint = 1; joint < slabs[axis]; ++joint) {
            Vec2 from = low, to = high;
            from[axis] += size[axis] * joint;
            to[axis] = from[axis] + kJointWidth;
            // Paint is layered by its lift: joints at a third, guides at a half, boxes and arrows'
            // neighbours at the whole and the island's lawn at twice. Equal lifts would leave
            // crossing surfaces in the same plane.
            chunk.markings.Rectangle(frame, from, to, kConcrete.Shaded(0.58), kPaintLift / 3);
        }
}

// A dashed line for a driver to follow.
void PaintGuide(Chunk& chunk, const Path& lane, const Span& span) {
    constexpr double kDash = 2;
    // Dash and gap are equally long, so a span from 0 to 10 starts dashes at 0, 4 and 8.
    for (double along = span.from; along < span.to; along += 2 * kDash)
        chunk.markings.Line(lane.Slice(along, along + kDash), 1.4 * kPaintWidth, kYellowPaint, kPaintLift / 2);
}

// Along the whole of the lane that passes through `pose`.
void PaintGuideThrough(Chunk& chunk, const Pose& pose, double end_margin) {
    // The lane is sought by heading as well as by place, so the pose must face the way its traffic
    // runs.
    const RoadGraph& graph = TheEurope().graph;
    const Path& lane = graph.lanes[graph.NearestLane(pose.position, pose.rotation * kForward).lane].path;
    PaintGuide(chunk, lane, {end_margin, lane.Length() - end_margin});
}

// A box with slanting bars in it, which nobody is to park on.
void PaintHatching(Chunk& chunk, const Pose& centre, const Vec2& size) {
    constexpr double kSpacing = 2;
    const Vec2 half = size / 2;
    PaintBox(chunk, centre, size, kYellowPaint);
    // Each bar goes forward by as much as it goes across, so it slants at 45 degrees. The test
    // looks at its far end, which keeps the bars in the box: one of 2.4 by 38 gets 18 of them, and
    // one wider than long gets only its outline.
    for (double z = -half.y; z + size.x < half.y; z += kSpacing)
        chunk.markings.Line(Path({centre * Vec3{-half.x, 0, z}, centre * Vec3{half.x, 0, z + size.x}}), kPaintWidth,
                            kYellowPaint, kPaintLift);
}

// Lines from the warehouse's doors, and a strip that keeps the lane clear of its walls.
void PaintDocks(Chunk& chunk, const Pose& warehouse) {
    constexpr double kFirstLine = -6.5, kDockWidth = 6, kWall = 9, kDockLength = 14;
    constexpr int kDocks = 4;
    // Four docks need five lines, hence the last line is included. They run from -6.5 to 17.5
    // across the warehouse's frame.
    for (int line = 0; line <= kDocks; ++line)
        chunk.markings.Rectangle(Moved(warehouse, kFirstLine + line * kDockWidth, kWall), {}, {0.2, kDockLength},
                                 kWhitePaint, kPaintLift);
    // The strip is on the opposite side from the docks. A quarter turn lays its 38 m along the
    // wall, with its near edge 0.8 m beyond kWall.
    PaintHatching(chunk, Turned(Moved(warehouse, 0, -kWall - 2), 90), {2.4, 38});
}

// Between the staff's cars and the warehouse, where no lane runs.
void PlantYardIsland(Chunk& chunk, const Pose& frame, TreeKind kind) {
    constexpr Vec2 kLow{22, -15}, kHigh{27, 15};
    constexpr double kKerbWidth = 0.3;
    chunk.markings.Rectangle(frame, kLow - kKerbWidth, kHigh + kKerbWidth, kKerb, kPaintLift);
    // Lies over the slightly larger kerb rectangle, which is left showing as a border 0.3 m wide.
    // It needs the higher lift to cover it.
    chunk.markings.Rectangle(frame, kLow, kHigh, UnderSnow(kLawn, frame.position.z), 2 * kPaintLift);
    for (const double z : {-12, 0, 12}) chunk.PlantSolid(kind, frame * Vec3{(kLow.x + kHigh.x) / 2, 0, z}, 0.55);
    for (const double z : {-7, -5, 5, 7}) chunk.Plant(TreeKind::kBush, frame * Vec3{(kLow.x + kHigh.x) / 2, 0, z}, 0.7);
}

void PaintYard(Chunk& chunk, const Pose& frame, const Yard& yard) {
    using namespace yard_layout;
    constexpr Vec2 kTrailerBox{4, 24};
    const RoadGraph& graph = TheEurope().graph;
    const Path& way_in = graph.lanes[graph.sites[yard.site].lane].path;
    // A quarter circle at the gate's radius is about 26.7 m long, so the dashes begin once the
    // truck has turned in from the street.
    PaintGuide(chunk, way_in, {kPi / 2 * kGateRadius, way_in.Length()});
    PaintBox(chunk, yard.bay, {Yard::kBayWidth, Yard::kBayLength}, kYellowPaint);
    // The hatching is 1.6 m wide and its middle is 1.2 m off the bay, which leaves 0.4 m between
    // them.
    PaintHatching(chunk, Moved(yard.bay, -Yard::kBayWidth / 2 - 1.2, 0), {1.6, Yard::kBayLength});
    PaintDocks(chunk, Moved(frame, kWarehouseX, kWarehouseZ));
    // The box reaches 2 m ahead of the trailer spot and 22 m behind it.
    PaintBox(chunk, Moved(yard.trailer_spot, 0, 2 - kTrailerBox.y / 2), kTrailerBox, kWhitePaint);
    // These arrows lead away from the street, the next one along the far side of the loop, and the
    // last two back to the street.
    for (const double x : {26.0, 74.0, 98.0}) PaintArrow(chunk, Turned(Moved(frame, x, kWayInZ), 90), kWhitePaint);
    PaintArrow(chunk, Moved(frame, kLoopStartX + kLoopRadius, 0), kWhitePaint);
    for (const double x : {26.0, 92.0}) PaintArrow(chunk, Turned(Moved(frame, x, kWayOutZ), -90), kWhitePaint);
}

// Under the eaves of a warehouse, where no mast is in a trailer's way.
void AddFloodlights(Object& warehouse) {
    // In the warehouse's own frame, since Place is handed this function along with the model.
    constexpr Vec3 kCorner{22.3, 8, 12.3};
    constexpr double kReach = 38;
    for (const double x : {-kCorner.x, kCorner.x})
        for (const double z : {-kCorner.z, kCorner.z}) AddNightLamp(warehouse, {{x, kCorner.y, z}, kReach});
}

void BuildYard(Chunk& chunk, const Road& road, const Plot& plot) {
    using namespace yard_layout;
    constexpr double kFront = kBuildingLine + 1;
    constexpr double kGatePost = 17;  // each gate is open from here to the yard's side
    // With an offset of 0 the frame sits on the street's centre line, from which the x values in
    // yard_layout are measured.
    const Pose frame = road.PoseAt(plot.along, plot.side, 0);
    const Yard& yard = TheEurope().graph.YardOf(road.start.city, plot.company);
    LaySlabs(chunk, frame, {kBuildingLine, -kHalfLength}, {kDepth, kHalfLength});
    PaintYard(chunk, frame, yard);
    PlantYardIsland(chunk, frame, StyleOf(TheEurope().cities[yard.city]).street_tree);
    // Goes round three sides and leaves the street side open. The next fence closes only its
    // middle, so a gate 33 m wide remains at each end.
    AddFence(chunk, frame,
             {{kFront, -kHalfLength}, {kDepth, -kHalfLength}, {kDepth, kHalfLength}, {kFront, kHalfLength}});
    AddFence(chunk, frame, {{kFront, -kGatePost}, {kFront, kGatePost}});
    chunk.Place(fmt::format("Facilities/warehouse{}", yard.company_name_id), Moved(frame, kWarehouseX, kWarehouseZ),
                AddFloodlights);
    // Turned to run away from the street along one side fence, with stacks from x 50 to 102.8.
    StackContainers(chunk, Turned(Moved(frame, kWarehousePointX, 3 - kHalfLength), 90), 5);
    // Seven stacks along the back fence reach z 42.6, and the last ends at 48.7, just inside the
    // corner at 50.
    StackContainers(chunk, Moved(frame, kDepth - 2, -3 * kContainerSize.z), 7);
    for (const double x : {36.0, 72.0, 108.0}) {
        chunk.AddLamp(Turned(Moved(frame, x, 0.6 - kHalfLength), 90));
        chunk.AddLamp(Turned(Moved(frame, x, kHalfLength - 0.6), -90));
    }
}

// A motorway's own asphalt widens into its lay-bys; a street's lie behind the pavement.
void PaveStreetLayBy(Chunk& chunk, const Road& road, const Plot& plot) {
    constexpr double kStep = 10;
    std::vector<GroundMesh::Row> rows;
    // The half length has to be a multiple of the step for the last row to fall on the far end: 50
    // gives eleven rows.
    for (double z = -road.HalfLengthOf(plot); z <= road.HalfLengthOf(plot); z += kStep) {
        // Each row takes its own pose from the road, so the paving follows a bend in the street.
        const auto at = [&](double x) { return road.PoseOn(plot, {{x, 0, z}}).position; };
        rows.push_back({{at(kBuildingLine), kApron}, {at(LayByWidth(road, plot, z)), kApron}});
    }
    chunk.paving.Ribbon(rows);
}

void BuildLayBy(Chunk& chunk, const Road& road, const Plot& plot) {
    constexpr double kArrowBeforeStop = 24;
    constexpr double kMergeLength = 16;  // for so long its lane still lies on the road
    if (!road.is_motorway) PaveStreetLayBy(chunk, road, plot);
    // This point must lie on the lay-by's lane, as the guide is found from it and the arrows are
    // set by it.
    const Pose stop = road.PoseAt(plot.along, plot.side, road.LayByOffset());
    chunk.Place(FacilityOf(plot.kind).art, stop);
    PaintGuideThrough(chunk, stop, kMergeLength);
    // Both arrows are 1.8 m left of the lane's middle. The first slants right, off the road, and
    // the second left, back towards it.
    PaintArrow(chunk, Turned(Moved(stop, -1.8, -kArrowBeforeStop), 18), kWhitePaint);
    PaintArrow(chunk, Turned(Moved(stop, -1.8, kArrowBeforeStop), -18), kWhitePaint);
}

}  // namespace

Notice NoticeOf(SiteKind kind) { return FacilityOf(kind).notice; }

// Every kind other than a yard is taken for a lay-by.
void BuildPlot(Chunk& chunk, const Road& road, const Plot& plot) {
    plot.kind == SiteKind::kYard ? BuildYard(chunk, road, plot) : BuildLayBy(chunk, road, plot);
}

void BuildPort(Chunk& chunk, const Port& port, PortId id) {
    using namespace port_layout;
    constexpr double kGate = kStreetSection.edge + 1.5;
    // A metre lower than the harbour bed in terrain.cpp, which is at -11, so the quay's wall goes
    // down into the ground and shows no gap.
    constexpr double kQuayFoot = -12;
    LaySlabs(chunk, port.frame, {kLeftX, 0}, {kRightX, kQuayZ});
    // Runs from one gatepost right round to the other, the quay included. The gate is 8 m to each
    // side of the centre line, 16 m in all.
    AddFence(chunk, port.frame,
             {{-kGate, 0}, {kLeftX, 0}, {kLeftX, kQuayZ}, {kRightX, kQuayZ}, {kRightX, 0}, {kGate, 0}});
    StackContainers(chunk, Moved(port.frame, kRightX - 3, 10), 3);
    chunk.Place(id == kLondonPort ? "Facilities/ferry_london" : "Facilities/ferry_france", port.check_in);
    for (const double z : {20.0, 65.0, 110.0}) chunk.AddLamp(Turned(Moved(port.frame, kLeftX + 0.6, z), 180));
    for (const double before : {20.0, 45.0}) PaintArrow(chunk, Moved(port.check_in, 0, -before), kWhitePaint);
    PaintArrow(chunk, port.landing, kWhitePaint);
    // The lane is sought a metre before the check-in, and for the landing a metre beyond it, which
    // picks the lane that leads up to the one and the lane that leads away from the other.
    PaintGuideThrough(chunk, Moved(port.check_in, 0, -1), 0);
    PaintGuideThrough(chunk, Moved(port.landing, 0, 1), 0);
    // Only the quay's own walls come after this, so all that stands above must stay ahead of it to
    // be added to every chunk.
    if (!chunk.drawn) return;
    const auto at = chunk.structures.At(port.frame);
    Plain(chunk.structures, kWhite);
    chunk.structures.Colored(kConcrete.Shaded(0.7))
        .BoxBetween({kLeftX, kQuayFoot, kCheckInZ}, {kRightX, 0, kQuayZ}, {Face::kTop, Face::kBottom});
}

// One in a yard of every city, and the rest by motels along the motorways.
std::vector<Pose> CoinPlaces(const Europe& europe) {
    constexpr std::size_t kCoins = 25;
    constexpr int kMotelsPerCoin = 7;
    std::vector<Pose> places;
    // Uses the yard of the city's last company, so each city must have at least one.
    for (const CityPlan& city : europe.cities)
        places.push_back(Moved(europe.graph.YardOf(city.id, std::ssize(city.company_names) - 1).bay, -16, 22));
    int motels = 0;
    // The order of the tests matters: only motels outside cities are counted, and numbers 0, 7, 14
    // and so on get a coin. The limit of 25 applies here alone, so cities always keep theirs and
    // motels fill what is left.
    for (const Site& site : europe.graph.sites)
        if (site.kind == SiteKind::kMotel && site.city == kNoId && motels++ % kMotelsPerCoin == 0 &&
            places.size() < kCoins)
            places.push_back(Moved(site.stop, 6, 34));
    return places;
}

}  // namespace fw
