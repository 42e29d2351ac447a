#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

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

    Handle<Object> gps_truck;  // the route starts here
    Handle<Object> trailer_pickup;

    // Puts the truck's icon over `position`.
    void MoveTruck(const Vec3& position, double heading);
    // Draws the way along the roads to `pos`, and from there straight to `last_pos`, which gets the marker.
    // Where no road leads there, the line is straight all the way.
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

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Zoom(bool out);

    Handle<CamFixed> minimap_camera_;
    Handle<Camera> small_view_, big_view_;
    Handle<Object> cam_zoom_point_0_, cam_zoom_point_1_;
    Handle<Object> truck_mark_;
    Handle<Polyline> line_;
    double mark_scale_ = 0;
    bool zoomed_out_ = false;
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
