#pragma once

#include "engine/scene/object.h"

namespace fw {

// Where the cameras stand on one truck model. The art sets it all; only the driven truck keeps it.
class VehicleCameras : public Component {
public:
    bool needs_interior_change = true;  // the cab view shows `interiorMesh`, and `exteriorMesh` only in the mirrors
    bool needs_human_hide = true;
    Handle<Object> interiorMesh, exteriorMesh, human_mesh;

    Handle<Object> CameraLookAtPoint;  // the centre of the exterior orbit
    Handle<Object> interiorCamera;     // the driver's eyes
    Handle<Object> topCamera;
    Handle<Object> frontCamera;  // the centre of the front orbit, which starts on its -z side
    Handle<Object> dropCamera;
    Handle<Object> topDownCamera, topDownCameraForward, topDownCameraReverse;  // in neutral, ahead and in reverse

    double viewDistance = 10;
    double viewHeight = 20;  // the orbit's starting pitch, in degrees
    double viewMinDistance = 3.8;

    void SetExteriorLayer(int layer);
};

}  // namespace fw
