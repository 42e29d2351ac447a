/*
 * Gathers the roads that meet at each node as arms, sorted by heading, and cuts their centre lines
 * back so that kerbs fit between them. The arms' directions are first read while the roads still
 * run to the middle of the node, and the setbacks are worked out from those. Once every road is
 * cut, the mouths are read again from the new ends.
 */
#include "content/world/plan/planning.h"

namespace fw {
namespace {

constexpr double kLeastSetback = 8;

// How far from the node an arm must begin, for a kerb of the full radius to fit between it and its neighbours.
double SetbackOf(const Node& node, std::size_t arm) {
    double setback = kLeastSetback;
    for (const Arm& other : node.arms) {
        if (&other == &node.arms[arm]) continue;
        const double angle = AngleBetween(node.arms[arm].mouth.rotation * kForward, other.mouth.rotation * kForward);
        // At 90 degrees the tangent is 1, so the setback is just edge plus radius. Sharper angles
        // need more, and arms nearly in line fall back on the least setback.
        setback = std::max(setback, (kStreetSection.edge + kKerbRadius) / std::tan(Radians(angle / 2)));
    }
    return setback;
}

Pose MouthOf(const Road& road, Side leaving) {
    return road.PoseAt(leaving == kRightSide ? 0 : road.Length(), leaving, 0);
}

void GatherArms(Europe& europe) {
    for (int id = 0; id < std::ssize(europe.roads); ++id) {
        const Road& road = europe.roads[id];
        europe.nodes[road.start.node].arms.push_back({id, kRightSide, MouthOf(road, kRightSide)});
        if (road.end.node != kNoId)
            europe.nodes[road.end.node].arms.push_back({id, kLeftSide, MouthOf(road, kLeftSide)});
    }
    for (Node& node : europe.nodes)
        std::sort(node.arms.begin(), node.arms.end(), [](const Arm& a, const Arm& b) {
            return HeadingOf(a.mouth.rotation * kForward) < HeadingOf(b.mouth.rotation * kForward);
        });
}

}  // namespace

void OpenJunctions(Europe& europe) {
    GatherArms(europe);
    for (const Node& node : europe.nodes)
        for (std::size_t arm = 0; arm < node.arms.size(); ++arm) {
            Path& centre = europe.roads[node.arms[arm].road].centre;
            const double setback = SetbackOf(node, arm);
            centre = node.arms[arm].leaving == kRightSide ? centre.Slice(setback, centre.Length())
                                                          : centre.Slice(0, centre.Length() - setback);
        }
    // Waits until all cuts are made, because SetbackOf compares the mouths as they were before.
    for (Node& node : europe.nodes)
        for (Arm& arm : node.arms) arm.mouth = MouthOf(europe.roads[arm.road], arm.leaving);
}

}  // namespace fw
