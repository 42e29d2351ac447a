/*
 * Paints the lines, arrows and zebras of roads and junctions into a chunk's markings, and lays
 * rails there too. Lines are described as a span along the road and a function that gives the
 * offset from the centre at each point, so they follow bends and changes of width alike. PaintRoad
 * cuts these spans to the stretch it is given and leaves it to PaintLine to drop the empty ones.
 */
#include "content/world/palette.h"
#include "content/world/road_surface.h"

namespace fw {
namespace {

using namespace palette;

constexpr double kHalfLane = 1.95;

// In metres: the length of one dash, and the distance from its start to the start of the next.
struct Dashes {
    double painted;
    double period;
};
constexpr Dashes kMotorwayDashes{5, 15};
constexpr Dashes kStreetDashes{3, 8};
constexpr Dashes kGiveWayDashes{1.5, 3};

using Offset = std::function<double(double along)>;

void PaintLine(Chunk& chunk, const Road& road, Side side, const Span& span, const Offset& offset) {
    // Callers rely on this: spans that don't meet come out of Overlap with a negative length. {0,
    // 5} and {8, 10} give {8, 5}.
    if (span.Length() <= 0) return;
    Path line;
    for (const double along : StationsOf(road, span)) line.Add(road.PoseAt(along, side, offset(along)).position);
    chunk.markings.Line(line, kPaintWidth, kWhitePaint, kPaintLift);
}

Span Overlap(const Span& a, const Span& b) { return {std::max(a.from, b.from), std::min(a.to, b.to)}; }

void PaintDashes(Chunk& chunk, const Road& road, Side side, const Span& span, const Offset& offset, Dashes dashes) {
    // Dashes are counted from the start of the road, not of the span, so the pattern runs on
    // unbroken from one chunk to the next. With a period of 15, a span from 257 begins with the
    // dash of 255 to 260, cut to 257 to 260.
    for (double start = std::floor(span.from / dashes.period) * dashes.period; start < span.to; start += dashes.period)
        PaintLine(chunk, road, side, Overlap({start, start + dashes.painted}, span), offset);
}

// Unbroken, but for where a lane turns off across it.
void PaintEdgeLine(Chunk& chunk, const Road& road, Side side, const Span& stretch) {
    const Offset edge = [&](double along) { return road.SectionAt(along).outer_lane + kHalfLane; };
    std::vector<Span> openings;
    for (const Plot& plot : road.plots)
        if (plot.side == side) openings.push_back(Overlap(Span::Around(plot.along, road.HalfLengthOf(plot)), stretch));
    std::erase_if(openings, [](const Span& opening) { return opening.Length() <= 0; });
    // The walk below needs the openings in order along the road. For a stretch of 0 to 260 with an
    // opening from 100 to 160, it paints a line to 100, dashes to 160 and a line to 260.
    std::sort(openings.begin(), openings.end(), [](const Span& a, const Span& b) { return a.from < b.from; });

    double from = stretch.from;
    for (const Span& opening : openings) {
        PaintLine(chunk, road, side, {from, opening.from}, edge);
        PaintDashes(chunk, road, side, opening, edge, kGiveWayDashes);
        from = opening.to;
    }
    PaintLine(chunk, road, side, {from, stretch.to}, edge);
}

void PaintZebra(Chunk& chunk, const Pose& arriving) {
    constexpr double kStripe = 0.55;
    constexpr Span kCrossing{1, 4};
    for (double x = kStripe - kStreetSection.edge; x < kStreetSection.edge - kStripe; x += 2 * kStripe)
        chunk.markings.Rectangle(arriving, {x, kCrossing.from}, {x + kStripe, kCrossing.to}, kWhitePaint, kPaintLift);
}

}  // namespace

void PaintRoad(Chunk& chunk, const Road& road, const Span& stretch) {
    if (!chunk.drawn) return;
    const Offset centre = [](double) { return 0; };
    for (const Side side : kBothSides) PaintEdgeLine(chunk, road, side, stretch);
    if (!road.is_motorway) return PaintDashes(chunk, road, kRightSide, stretch, centre, kStreetDashes);

    PaintLine(chunk, road, kRightSide, Overlap(stretch, {0, road.dual.from}), centre);
    PaintLine(chunk, road, kRightSide, Overlap(stretch, {road.dual.to, road.Length()}), centre);
    // A little outside the median, and in proportion to it, so the two lines close in as the
    // median narrows.
    const Offset beside_median = [&](double along) { return road.SectionAt(along).median * 1.25; };
    const Offset between_lanes = [&](double along) {
        const CrossSection section = road.SectionAt(along);
        return (section.inner_lane + section.outer_lane) / 2;
    };
    // The line between lanes leaves out the flares at both ends of the dual part. On a short one
    // the span turns negative and nothing is painted.
    const Span two_lanes{road.dual.from + kFlareLength, road.dual.to - kFlareLength};
    for (const Side side : kBothSides) {
        PaintLine(chunk, road, side, Overlap(stretch, road.dual), beside_median);
        PaintDashes(chunk, road, side, Overlap(stretch, two_lanes), between_lanes, kMotorwayDashes);
    }
}

void PaintJunction(Chunk& chunk, const Node& node) {
    if (!chunk.drawn) return;
    // With two arms the road merely bends: the centre line and both edge lines run through, with
    // no stop lines or crossings.
    if (node.arms.size() == 2) {
        chunk.markings.Line(node.Corner(0, 0), kPaintWidth, kWhitePaint, kPaintLift);
        for (const std::size_t arm : {0, 1})
            chunk.markings.Line(node.Corner(arm, kStreetSection.outer_lane + kHalfLane), kPaintWidth, kWhitePaint,
                                kPaintLift);
        return;
    }
    constexpr double kStopLineDepth = 0.5;
    for (const Arm& arm : node.arms) {
        // Turned to face the junction, so that positive x is the arriving side. The stop line thus
        // covers half the road, while the zebra, a metre further on, spans all of it.
        const Pose arriving = Turned(arm.mouth, 180);
        chunk.markings.Rectangle(arriving, {0, -kStopLineDepth}, {kStreetSection.outer_lane + kHalfLane, 0},
                                 kWhitePaint, kPaintLift);
        PaintZebra(chunk, arriving);
    }
}

void PaintArrow(Chunk& chunk, const Pose& pose, const Color& color) {
    constexpr Vec2 kShape[] = {{-0.2, -2.5}, {-0.2, 0.5}, {-0.8, 0.5}, {0, 2.7}, {0.8, 0.5}, {0.2, 0.5}, {0.2, -2.5}};
    std::vector<Vec3> outline;
    for (const Vec2& corner : kShape) outline.push_back(pose * AtHeight(corner, kPaintLift));
    chunk.markings.Patch(outline, color);
}

void LayRails(Chunk& chunk, const Path& track, double lift) {
    constexpr double kHalfGauge = 0.72;
    constexpr double kRailWidth = 0.11;
    for (const double side : {-kHalfGauge, kHalfGauge}) {
        Path rail;
        // Each point is moved sideways by the track's own direction there, which keeps the rails
        // 1.44 m apart through bends.
        for (std::size_t i = 0; i < track.Points().size(); ++i)
            rail.Add(Moved(track.PoseAt(track.DistanceOf(i)), side, 0).position);
        chunk.markings.Line(rail, kRailWidth, kRailSteel, lift);
    }
}

}  // namespace fw
