/*
 * Places the marks on the flat map and finds the route line over several frames. NewDestination
 * only records the goal and raises search_path; OnLateFrame then runs one SearchLeg a frame until
 * complete_path is set, and DrawLine hands the collected corners to the polyline. FindLeg and
 * AppendCorners do the road work for both Minimap and MinimapTest, which runs the same search
 * between two scene objects.
 */
#include "game/cameras/minimap.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/polyline.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/cameras/cam_fixed.h"
#include "game/gameplay/main_gameplay.h"

namespace fw {
namespace {

constexpr double kMarksMadeForView = 1000;
constexpr double kMinimapMarkGrowth = 3;  // the minimap is about a third as high as the big map
constexpr double kRemoteIconsMadeForView = 750;
constexpr double kRemoteIconHeight = 1005;
constexpr double kRouteTolerance = 1;  // metres

void MoveOver(Object& mark, const Vec3& position) { mark.SetPosition(AtHeight(OnMap(position), mark.Position().y)); }

// Adds the corners between the two ends of `points` that a straight line would miss.
void AddCorners(std::span<const Vec3> points, std::vector<Vec3>& corners) {
    // Index 0 is an end and is not tested below, so it can stand for "no corner found".
    std::size_t farthest = 0;
    double most = kRouteTolerance;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double off = DistanceToSegment(OnMap(points.front()), OnMap(points.back()), OnMap(points[i]));
        // Ends at (0, 0) and (10, 0) with a point at (5, 3) between them: it is 3 m off the line,
        // so it is kept. At (5, 0.5) it would be dropped.
        if (off <= most) continue;
        most = off;
        farthest = i;
    }
    if (farthest == 0) return;
    // Both halves include the farthest point as an end, and neither adds its own ends. Pushing it
    // between the two calls therefore stores it once and keeps the corners in order along the
    // road.
    AddCorners(points.first(farthest + 1), corners);
    corners.push_back(points[farthest]);
    AddCorners(points.subspan(farthest), corners);
}

constexpr double kStartSearchRadius = 250;  // metres
constexpr double kEndSearchRadius = 50;

struct RouteLeg {
    std::vector<Vec3> corners;
    bool partial = false;  // it stops short of the goal
};

// Of `roads` within `radius` of `position`, or none.
std::optional<LanePoint> RoadNear(const RoadGraph& roads, const Vec3& position, double radius,
                                  const Vec3& heading = {}) {
    const LanePoint found = roads.NearestLane(position, heading);
    // The distance is measured flat, so a road far above or below still counts as near.
    if (found.lane == kNoId || glm::distance(OnMap(roads.PositionOf(found)), OnMap(position)) > radius)
        return std::nullopt;
    return found;
}

// One partial search: from the road near `start` to the road near `end`, which moves onto it.
RouteLeg FindLeg(LanePoint& agent, Vec3& heading, const Vec3& start, Vec3& end) {
    const RoadGraph& roads = The<Roads>().Graph();
    // With no road in reach, `agent` stays where the previous leg or search left it.
    if (const auto near_start = RoadNear(roads, start, kStartSearchRadius, heading)) agent = *near_start;
    // Moves the caller's `end` as well, so later legs make for the point on the road.
    if (const auto near_end = RoadNear(roads, end, kEndSearchRadius)) end = roads.PositionOf(*near_end);

    RouteLeg leg;
    const std::optional<PartialRoute> found =
        roads.FindRouteWithin(agent, roads.NearestLane(end), Minimap::kLanesPerLeg);
    // An empty leg is not partial, so the callers take it as the end of the search. Corners from
    // earlier legs stay and are still drawn.
    if (!found) return leg;
    const Path path = roads.Trace(found->route);
    leg.corners.push_back(path.Start());
    AddCorners(path.Points(), leg.corners);
    leg.corners.push_back(path.End());
    leg.partial = found->partial;
    // The next leg looks for its lane with the direction in which this one stopped.
    heading = path.DirectionAt(path.Length());
    return leg;
}

// A leg starts where the last one stopped.
void AppendCorners(std::span<const Vec3> corners, std::vector<Vec3>& route) {
    // Skips the point that two legs share where they join, comparing without height.
    for (const Vec3& corner : corners)
        if (route.empty() || OnMap(route.back()) != OnMap(corner)) route.push_back(corner);
}

}  // namespace

void Minimap::OnCreate() {
    gps_truck = Owner().Require("gps_truck");
    trailer_pickup = Owner().Require("trailer_pickup");
    truck_mark_ = Owner().Require("gps_vehicle");
    cam_zoom_point_0_ = Owner().Require("cam_zoom_point_0");
    cam_zoom_point_1_ = Owner().Require("cam_zoom_point_1");
    minimap_camera_ = Owner().Require<CamFixed>("minimap_camera");
    small_view_ = Owner().Require<Camera>("minimap_camera");
    big_view_ = Owner().Require<Camera>("map_camera");
    line_ = Owner().Require<Polyline>("MinimapLine");
    // These two use the handles fetched above, so they come last.
    DisableTrailerPickupPos();
    Zoom(0);
}

void Minimap::MoveTruck(const Vec3& position, double heading) {
    MoveOver(*gps_truck, position);
    gps_truck->SetRotation(Yaw(heading));
    minimap_camera_->Follow();
}

void Minimap::NewDestination(const Vec3& pos, const Vec3& last_pos) {
    // Has to come first: it also clears search_path and attempt, which would cancel the new search
    // if it ran after the flag was raised. A search still under way is dropped.
    DestroyLine();
    start = gps_truck->Position();
    start_heading_ = gps_truck->Forward();
    end = pos;
    m_last_pos = last_pos;
    search_path = true;
}

void Minimap::DestroyLine() {
    final_path_points.clear();
    complete_path = search_path = false;
    attempt = 0;
    line_->SetPoints({});
}

void Minimap::SearchLeg() {
    const RouteLeg leg = FindLeg(agent_, start_heading_, start, end);
    AppendCorners(leg.corners, final_path_points);
    if (leg.partial) {
        ++attempt;
        // A partial leg has at least its two end points, so back() is valid here.
        start = leg.corners.back();
        // Nearness is measured to the marker, not to `end`, because DrawLine finishes with a
        // straight stretch to the marker.
        complete_path = attempt == kMostLegs || glm::distance(OnMap(start), OnMap(m_last_pos)) <= kNearEnough;
    } else {
        complete_path = true;
    }
    if (complete_path) search_path = false;
}

void Minimap::DrawLine() {
    // Lowered before the check for an empty route, so a search that found nothing is not tried
    // again each frame. Neither line nor marker appears then.
    complete_path = false;
    if (final_path_points.empty()) return;
    // A copy, so that flattening the line and adding the marker's position leave the found corners
    // as they were.
    std::vector<Vec3> points = final_path_points;
    points.push_back(m_last_pos);
    for (Vec3& point : points) point.y = kRouteHeight;
    line_->SetPoints(std::move(points));
    SetTrailerPickupPos(m_last_pos);
}

std::span<const Vec3> Minimap::RoutePoints() const { return line_->Points(); }

void Minimap::SetTrailerPickupPos(const Vec3& pos) {
    trailer_pickup->SetActive(true);
    MoveOver(*trailer_pickup, pos);
}

void Minimap::DisableTrailerPickupPos() { trailer_pickup->SetActive(false); }

void Minimap::ChangeZoom() { Zoom(zoom == 1 ? 0 : 1); }

void Minimap::Zoom(int to) {
    zoom = to;
    minimap_camera_->target = zoom == 1 ? cam_zoom_point_1_ : cam_zoom_point_0_;
    small_view_->orthographic_size = zoom == 1 ? kFarView : kNearView;
}

Object& Minimap::AddRemoteIcon(Object& truck) {
    Object& icon = Instantiate("Map/mp_icon_minimap", Owner());
    icon.Add<MpGPSTruck>(*this, truck);
    return icon;
}

void Minimap::ShowOn(Material& screen) const { screen.texture = small_view_->target; }

double Minimap::MarkScale() const {
    // The near minimap gives 210 * 3 / 1000 = 0.63 and the far one 1.95, while a big map with a
    // half height of 500 gives 0.5.
    const double view =
        big_view_->IsLive() ? big_view_->orthographic_size : small_view_->orthographic_size * kMinimapMarkGrowth;
    return view / kMarksMadeForView;
}

double Minimap::RemoteIconScale() const {
    return MainGameplay::paused ? big_view_->orthographic_size / kRemoteIconsMadeForView : 1;
}

void Minimap::OnLateFrame() {
    // The leg that ends the search is drawn in the same frame, since complete_path is tested right
    // after it.
    if (search_path && attempt < kMostLegs) SearchLeg();
    if (complete_path) DrawLine();

    small_view_->SetEnabled(!MainGameplay::paused);
    const Object& viewer = (big_view_->IsLive() ? big_view_ : small_view_)->Owner();
    // Turned to the viewing camera's up direction, so that the marker stands upright in whichever
    // picture is showing.
    trailer_pickup->SetRotation(Yaw(HeadingOf(viewer.Up())));

    const double scale = MarkScale();
    // Stores the new scale while comparing the old one, and leaves the marks alone when nothing
    // changed. The stored scale starts at 0, so the first real one gets applied. Anything that
    // must run every frame belongs above this return.
    if (scale == std::exchange(mark_scale_, scale)) return;
    for (Object* mark : {truck_mark_, trailer_pickup}) mark->SetLocalScale({scale, 1, scale});
}

void MpGPSTruck::OnLateFrame() {
    // Without a truck the icon stays where it was last put.
    if (!truck_) return;
    Owner().SetPose({AtHeight(OnMap(truck_->Position()), kRemoteIconHeight), Yaw(truck_->Heading())});
    Owner().SetLocalScale(Vec3(map_->RemoteIconScale()));
}

}  // namespace fw

namespace fw {

void MinimapTest::OnStart() {
    final_path_points.clear();
    complete_path = false;
    attempt = 0;
    // Both objects must be set, as the search reads and moves them without checking again.
    search_path = start && end;
    heading_ = start ? start->Forward() : Vec3{};
}

void MinimapTest::OnLateFrame() {
    if (search_path && attempt < kMostLegs) {
        Vec3 goal = end->Position();
        const RouteLeg leg = FindLeg(agent_, heading_, start->Position(), goal);
        // The goal may have been moved onto a road; writing it back lets the next leg start from
        // that, and shows it in the scene.
        end->SetPosition(goal);
        AppendCorners(leg.corners, final_path_points);
        if (leg.partial) {
            start->SetPosition(leg.corners.back());
            // Unlike the minimap's search, this one has no early stop near the goal: it runs until
            // a leg is not partial or the fifth has been found.
            complete_path = ++attempt == kMostLegs;
        } else {
            complete_path = true;
        }
        if (complete_path) search_path = false;
    }
    // Takes the flag down as it reads it, so each finished search is drawn once.
    if (!std::exchange(complete_path, false) || final_path_points.empty()) return;
    std::vector<Vec3> points = final_path_points;
    for (Vec3& point : points) point.y = Minimap::kRouteHeight;
    // The line object is made at the first drawing and reused afterwards.
    if (!myLine) myLine = Owner().AddChild("MinimapLineTest").Add<Polyline>(line_renderer_mat, Minimap::kRouteWidth);
    myLine->SetPoints(std::move(points));
}

}  // namespace fw
