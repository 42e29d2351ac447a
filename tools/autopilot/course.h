#pragma once

#include <vector>

#include "autopilot/goal.h"
#include "game/world/path.h"

namespace fw {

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
    // In m/s: what the signs and bends allow there, and from which the brakes can meet all that follows.
    double SpeedAt(double along) const;

private:
    void Add(const Lane& lane, double from, double to, const Goal& goal);
    void VeerTo(const Vec3& point);
    void LimitSpeed(double from, double to, double kmh);
    void SlowForBends();
    void BrakeInTime();

    Path line_;
    std::vector<double> speeds_;  // one for each metre
    double end_ = 0;
    bool ends_at_ferry_ = false;
};

// In m/s: from it, comfortable braking gets down to `final_speed` within `distance`.
double ApproachSpeed(double distance, double final_speed = 0);

}  // namespace fw
