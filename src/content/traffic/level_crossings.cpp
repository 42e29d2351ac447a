/*
 * Builds a level crossing around a zone that lies down the track, where the train's nose arrives
 * once the road may open. The train, its target and the bell are set up first, then each side of
 * the road gets a post with lamps, a boom, a stop line and a distant trigger. These are handed to
 * the one crossing component, which holds them by side.
 */
#include "content/scenery/model.h"
#include "content/traffic/road_furniture.h"
#include "content/traffic/templates.h"
#include "content/world/plan/curves.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/world/traffic/barrier.h"
#include "game/world/traffic/cale_ferata.h"

namespace fw {
namespace {

// Along the road, in metres before the track.
constexpr double kBoomBefore = 5, kLineBefore = 7.5, kStartBefore = 95;
// Along the track, for the train's nose. It opens the road once its tail has passed, and goes once that is out of
// sight.
constexpr double kTrainWaitsAt = -140, kRoadOpensAt = 75, kOutOfSightAt = 180, kTrainRunsTo = 300;

constexpr double kLampY = 2.9, kLampX = 0.36, kLampRadius = 0.17;

// Read by a driver who heads along +z.
void AddWarningPost(Model& model) {
    constexpr double kCrossY = 3.9, kCrossArm = 0.7;
    Plain(model, palette::kGalvanised).Cylinder(-kUp, kUp * (kCrossY + 0.2), 0.07, 6);
    // The two arms slope opposite ways and sit 2 cm apart in depth, so that they do not share a
    // plane where they cross.
    for (const double side : {-1, 1}) {
        const Vec3 middle{0, kCrossY, -0.1 + side * 0.01}, arm{kCrossArm, side * 0.42, 0};
        Luminous(model, Tile::kPlain, palette::kSignRed, 0.3).Beam(middle - arm, middle + arm, {0.03, 0.22});
        // Shorter than the red beam, so the arm keeps red tips.
        Luminous(model, Tile::kPlain, kWhite, 0.3).Beam(middle - arm * 0.7, middle + arm * 0.7, {0.08, 0.22});
        Plain(model, palette::kSignRed.Shaded(0.3)).Disc({side * kLampX, kLampY, -0.17}, -kForward, kLampRadius, 10);
    }
    Plain(model, palette::kCharcoal).BevelledBox({0, kLampY, -0.1}, {1.3, 0.56, 0.12}, 0.03);
}

// The posts and booms are no part of the crossing's object: they stay when that has gone.
void GuardSide(Routes& routes, const LevelCrossing& place, CaleFerata& crossing, int side) {
    // Side 1 is side 0 turned about the centre, so the rest of this function is written for one
    // direction of travel.
    const Pose arriving = Turned(place.centre, side * 180.0);
    Object& post = NewObject("crossing_post", Moved(arriving, place.road_half_width + 0.3, -kBoomBefore - 1));
    post.SetLayer(kLayerTraffic);
    AttachModel(post, "crossing post", AddWarningPost);
    // Two halos per side in one array: side 1 holds 2 and 3. Each sits 2 cm in front of its dark
    // disc.
    for (const int lamp : {0, 1})
        crossing.halos[2 * side + lamp] = AddSignalLamp(post, {{(2 * lamp - 1) * kLampX, kLampY, -0.19}, Yaw(180)},
                                                        Color::Hex(0xff2418), kLampRadius);
    // The post stands 6 m before the track and the boom's foot 1 m further on, which makes
    // kBoomBefore. The half turn swings the arm from +x across the road.
    crossing.bariera[side] = AddBoom(post, {kForward, Yaw(180)}, place.road_half_width);
    crossing.bariera[side]->swing_seconds = 2.5;

    // Looks 2 m to the side of the centre line and passes the heading too, to find the lane that
    // drives towards the track.
    const auto lane_before = [&](double distance) {
        return routes.graph.NearestLane(Moved(arriving, 2, -distance).position, arriving.rotation * kForward);
    };
    const LanePoint line = lane_before(kLineBefore), start = lane_before(kStartBefore);
    crossing.dont_cross[side] = AddStopLine(crossing.Owner(), tag::kNone, routes.graph.lanes[line.lane], line.along);
    routes.Announce(crossing, line);

    constexpr Vec3 kStartZone{7, 4, 1};
    Object& trigger = crossing.Owner().AddChild("start");
    trigger.SetPose(Moved(routes.graph.lanes[start.lane].path.PoseAt(start.along), 1.5, 0));
    MakeZone(trigger, std::string(tag::kCrossingAhead), kStartZone);
}

}  // namespace

void AddLevelCrossing(Routes& routes, const LevelCrossing& place) {
    const Pose track = Turned(place.centre, 90);
    // From 75 and 180 this gives 127.5, with a zone 105 m long. The train is three cars of 20 m,
    // so at 75 its tail is 15 m past the road.
    const double zone_middle = (kRoadOpensAt + kOutOfSightAt) / 2;
    Object& root =
        MakeZone(NewObject("level_crossing", Moved(track, 0, zone_middle)), "", {3, 4, kOutOfSightAt - kRoadOpensAt});
    auto& crossing = root.Add<CaleFerata>();
    crossing.train = Instantiate("Traffic/train", root);
    crossing.train->SetPose(Moved(track, 0, kTrainWaitsAt));
    crossing.target_train_pos = Moved(track, 0, kTrainRunsTo).position;
    crossing.train_sound = crossing.train->Require<AudioSource>();
    // Moved back by the same distance as the root was moved forward, so it rings at the road and
    // not down the track.
    crossing.bell = AddRunningSound(root.AddChild("bell", -kForward * zone_middle), "crossing_bell", 14);
    crossing.bell->play_on_enable = false;
    for (const int side : {0, 1}) GuardSide(routes, place, crossing, side);
}

}  // namespace fw
