#include "viewer/viewer_options.h"

#include <CLI/CLI.hpp>

#include "engine/scene/object.h"

namespace fw {
namespace {

void AddPoint(CLI::App& cli, const std::string& name, std::optional<Vec3>& point, const std::string& help) {
    cli.add_option_function<std::array<double, 3>>(
        name,
        [&](const auto& p) {
            point = Vec3{p[0], p[1], p[2]};
        },
        help);
}

void AddSubjectOptions(CLI::App& cli, ViewerOptions& options) {
    cli.add_option("paths", options.paths, "Objects or textures of the art; a last * stands for anything");
    cli.add_option("--scene", options.scenes, "Scenes to load together");
    cli.add_option("--show", options.shown_children, "Objects to activate, by name");
    cli.add_option("--hide", options.hidden_children, "Objects to deactivate, by name");
    cli.add_flag("!--no-ground", options.ground, "Leave out the ground under an object");
    cli.add_option("--wait", options.wait_seconds, "Seconds to play before the picture");
    cli.add_flag("--list", options.list, "Print the paths that match, or all, and draw nothing");
}

void AddTruckOptions(CLI::App& cli, ViewerOptions& options) {
    cli.add_flag("--driven", options.driven, "Assemble a truck with its cab and driver, not for the showroom");
    cli.add_option("--wear", options.tuning,
                   "A truck's tuning, such as bullbar=2,paint=14,color=ff8000,nameplate=ANNA");
    cli.add_option("--headlights", options.headlights, "0 off, 1 low beam, 2 high beam")->check(CLI::Range(0, 2));
}

void AddPanelOptions(CLI::App& cli, ViewerOptions& options) {
    cli.add_option("--panels", options.panel_files, "Files of data/panels; the paths then pick panels, or else all")
        ->allow_extra_args(false);
    cli.add_flag("--together", options.together, "The panels in one picture");
    cli.add_option("--language", options.language, "English, Italian, German, French, Spanish or Brazilian");
}

void AddCameraOptions(CLI::App& cli, ViewerOptions& options) {
    cli.add_option("--yaw", options.yaws, "Degrees clockwise from the subject's nose; several make a sheet");
    cli.add_option("--pitch", options.pitch, "Degrees above the subject");
    cli.add_option("--zoom", options.zoom, "2 shows it twice as large")->check(CLI::PositiveNumber);
    cli.add_option("--fov", options.field_of_view, "Degrees from bottom to top")->check(CLI::Range(1, 170));
    AddPoint(cli, "--eye", options.eye, "X,Y,Z of the camera");
    AddPoint(cli, "--target", options.target, "X,Y,Z to look at");
    cli.add_option("--from", options.from_child,
                   "Look from this object, along its +z; --yaw and --pitch turn the head");
    cli.add_option("--focus", options.focus_child, "Frame this object alone");
    cli.add_flag("--own-cameras", options.own_cameras, "Use the scene's own cameras and light");
    cli.add_option("--far", options.far_clip, "Metres that the camera sees");
    cli.add_option("--cull", options.cull_distances, "LAYER,METRES: how far a layer is drawn");
    cli.add_option("--hide-layer", options.hidden_layers, "Layers not to draw")->check(CLI::Range(0, kLayerCount - 1));
}

void AddPictureOptions(CLI::App& cli, ViewerOptions& options) {
    const std::map<std::string, ViewerWeather> weathers{
        {"clear", ViewerWeather::kClear}, {"cloudy", ViewerWeather::kCloudy}, {"overcast", ViewerWeather::kOvercast},
        {"rain", ViewerWeather::kRain},   {"storm", ViewerWeather::kStorm},   {"snow", ViewerWeather::kSnow}};
    cli.add_option("--hour", options.hours, "0 to 24; several make a sheet");
    cli.add_option("--weather", options.weathers, "Several make a sheet")->transform(CLI::CheckedTransformer(weathers));
    cli.add_flag("--low", options.low_quality, "The lowest quality: no shadows, smoothing or glow");
    cli.add_option("-o,--output", options.output, "The PNG file");
    cli.add_option_function<std::array<int, 2>>(
           "--size",
           [&](const auto& size) {
               options.size = Vec2i{size[0], size[1]};
           },
           "WIDTH,HEIGHT of each picture")
        ->check(CLI::Range(16, 4096));
    cli.add_option("--columns", options.columns, "Of a sheet");
    cli.add_option("--time", options.timed_frames, "Print the mean time of so many frames");
}

}  // namespace

void DeclareOptions(CLI::App& cli, ViewerOptions& options) {
    cli.option_defaults()->delimiter(',');
    AddSubjectOptions(cli, options);
    AddCameraOptions(cli, options);
    AddPictureOptions(cli, options);
    AddTruckOptions(cli, options);
    AddPanelOptions(cli, options);
    cli.callback([&] {
        if (options.from_child.empty()) return;
        if (cli.count("--yaw") == 0) options.yaws = {0};
        if (cli.count("--pitch") == 0) options.pitch = 0;
    });
}

}  // namespace fw
