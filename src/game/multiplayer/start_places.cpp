#include "game/multiplayer/start_places.h"

#include "game/world/road_graph.h"

namespace fw {
namespace {

// Metres along a lane, from a truck's origin.
constexpr double kSpacing = 28;
constexpr double kRoomBehind = 18;
constexpr double kRoomAhead = 6;

// Straight on where a street goes on, or else round the corner. kNoId where none does.
int NextStreet(const RoadGraph& roads, const Lane& lane) {
    int found = kNoId;
    for (const int link : lane.next) {
        const Lane& turn = roads.lanes[link];
        const int street = turn.kind == LaneKind::kTurn ? turn.next.front() : link;
        if (roads.lanes[street].kind != LaneKind::kStreet || roads.lanes[street].junction == kNoId) continue;
        if (found == kNoId || turn.turn == Turn::kAhead) found = street;
    }
    return found;
}

}  // namespace

Pose StartPlace(const RoadGraph& roads, const Pose& city_start, int place) {
    if (place == 0) return city_start;
    LanePoint point = roads.NearestLane(city_start.position, city_start.rotation * kForward);
    for (int passed = 0; passed < place; ++passed) {
        const Lane& lane = roads.lanes[point.lane];
        if (point.along + kSpacing + kRoomAhead <= lane.path.Length()) {
            point.along += kSpacing;
        } else if (const int street = NextStreet(roads, lane); street != kNoId) {
            point = {street, kRoomBehind};
        }
    }
    return roads.lanes[point.lane].path.PoseAt(point.along);
}

}  // namespace fw
