/*
 * Turns the stored resolution level into a render scale, working from the device's size or, when
 * none is stored, the screen's.
 */
#include "game/resolution.h"

#include "engine/platform/screen.h"
#include "engine/render/render_settings.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr int kHighLevel = 2;
constexpr int kReducedTenths = 7;
constexpr int kTallScreenTenths = 9;
constexpr int kTallestFullScreen = 1100;  // pixels

}  // namespace

std::optional<Vec2i> ResolutionFor(int level, const Vec2i& native) {
    if (level < 0 || level > kHighLevel) return std::nullopt;
    // At level 2, a 2560x1440 screen is taller than 1100 and gets nine tenths, 2304x1296, while
    // 1920x1080 stays whole. Lower levels get seven tenths.
    const int tenths = level < kHighLevel ? kReducedTenths : native.y > kTallestFullScreen ? kTallScreenTenths : 10;
    return Vec2i(Vec2(native) * tenths / 10);
}

void SetResolution(double share) {
    Vec2i native{Level::GetDeviceResolutionX(), Level::GetDeviceResolutionY()};
    if (native.x <= 0 || native.y <= 0) native = The<Screen>().size;  // a reset wipes the stored size
    // A level outside the range leaves the current scale untouched. Multiplying by the double
    // first avoids an integer division: 1296 of 1440 gives 0.9.
    if (const std::optional<Vec2i> size = ResolutionFor(Level::GetResolution(), native))
        The<RenderSettings>().render_scale = share * size->y / native.y;
}

}  // namespace fw
