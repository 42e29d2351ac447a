#include "engine/platform/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace fw {
namespace {

TEST(Window, NoDisplayIsAnErrorThatSaysSo) {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    const Engine engine;
    EXPECT_THAT([] { StartDrawing({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
    EXPECT_FALSE(IsDrawing());
}

}  // namespace
}  // namespace fw
