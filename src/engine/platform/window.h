#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/service.h"

struct SDL_Window;

namespace fw {

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    bool full_screen = false;
    bool wait_for_display = true;  // shows each picture between two of the display's; off for scripts and benchmarks
};

// A resizable window with an OpenGL ES 3.0 context, which shows the picture at the end of each frame. StartDrawing
// provides it; its events are read by the input.
class Window : public Service {
public:
    explicit Window(const WindowOptions& options);
    ~Window() override;

    bool IsFullScreen() const;
    void ToggleFullScreen();
    // Sleeps out what is left of the frame at the clock's target rate, and returns the seconds since its last call.
    double Pace();

    void Run(Phase phase) override;

private:
    using Time = std::chrono::steady_clock::time_point;

    void Open(const WindowOptions& options);
    void Close();
    // Reads the window's size again after the window system has said something of it.
    void MeasureScreen();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool is_measured_ = false;
    Vec2i sdl_size_{};  // the size SDL gave at the last measure
    Time last_frame_ = std::chrono::steady_clock::now();
    Time next_frame_ = last_frame_;
};

// Whether an address is an http or https one, the only kind that the game opens.
bool IsWebLink(std::string_view address);
// Hands an http or https address to the player's browser. False for any other address, and without a window.
bool OpenLink(const std::string& address);

}  // namespace fw
