// Draws any art or scene into a PNG file, with no display needed.

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "app/app.h"
#include "engine/platform/program.h"
#include "engine/platform/window.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "viewer/contact_sheet.h"
#include "viewer/panel_pictures.h"
#include "viewer/stage.h"

namespace fw {
namespace {

constexpr Vec2i kSingleSize{1280, 720};
constexpr int kSheetWidth = 1920;

// "truck2" comes before "truck10".
bool NaturallyBefore(const std::string& a, const std::string& b) {
    // Compares the path without its trailing digits first, then the length, then the text.
    // "truck2" and "truck10" share the stem "truck", and 6 characters come before 7. For a path of
    // digits alone, npos + 1 wraps to 0 and the stem is empty.
    const auto stem = [](const std::string& path) { return path.substr(0, path.find_last_not_of("0123456789") + 1); };
    return std::tuple(stem(a), a.size(), a) < std::tuple(stem(b), b.size(), b);
}

// The matches follow the order of the patterns and are sorted within each. A path that fits two
// patterns appears twice.
std::vector<std::string> Matching(const std::vector<std::string>& patterns) {
    std::vector<std::string> all = The<Art>().ObjectPaths();
    for (const std::string& path : The<Art>().Paths<Texture>()) all.push_back(path);
    std::ranges::sort(all, NaturallyBefore);

    std::vector<std::string> matches;
    for (const std::string& pattern : patterns) {
        const std::size_t before = matches.size();
        std::ranges::copy_if(all, std::back_inserter(matches), [&](const std::string& path) {
            // A star has a meaning only at the end, and `*` alone matches everything.
            return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
        });
        // Each pattern has to add something, so a misspelt one is reported even if others match.
        if (matches.size() == before) throw Error("There is no art \"{}\"", pattern);
    }
    return matches;
}

// Without paths there is one subject, the empty path, which goes to the stage like an object.
std::vector<std::string> Subjects(const ViewerOptions& options) {
    return options.paths.empty() ? std::vector<std::string>{""} : Matching(options.paths);
}

void PrintFrameTime(Engine& engine, int frames) {
    Renderer& renderer = *FindService<Renderer>();
    // Drawing is suspended outside the shots, so it has to be allowed for the measurement and is
    // suspended again at the end.
    renderer.suspended = false;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processor_start = std::clock();
    // Frames of length 0 draw the same moment over and over, which keeps the measured work alike.
    for (int i = 0; i < frames; ++i) engine.RunFrame(0);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The first figure is elapsed time, the second processor time, which can be higher when
    // several threads work. 10 frames in 50 ms that use 200 ms of processor time print 5.0 and
    // 20.0.
    fmt::print("  {:.1f} ms a frame, {:.1f} ms over all cores\n", took.count() / frames,
               1000.0 * static_cast<double>(std::clock() - processor_start) / CLOCKS_PER_SEC / frames);
    renderer.suspended = true;
}

void ShootAll(Engine& engine, const ViewerOptions& options, const std::string& path, std::vector<Shot>& shots) {
    // One stage serves all shots of this path. The yaw changes fastest, then the hour, then the
    // weather, so with as many columns as yaws each row of the sheet shows one hour.
    Stage stage(engine, options, path);
    for (const ViewerWeather weather : options.weathers) {
        for (const double hour : options.hours) {
            for (const double yaw : options.yaws) {
                const std::string caption = options.hours.size() > 1 ? fmt::format("{} {}h", path, hour) : path;
                shots.push_back({caption, stage.Shoot(yaw, hour, weather)});
                // Read before PrintFrameTime, which draws frames of its own.
                const FrameStatistics frame = FindService<Renderer>()->Statistics();
                fmt::print("{}: {} triangles; all passes: {} triangles, {} draw calls\n", caption,
                           stage.TriangleCount(), frame.triangles, frame.draw_calls);
                if (options.timed_frames > 0) PrintFrameTime(engine, options.timed_frames);
            }
        }
    }
}

void ShowPanels(const ViewerOptions& options) {
    App app({.draw = true, .window_size = options.size.value_or(kSingleSize)});
    FindService<Renderer>()->suspended = true;
    const std::vector<Shot> shots = ShootPanels(app.engine, options);
    // Without a given number the sheet is about square: 5 pictures give 3 columns.
    const int columns = options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(shots.size())));
    Vec2i cell = options.size.value_or(kSingleSize);
    // Shrinks the cells to share the sheet's width and keeps their proportions. With 3 columns,
    // 1280 x 720 becomes 640 x 360. The multiplication has to come first, since 640 / 1280 is 0 in
    // whole numbers.
    if (columns > 1) cell = cell * (kSheetWidth / columns) / cell.x;
    WritePng(ContactSheet(shots, cell.x, cell.y, columns), options.output);
}

void Show(const ViewerOptions& options) {
    if (!options.panel_files.empty()) return ShowPanels(options);
    App app;
    const std::vector<std::string> subjects =
        options.list && options.paths.empty() ? Matching({"*"}) : Subjects(options);
    // Leaves before the drawing starts, so a list costs no rendering.
    if (options.list) return fmt::print("{}\n", fmt::join(subjects, "\n"));

    // Worked out from the options, because the size of the window depends on it and must be known
    // before the first shot.
    const auto count =
        static_cast<int>(subjects.size() * options.yaws.size() * options.hours.size() * options.weathers.size());
    const int columns = options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(count)));
    // A given size applies as it is. Otherwise a single column gets the full 1280 x 720, and 4
    // columns get 1920 / 4 = 480, so 480 x 270 each.
    const Vec2i size =
        options.size.value_or(columns == 1 ? kSingleSize : kSingleSize * (kSheetWidth / columns) / kSingleSize.x);

    StartDrawing({.title = "Viewer", .size = size, .wait_for_display = false});
    FindService<Renderer>()->suspended = true;
    std::vector<Shot> shots;
    for (const std::string& path : subjects) {
        // Objects and the empty path are staged and shot from every angle; everything else is
        // taken as a texture, whose pixels go onto the sheet once and unchanged.
        if (path.empty() || The<Art>().HasObject(path))
            ShootAll(app.engine, options, path, shots);
        else
            shots.push_back({path, The<Art>().Load<Texture>(path)->Pixels()});
    }
    WritePng(ContactSheet(shots, size.x, size.y, columns), options.output);
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    // The last argument, 0, keeps a value that is already set, so another video driver can be
    // chosen from outside. It has to be set before anything opens a window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    fw::ViewerOptions options;
    // Both lambdas share `options` by reference: the first ties them to the command line, the
    // second reads what was given there.
    return fw::RunProgram(
        argc, argv, "Draws art or a scene of Fifth Wheel into a PNG file. Lists are written with commas.",
        [&](CLI::App& cli) { fw::DeclareOptions(cli, options); }, [&] { fw::Show(options); });
}
