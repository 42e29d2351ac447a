#include "game/cameras/minimap.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/polyline.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/cameras/cam_fixed.h"
#include "game/gameplay/main_gameplay.h"
#include "game/world/road_graph.h"

namespace fw {
namespace {

constexpr double kMarksMadeForView = 1000;
constexpr double kMinimapMarkGrowth = 3;  // the minimap is about a third as high as the big map
constexpr double kThinnestRoute = 17;     // for a view of kMarksMadeForView
constexpr double kRemoteIconHeight = 1005;
constexpr double kRouteTolerance = 1;  // metres

void MoveOver(Object& mark, const Vec3& position) { mark.SetPosition(AtHeight(OnMap(position), mark.Position().y)); }

// Adds the corners between the two ends of `points` that a straight line would miss.
void AddCorners(std::span<const Vec3> points, std::vector<Vec3>& corners) {
    std::size_t farthest = 0;
    double most = kRouteTolerance;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double off = DistanceToSegment(OnMap(points.front()), OnMap(points.back()), OnMap(points[i]));
        if (off <= most) continue;
        most = off;
        farthest = i;
    }
    if (farthest == 0) return;
    AddCorners(points.first(farthest + 1), corners);
    corners.push_back(points[farthest]);
    AddCorners(points.subspan(farthest), corners);
}

std::vector<Vec3> FindWay(const Object& from, const Vec3& to) {
    const RoadGraph& roads = The<Roads>().Graph();
    const auto route = roads.FindRoute(roads.NearestLane(from.Position(), from.Forward()), roads.NearestLane(to));
    if (!route) return {from.Position()};
    const Path path = roads.Trace(*route);
    std::vector<Vec3> corners{path.Start()};
    AddCorners(path.Points(), corners);
    corners.push_back(path.End());
    return corners;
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
    DisableTrailerPickupPos();
    Zoom(false);
}

void Minimap::MoveTruck(const Vec3& position, double heading) {
    MoveOver(*gps_truck, position);
    gps_truck->SetRotation(Yaw(heading));
    minimap_camera_->Follow();
}

void Minimap::NewDestination(const Vec3& pos, const Vec3& last_pos) {
    std::vector<Vec3> points = FindWay(*gps_truck, pos);
    points.push_back(last_pos);
    for (Vec3& point : points) point.y = kRouteHeight;
    line_->SetPoints(std::move(points));
    SetTrailerPickupPos(last_pos);
}

void Minimap::DestroyLine() { line_->SetPoints({}); }

std::span<const Vec3> Minimap::RoutePoints() const { return line_->Points(); }

void Minimap::SetTrailerPickupPos(const Vec3& pos) {
    trailer_pickup->SetActive(true);
    MoveOver(*trailer_pickup, pos);
}

void Minimap::DisableTrailerPickupPos() { trailer_pickup->SetActive(false); }

void Minimap::ChangeZoom() { Zoom(!zoomed_out_); }

void Minimap::Zoom(bool out) {
    zoomed_out_ = out;
    minimap_camera_->target = out ? cam_zoom_point_1_ : cam_zoom_point_0_;
    small_view_->orthographic_size = out ? kFarView : kNearView;
}

Object& Minimap::AddRemoteIcon(Object& truck) {
    Object& icon = Instantiate("Map/mp_icon_minimap", Owner());
    icon.Add<MpGPSTruck>(*this, truck);
    return icon;
}

void Minimap::ShowOn(Material& screen) const { screen.texture = small_view_->target; }

double Minimap::MarkScale() const {
    const double view =
        big_view_->IsLive() ? big_view_->orthographic_size : small_view_->orthographic_size * kMinimapMarkGrowth;
    return view / kMarksMadeForView;
}

void Minimap::OnLateFrame() {
    small_view_->SetEnabled(!MainGameplay::paused);
    const Object& viewer = (big_view_->IsLive() ? big_view_ : small_view_)->Owner();
    trailer_pickup->SetRotation(Yaw(HeadingOf(viewer.Up())));

    const double scale = MarkScale();
    if (scale == std::exchange(mark_scale_, scale)) return;
    for (Object* mark : {truck_mark_, trailer_pickup}) mark->SetLocalScale({scale, 1, scale});
    line_->SetWidth(std::max(kRouteWidth, kThinnestRoute * scale));
}

void MpGPSTruck::OnLateFrame() {
    if (!truck_) return;
    const double scale = map_->MarkScale();
    Owner().SetPose({AtHeight(OnMap(truck_->Position()), kRemoteIconHeight), Yaw(truck_->Heading())});
    Owner().SetLocalScale({scale, 1, scale});
}

}  // namespace fw
