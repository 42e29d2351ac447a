/*
 * Furnishes one stretch of a motorway within a chunk: road surface and paint first, then rails,
 * lamps and the works along it, and finally bridges and signs. Collision walls, lamps and plots
 * are passed on even when the chunk is not drawn, while purely visible parts are left out.
 * Anything that stands at a single point goes to the stretch whose range holds it, start included
 * and end excluded, so adjoining stretches do not build it twice.
 */
#include "content/world/motorway_scenery.h"

#include "content/scenery/street_furniture.h"
#include "content/world/palette.h"
#include "content/world/plan/europe.h"
#include "content/world/plots.h"
#include "content/world/road_surface.h"
#include "engine/scene/object.h"
#include "game/world/radar.h"

namespace fw {
namespace {

constexpr double kRailWallHeight = 2;
constexpr double kLampSpacing = 42;
constexpr double kLitApproach = 330;  // from a city's junction
constexpr double kTrackHalfWidth = 2.4;

// The reach itself does not count as near, and an empty list is never near.
bool IsNearAny(const std::vector<double>& places, double along, double reach) {
    return std::any_of(places.begin(), places.end(), [&](double place) { return std::abs(along - place) < reach; });
}

void AddRail(Chunk& chunk, const Vec3& from, const Vec3& to, bool is_seen) {
    // The wall does not depend on visibility, so a truck is stopped the same way where the rail is
    // hidden or the chunk is not drawn.
    chunk.AddWall(from, to, kRailWallHeight);
    if (chunk.drawn && is_seen) AddGuardRail(chunk.structures, from, to);
}

void AddRails(Chunk& chunk, const Road& road, const Span& stretch) {
    constexpr double kNarrowestMedian = 1.1;
    const std::vector<double> stations = StationsOf(road, stretch);
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const Span piece{stations[i], stations[i + 1]};
        // The narrower end decides, so the central rail stops before the median closes up. This
        // comes ahead of the pavement test, which concerns the outer rails only.
        if (std::min(road.SectionAt(piece.from).median, road.SectionAt(piece.to).median) > kNarrowestMedian)
            AddRail(chunk, road.centre.At(piece.from), road.centre.At(piece.to), true);
        if (HasPavement(road, piece.from) && HasPavement(road, piece.to)) continue;
        // The gap that lets a train through still holds a truck.
        const bool is_seen = !IsNearAny(road.level_crossings, piece.Middle(), piece.Length() / 2 + kTrackHalfWidth);
        for (const Side side : kBothSides) {
            const auto beside = [&](double along) {
                return road.PoseAt(along, side, PavedWidth(road, along, side) + kRailSetback).position;
            };
            AddRail(chunk, beside(piece.from), beside(piece.to), is_seen);
        }
    }
}

bool IsLit(const Road& road, double along) {
    constexpr double kLitPlaza = 110;
    constexpr double kDarkTrack = 12;
    // Darkness is tested first and overrules every reason for light, so no lamp stands on a track
    // or under an overpass, even close to a city.
    if (IsNearAny(road.level_crossings, along, kDarkTrack) || IsNearAny(road.overpasses, along, kDarkTrack))
        return false;
    return along < kLitApproach || along > road.Length() - kLitApproach || IsNearAny(road.tolls, along, kLitPlaza) ||
           IsOnBridge(road, along) || road.PlotAt(along, kRightSide) || road.PlotAt(along, kLeftSide);
}

void AddLamps(Chunk& chunk, const Road& road, const Span& stretch) {
    // Lamps are counted from the road's start, at 21, 63, 105 and so on, which keeps their spacing
    // even across stretches. For a stretch from 70 the first candidate is 63; it is skipped below
    // and 105 is the first to stand.
    for (double along = (std::floor(stretch.from / kLampSpacing) + 0.5) * kLampSpacing; along < stretch.to;
         along += kLampSpacing) {
        if (along < stretch.from || !IsLit(road, along)) continue;
        for (const Side side : kBothSides)
            chunk.AddLamp(road.PoseAt(along, side, PavedWidth(road, along, side) + kRailSetback + 0.4));
    }
}

void LayTrack(Chunk& chunk, const Pose& crossing) {
    constexpr double kSleeperSpacing = 1.2;
    const Pose along_track = Turned(crossing, 90);
    // Each half starts at the street's edge and runs outwards, so gravel and sleepers leave the
    // carriageway free. Only the rails cross it, in one piece.
    for (const Pose& half : {along_track, Turned(along_track, 180)}) {
        chunk.markings.Rectangle(half, {-kTrackHalfWidth, kStreetSection.edge}, {kTrackHalfWidth, kTrackHalfLength},
                                 palette::kGravel.Shaded(0.8), kPaintLift);
        for (double z = kStreetSection.edge; z < kTrackHalfLength; z += kSleeperSpacing)
            chunk.markings.Rectangle(half, {-1.25, z}, {1.25, z + 0.3}, Color::Hex(0x4a3d32), 2 * kPaintLift);
    }
    // Gravel, sleepers and rails lie one, two and three paint lifts up, so that no two share a
    // plane and flicker.
    LayRails(chunk, Path({along_track * (-kForward * kTrackHalfLength), along_track * (kForward * kTrackHalfLength)}),
             3 * kPaintLift);
}

void AddWorks(Chunk& chunk, const Road& road, const Span& stretch) {
    // The end is excluded: a thing exactly on the border belongs to the next stretch.
    const auto is_here = [&](double along) { return along >= stretch.from && along < stretch.to; };
    for (const Plot& plot : road.plots)
        if (is_here(plot.along)) BuildPlot(chunk, road, plot);
    for (const double along : road.overpasses)
        if (is_here(along) && chunk.drawn) BuildOverpass(chunk, road, along);
    for (const double along : road.level_crossings)
        if (is_here(along) && chunk.drawn) LayTrack(chunk, road.centre.PoseAt(along));
    for (const Side side : kBothSides) {
        // Two lanes on both sides make four booths for each toll.
        for (const double along : road.tolls)
            for (const double lane : {kTollSection.inner_lane, kTollSection.outer_lane})
                if (is_here(along)) chunk.Place("Facilities/toll", road.PoseAt(along, side, lane));
        for (const double along : road.speed_cameras)
            if (is_here(along))
                chunk.Place("Facilities/speed_camera", road.PoseAt(along, side, kMotorwaySection.edge + 0.5),
                            [](Object& camera) { camera.GetInTree<Radar>()->speed_limit = kMotorwaySpeedLimit; });
    }
}

}  // namespace

void BuildMotorway(Chunk& chunk, const Road& road, const Span& stretch) {
    PaveRoad(chunk, road, stretch);
    PaintRoad(chunk, road, stretch);
    AddRails(chunk, road, stretch);
    AddLamps(chunk, road, stretch);
    AddWorks(chunk, road, stretch);
    // What follows is only to be looked at; everything that an undrawn chunk needs must be added
    // above.
    if (!chunk.drawn) return;
    BuildBridges(chunk, road, stretch);
    SignMotorway(chunk, road, stretch);
}

}  // namespace fw
