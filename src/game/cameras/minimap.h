#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "game/world/road_graph.h"

namespace fw {

class CamFixed;
class Camera;
class Polyline;
struct Material;

// The marks on the flat map, and the small camera that looks down on it for the HUD.
class Minimap : public Component {
public:
    // Half the height that the small camera sees from each zoom point, in metres.
    static constexpr double kNearView = 210;
    static constexpr double kFarView = 650;
    static constexpr double kRouteHeight = 996;
    static constexpr double kRouteWidth = 15;

    // A long way is found a leg at a time, one leg a frame, and the rest of it is drawn straight.
    static constexpr int kMostLegs = 7;
    static constexpr int kLanesPerLeg = 2000;  // that one leg's search looks at
    // Once a leg ends this close to the marker, in metres, the line goes straight there.
    static constexpr double kNearEnough = 150;

    Handle<Object> gps_truck;  // the route starts here
    Handle<Object> trailer_pickup;

    int zoom = 0;                // 0 near, 1 far
    bool complete_path = false;  // the search is over, and the line is still to be drawn
    bool search_path = false;
    int attempt = 0;  // legs found so far
    std::vector<Vec3> final_path_points;
    Vec3 end{};       // that the search makes for
    Vec3 start{};     // of the next leg
    Vec3 m_last_pos;  // where the line ends, with the marker

    // Puts the truck's icon over `position`.
    void MoveTruck(const Vec3& position, double heading);
    // Looks for the way along the roads to `pos`, and then draws it, with a last leg straight to `last_pos`, which gets
    // the marker. Where the roads lead nowhere near, no line is drawn.
    void NewDestination(const Vec3& pos, const Vec3& last_pos);
    void DestroyLine();
    void SetTrailerPickupPos(const Vec3& pos);
    void DisableTrailerPickupPos();
    void ChangeZoom();
    // Empty without a route.
    std::span<const Vec3> RoutePoints() const;

    // An icon that follows another player's truck.
    Object& AddRemoteIcon(Object& truck);
    // Makes the minimap the picture of a screen in the cab.
    void ShowOn(Material& screen) const;
    // For marks that were made for a view of 1000 m, so that they keep their size on the screen.
    double MarkScale() const;
    // Of other players' icons: on the big map with its view, on the minimap as made.
    double RemoteIconScale() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Zoom(int to);
    void SearchLeg();
    void DrawLine();

    Handle<CamFixed> minimap_camera_;
    Handle<Camera> small_view_, big_view_;
    Handle<Object> cam_zoom_point_0_, cam_zoom_point_1_;
    Handle<Object> truck_mark_;
    Handle<Polyline> line_;
    LanePoint agent_;       // where the search stands on the roads
    Vec3 start_heading_{};  // of the way at `start`
    double mark_scale_ = 0;
};

// Looks for the way from `start` to `end` as the minimap does, for trying out the roads in a scene of their own.
class MinimapTest : public Component {
public:
    static constexpr int kMostLegs = 5;

    Handle<Object> start, end;
    std::shared_ptr<Material> line_renderer_mat;
    Handle<Polyline> myLine;
    bool complete_path = false;
    bool search_path = false;
    int attempt = 0;
    std::vector<Vec3> final_path_points;

private:
    void OnStart() override;
    void OnLateFrame() override;

    LanePoint agent_;
    Vec3 heading_{};
};

// Keeps its object over another player's truck.
class MpGPSTruck : public Component {
public:
    MpGPSTruck(Minimap& map, Object& truck) : map_(map), truck_(truck) {}

private:
    void OnLateFrame() override;

    Handle<Minimap> map_;
    Handle<Object> truck_;
};

}  // namespace fw
