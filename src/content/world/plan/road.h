#pragma once

#include <vector>

#include "content/world/plan/curves.h"
#include "game/world/road_graph.h"

namespace fw {

// Metres from a road's centre line, the same on both sides.
struct CrossSection {
    double median = 0;
    double inner_lane = 0;  // to the middle of the lane
    double outer_lane = 0;
    double edge = 0;
};

inline constexpr CrossSection kStreetSection{0, 2.4, 2.4, 6.5};
inline constexpr CrossSection kMotorwaySection{1.3, 3.5, 7.3, 11.8};
inline constexpr CrossSection kTollSection{1.3, 5.2, 11.6, 15};
inline constexpr double kPavementWidth = 4;
inline constexpr double kKerbHeight = 0.1;
inline constexpr double kKerbRadius = 16;
inline constexpr double kBuildingLine = kStreetSection.edge + kPavementWidth;
inline constexpr double kFlareLength = 70;     // over which one cross-section becomes another
inline constexpr int kTollSpeedLimit = 30;     // km/h
inline constexpr double kTollHalfLength = 35;  // of the plaza at its full width
inline constexpr int kStreetSpeedLimit = 50;
inline constexpr int kMotorwaySpeedLimit = 90;

// The traffic that runs the way a road was laid keeps to its right; the rest is on its left.
enum Side : int { kLeftSide = -1, kRightSide = 1 };
inline constexpr Side kBothSides[] = {kRightSide, kLeftSide};
// A distance in the direction of a side's traffic, as one along the road.
constexpr double operator*(Side side, double ahead) { return side == kRightSide ? ahead : -ahead; }

// A stretch of a road, in metres along it.
struct Span {
    double from = 0;
    double to = 0;

    static Span Around(double middle, double half_length) { return {middle - half_length, middle + half_length}; }
    bool Contains(double along) const { return along >= from && along <= to; }
    double DistanceTo(double along) const { return std::max({from - along, along - to, 0.0}); }
    double Middle() const { return (from + to) / 2; }
    double Length() const { return to - from; }
};

// Paved ground beside a road, with a lane through it: a yard or a lay-by.
struct Plot {
    SiteKind kind = SiteKind::kYard;
    Side side = kRightSide;
    double along = 0;
    int company = 0;  // of a yard
};

// One end of a road.
struct RoadEnd {
    int node = kNoId;  // none at a port
    int city = kNoId;
    int region = 0;
};

// A city street, or a motorway with the street-like stretches by which it leaves its cities.
struct Road {
    Path centre;  // from the mouth of one junction to the mouth of the next
    RoadEnd start;
    RoadEnd end;
    bool is_motorway = false;
    Span dual;  // where it is wider than a street
    std::vector<Plot> plots;
    std::vector<double> tolls;
    std::vector<double> speed_cameras;  // one on each side
    std::vector<double> level_crossings;
    std::vector<Span> bridges;
    std::vector<double> overpasses;  // farm lanes that cross over it

    double Length() const { return centre.Length(); }
    bool CrossesBorder() const { return start.region != end.region; }
    double Border() const { return Length() / 2; }
    int RegionAt(double along) const { return along < Border() ? start.region : end.region; }
    const RoadEnd& EndAhead(Side side) const { return side == kRightSide ? end : start; }
    bool IsDual(double along) const { return is_motorway && dual.Contains(along); }
    CrossSection SectionAt(double along) const;
    // `offset` metres from the centre line on one side, facing the way that side's traffic runs.
    Pose PoseAt(double along, Side side, double offset) const;
    // From a plot's own frame: x is metres from the centre line, z metres past the plot's middle.
    Pose PoseOn(const Plot& plot, const Pose& local) const;
    Footprint FootprintOf(const Plot& plot) const;
    const Plot* PlotAt(double along, Side side) const;
    // How far the lane through a lay-by lies from the centre line.
    double LayByOffset() const { return is_motorway ? 21 : 17; }
    double HalfLengthOf(const Plot& plot) const;
    // From the centre line to the plot's far side.
    double DepthOf(const Plot& plot) const;
};

// Where a road meets a node.
struct Arm {
    int road = kNoId;
    Side leaving = kRightSide;  // the side of that road on which traffic leaves the node
    Pose mouth;                 // on the centre line, facing away from the node
};

// Where two or more streets meet.
struct Node {
    Vec2 at{};
    int city = kNoId;
    std::vector<Arm> arms;  // clockwise

    // Runs round the corner on the right of the traffic that arrives by an arm, `offset` from the centre lines.
    Path Corner(std::size_t arm, double offset) const;
    std::size_t ArmToTheRight(std::size_t arm) const { return (arm + arms.size() - 1) % arms.size(); }
};

}  // namespace fw
