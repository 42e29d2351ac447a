#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace fw {

class CamFixed;

// The marks on the flat map, and the small camera that looks down on it for the HUD.
class Minimap : public Component {
public:
    Handle<Object> gps_truck;  // the route starts here
    Handle<Object> trailer_pickup;
    Handle<Object> route_line;
    Handle<Object> remote_icons;  // holds those of the other players
    Handle<CamFixed> minimap_camera;
    Handle<Object> cam_zoom_point_0, cam_zoom_point_1;

    // Puts the truck's icon over `position`.
    void MoveTruck(const Vec3& position, double heading);
    // Draws the way along the roads to `pos`, and from there straight to `last_pos`, which gets the marker.
    void NewDestination(const Vec3& pos, const Vec3& last_pos);
    void DestroyLine();
    void SetTrailerPickupPos(const Vec3& pos);
    void DisableTrailerPickupPos();
    void ChangeZoom();
    // Empty without a route.
    const std::vector<Vec2>& Route() const { return route_; }

private:
    std::vector<Vec2> route_;
    bool zoomed_out_ = false;
};

}  // namespace fw
