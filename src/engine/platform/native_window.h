#pragma once

#include <optional>

#include "engine/core/math.h"

struct SDL_Window;

namespace fw {

// The size that the display's own window system gives the window, in pixels. SDL reports the size it asked for,
// which is not always the one it got: full screen where no window manager resizes the window, for one. Empty where
// the window system cannot be asked.
std::optional<Vec2i> NativeWindowSize(SDL_Window* window);

}  // namespace fw
