#pragma once

#include <vector>

#include "autopilot/goal.h"
#include "game/world/path.h"

namespace fw {

// Where the way out of a yard or a lay-by meets the road.
struct Merge {
    double give_way = 0;  // metres along the line; up to there a truck is clear of the road
    Pose joins;
};

// The line that the autopilot follows in one go: to its goal, or to the ferry on the way there.
class Course {
public:
    Course() = default;
    // Through the police checks and weighbridges that lie on the way. It is an Error if no road leads there.
    Course(const Pose& from, const Goal& goal);

    const Path& Line() const { return line_; }
    // Metres along the line, which runs on a little past it.
    double End() const { return end_; }
    bool EndsAtFerry() const { return ends_at_ferry_; }
    const std::vector<Merge>& Merges() const { return merges_; }
    // In m/s: what the signs and bends allow there, and from which the brakes can meet all that follows.
    double SpeedAt(double along) const;

private:
    void Add(const Lane& lane, double from, double to, const Goal& goal);
    void NoteMerge();
    void VeerTo(const Vec3& point);
    void LimitSpeed(double from, double to, double kmh);
    void SlowForBends();
    void BrakeInTime();

    Path line_;
    std::vector<double> speeds_;  // one for each metre
    std::vector<Merge> merges_;
    double end_ = 0;
    bool ends_at_ferry_ = false;
};

// In m/s: from it, comfortable braking gets down to `final_speed` within `distance`.
double ApproachSpeed(double distance, double final_speed = 0);

}  // namespace fw
