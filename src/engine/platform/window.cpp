#include "engine/platform/window.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/platform/native_window.h"
#include "engine/platform/screen.h"

namespace fw {
namespace {

constexpr Vec2i kSmallestWindow{640, 360};
constexpr int kMinimizedFrameRate = 10;

// Asked before SDL is, whose search for a display fills the terminal with its own complaints.
bool IsDisplayNamed() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") ||
           SDL_GetPlatform() != std::string_view("Linux");
}

// SDL falls back on these when it finds no display; only somebody who asked for one wants it.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (!IsDisplayNamed()) throw Error("There is no display to play on");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("There is no display to play on: {}", SDL_GetError());
    try {
        Open(options);
    } catch (const Error&) {
        Close();
        throw;
    }
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
    if (FellBackToNoDisplay()) throw Error("There is no display to play on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene is drawn into a texture, which has its own

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw Error("The graphics driver does not offer OpenGL ES 3.0: {}", SDL_GetError());

    const Vec2i smallest = glm::min(kSmallestWindow, options.size);
    SDL_SetWindowMinimumSize(window_, smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(options.wait_for_display ? 1 : 0);
    MeasureScreen();
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsFullScreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

void Window::ToggleFullScreen() {
    SDL_SetWindowFullscreen(window_, IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    is_measured_ = false;
}

double Window::Pace() {
    using std::chrono::steady_clock;
    const bool minimized = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
    const int rate = minimized ? kMinimizedFrameRate : The<Clock>().target_frame_rate;
    if (rate > 0) next_frame_ += steady_clock::duration(std::chrono::seconds(1)) / rate;
    // A late frame is not made up for by hurrying the next ones.
    next_frame_ = std::max(next_frame_, steady_clock::now());
    std::this_thread::sleep_until(next_frame_);

    const Time now = steady_clock::now();
    return std::chrono::duration<double>(now - std::exchange(last_frame_, now)).count();
}

void Window::Run(Phase phase) {
    if (phase == Phase::kCallbacks) MeasureScreen();
    if (phase == Phase::kEndFrame) SDL_GL_SwapWindow(window_);
}

void Window::MeasureScreen() {
    Vec2i pixels;
    Vec2i units;
    SDL_GetWindowSize(window_, &units.x, &units.y);
    // What SDL says changes whenever the window system says anything of the size; only then is the window asked.
    if (is_measured_ && units == sdl_size_) return;
    is_measured_ = true;
    sdl_size_ = units;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // The window that is really there wins over the one SDL asked for.
    if (const std::optional<Vec2i> real = NativeWindowSize(window_); real && *real != units) pixels = units = *real;
    if (pixels.x <= 0 || pixels.y <= 0 || units.x <= 0) return;
    Screen& screen = The<Screen>();
    screen.size = pixels;
    screen.density = static_cast<double>(pixels.x) / units.x;
}

bool IsWebLink(std::string_view address) { return address.starts_with("https://") || address.starts_with("http://"); }

bool OpenLink(const std::string& address) {
    return IsWebLink(address) && FindService<Window>() && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace fw
