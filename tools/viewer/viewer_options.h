#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace fw {

enum class ViewerWeather { kClear, kCloudy, kOvercast, kRain, kStorm, kSnow };

// Every subject is shown once for each combination of yaw, hour and weather.
struct ViewerOptions {
    std::vector<std::string> paths;
    std::vector<std::string> scenes;
    std::vector<std::string> shown_children;
    std::vector<std::string> hidden_children;
    bool ground = true;
    double wait_seconds = 0;

    bool driven = false;  // else a truck is assembled for the showroom
    std::vector<std::string> tuning;
    int headlights = 0;

    std::vector<std::string> panel_files;  // with any, the paths name panels
    bool together = false;
    std::string language = "English";

    std::vector<double> yaws{35};
    double pitch = 14;
    double zoom = 1;
    std::optional<double> field_of_view;
    std::optional<Vec3> eye;
    std::optional<Vec3> target;
    std::string from_child;
    std::string focus_child;
    bool own_cameras = false;
    double far_clip = 4000;
    std::vector<std::pair<int, double>> cull_distances;
    std::vector<int> hidden_layers;

    std::vector<double> hours{10};
    std::vector<ViewerWeather> weathers{ViewerWeather::kClear};
    bool low_quality = false;

    std::string output = "view.png";
    std::optional<Vec2i> size;
    int columns = 0;
    int timed_frames = 0;
    bool list = false;
};

void DeclareOptions(CLI::App& cli, ViewerOptions& options);

}  // namespace fw
