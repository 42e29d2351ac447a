#pragma once

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "viewer/viewer_options.h"

namespace fw {

class Camera;
class Engine;
class WeatherSystem;

// A subject under the sky, with a camera on it. It replaces whatever scenes were loaded.
class Stage {
public:
    // With an empty path the options' scenes are the subject.
    Stage(Engine& engine, const ViewerOptions& options, const std::string& path);

    Image Shoot(double yaw, double hour, ViewerWeather weather);
    // Of the object alone, as it shows now.
    int TriangleCount() const;

private:
    void Build(const std::string& path);
    void SetUpCameraAndSky();
    Pose CameraPose(double yaw) const;
    Bounds FramedBounds() const;

    Engine& engine_;
    const ViewerOptions& options_;
    Handle<Object> subject_;
    Handle<Camera> camera_;
    Handle<WeatherSystem> weather_;
};

}  // namespace fw
