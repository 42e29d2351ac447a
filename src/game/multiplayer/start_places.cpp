#include "game/multiplayer/start_places.h"

#include "game/world/road_graph.h"

namespace fw {
namespace {

// Metres along a street, from a truck's origin.
constexpr double kSpacing = 28;
constexpr double kRoomBehind = 18;
constexpr double kRoomAhead = 6;

// From one junction to the next. The gates along it cut it into several lanes.
struct Street {
    Path path;
    int last_lane = kNoId;
};

Street StreetFrom(const RoadGraph& roads, int first_lane) {
    Street street;
    for (int id = first_lane; id != kNoId;) {
        const Lane& lane = roads.lanes[id];
        street.path.Append(lane.path);
        street.last_lane = id;
        const auto next = std::ranges::find(lane.next, LaneKind::kStreet, [&](int i) { return roads.lanes[i].kind; });
        id = lane.junction == kNoId && next != lane.next.end() ? *next : kNoId;
    }
    return street;
}

// Straight on, or else round the corner, but never out of town.
Street StreetAfter(const RoadGraph& roads, const Street& street) {
    Street found = street;
    for (const int id : roads.lanes[street.last_lane].next) {
        const Lane& turn = roads.lanes[id];
        if (turn.kind != LaneKind::kTurn || roads.lanes[turn.next.front()].kind != LaneKind::kStreet) continue;
        Street next = StreetFrom(roads, turn.next.front());
        if (roads.lanes[next.last_lane].junction == kNoId) continue;
        if (turn.turn == Turn::kAhead) return next;
        found = std::move(next);
    }
    return found;
}

}  // namespace

Pose StartPlace(const RoadGraph& roads, const Pose& city_start, int place) {
    if (place == 0) return city_start;
    const LanePoint start = roads.NearestLane(city_start.position, city_start.rotation * kForward);
    Street street = StreetFrom(roads, start.lane);
    double along = start.along;
    for (int passed = 0; passed < place; ++passed) {
        along += kSpacing;
        if (along + kRoomAhead <= street.path.Length()) continue;
        street = StreetAfter(roads, street);
        along = kRoomBehind;
    }
    return street.path.PoseAt(along);
}

}  // namespace fw
