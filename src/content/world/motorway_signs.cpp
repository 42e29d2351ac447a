/*
 * Puts up the signs along a stretch of motorway, one direction of travel at a time. Callers name a
 * thing on the road and a distance before it, and SignPoster works out the place, keeps the sign
 * only if it falls within the stretch, and sets it behind the rail. Every stretch therefore goes
 * through the signs of the whole road, and a warning still appears when the thing it announces
 * lies in another stretch.
 */
#include "content/scenery/signs.h"
#include "content/world/motorway_scenery.h"
#include "content/world/plots.h"
#include "content/world/road_surface.h"

namespace fw {
namespace {

// Distances are measured against the direction of travel; a negative one puts the sign past the
// thing.
constexpr double kEarlyWarning = 230;  // metres before a thing's middle
constexpr double kLastWarning = 85;
constexpr double kSmallSignSetback = 1.2;  // behind the rail
constexpr double kWideSignSetback = 3;
constexpr double kPullInSignSetback = 4;

// Puts up the signs of one direction of travel that fall within a stretch.
class SignPoster {
public:
    SignPoster(Chunk& chunk, const Road& road, const Span& stretch, Side side)
        : chunk_(chunk), road_(road), stretch_(stretch), side_(side) {}

    void Notify(double thing, double before, Notice notice) {
        Post(thing, before, kSmallSignSetback, [&](MeshBuilder& mesh) { AddNoticeSign(mesh, notice); });
    }
    void Limit(double thing, double before, int kmh) {
        Post(thing, before, kSmallSignSetback, [&](MeshBuilder& mesh) { AddSpeedLimitSign(mesh, kmh); });
    }
    void Post(double thing, double before, double setback, const std::function<void(MeshBuilder&)>& add) {
        // The side's sign turns the distance round for oncoming traffic. A warning 230 m before a
        // thing at 1000 stands at 770 on the right side and at 1230 on the left.
        const double along = thing - side_ * before;
        if (along < stretch_.from || along >= stretch_.to) return;
        const double offset = PavedWidth(road_, along, side_) + kRailSetback + setback;
        // Held in a local so that it lasts until the sign has been added. The pose sinks the sign
        // by 0.3 m.
        const auto at = chunk_.structures.At(road_.PoseAt(along, side_, offset) * Pose{{0, -0.3, 0}});
        add(chunk_.structures);
    }

private:
    Chunk& chunk_;
    const Road& road_;
    Span stretch_;
    Side side_;
};

void SignEnds(SignPoster& poster, const Road& road, Side side) {
    // The dual stretch begins where this direction enters it, so the left side swaps its two ends.
    const double begins = side == kRightSide ? road.dual.from : road.dual.to;
    const double ends = side == kRightSide ? road.dual.to : road.dual.from;
    const int city = road.EndAhead(side).city;
    // The motorway limit starts one flare length after the beginning, and the street limit one
    // flare length before the end.
    poster.Limit(begins, -kFlareLength, kMotorwaySpeedLimit);
    poster.Limit(ends, kFlareLength, kStreetSpeedLimit);
    // Without a city ahead there is no name to show, so ferry notices stand in for both the
    // direction sign and the town sign.
    if (city == kNoId) {
        poster.Notify(begins, -2 * kFlareLength, Notice::kFerry);
        poster.Notify(ends, 2 * kFlareLength, Notice::kFerry);
        return;
    }
    poster.Post(ends, 0, kWideSignSetback, [&](MeshBuilder& mesh) { AddTownSign(mesh, city); });
    // The lambda below refers to this array, which is fine because Post calls it at once and does
    // not keep it.
    const Signposted ahead[] = {{city, SignArrow::kAhead}};
    poster.Post(begins, -2 * kFlareLength, kWideSignSetback, [&](MeshBuilder& mesh) { AddDirectionSign(mesh, ahead); });
}

void SignLayBy(SignPoster& poster, const Plot& plot, double turn_off) {
    const Notice notice = NoticeOf(plot.kind);
    // These two get the same pull-in sign twice, early and at the turn-off, instead of notices.
    if (plot.kind == SiteKind::kPolice || plot.kind == SiteKind::kWeighbridge) {
        for (const double before : {kEarlyWarning, turn_off})
            poster.Post(plot.along, before, kPullInSignSetback,
                        [=](MeshBuilder& mesh) { AddPullInSign(mesh, notice); });
        return;
    }
    // A motel has no early notice, and fuel is first announced as a rest area; the plot's own
    // notice follows at the turn-off.
    if (plot.kind != SiteKind::kMotel)
        poster.Notify(plot.along, kEarlyWarning, plot.kind == SiteKind::kFuel ? Notice::kRestArea : notice);
    poster.Notify(plot.along, turn_off, notice);
}

}  // namespace

void SignMotorway(Chunk& chunk, const Road& road, const Span& stretch) {
    for (const Side side : kBothSides) {
        SignPoster poster(chunk, road, stretch, side);
        SignEnds(poster, road, side);
        // Half the plot's length and one metre more puts the last sign just before the plot
        // begins.
        for (const Plot& plot : road.plots)
            if (plot.side == side) SignLayBy(poster, plot, road.HalfLengthOf(plot) + 1);
        for (const double toll : road.tolls) {
            poster.Notify(toll, kEarlyWarning, Notice::kToll);
            poster.Limit(toll, kLastWarning, kTollSpeedLimit);
            // Negative, so it lifts the toll's limit again 85 m beyond it.
            poster.Limit(toll, -kLastWarning, kMotorwaySpeedLimit);
        }
        for (const double camera : road.speed_cameras) {
            // The limit comes first, 1.6 * 85 = 136 m ahead, and the camera's notice 51 m later.
            poster.Limit(camera, 1.6 * kLastWarning, kMotorwaySpeedLimit);
            poster.Notify(camera, kLastWarning, Notice::kSpeedCamera);
        }
        for (const double crossing : road.level_crossings)
            poster.Notify(crossing, kLastWarning, Notice::kLevelCrossing);
    }
}

}  // namespace fw
