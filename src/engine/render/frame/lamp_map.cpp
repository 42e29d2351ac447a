/*
 * Paints the pool lights around the camera into a small picture seen from above, and repaints it
 * only when those pools change. Update places the map, gathers the pools relative to its corner
 * and compares them with the list last painted. Snapping the map's middle and rounding the night
 * factor keep small changes from forcing a repaint. Paint adds pools one by one to a dark image,
 * so overlapping ones sum.
 */
#include "engine/render/frame/lamp_map.h"

#include "engine/render/frame/lighting.h"
#include "engine/render/light.h"

namespace fw {
namespace {

constexpr int kPixels = 256;
constexpr double kMetresPerPixel = LampMap::kSide / kPixels;
constexpr double kLead = 100;                   // how far its middle lies ahead of the camera
constexpr double kStep = 16 * kMetresPerPixel;  // it moves, and is painted anew, in steps of this
constexpr double kBrightest = 4;                // the light that a full byte stands for
constexpr Color32 kDark{0, 0, 0, 0};

// The byte holds the root of the light's share of kBrightest, so it is squared before the sum and
// rooted after. Light 1 on a dark pixel stores 0.5, the root of 1/4; a second such light makes it
// 0.71, not 1.
std::uint8_t AddLight(std::uint8_t stored, double light) {
    return UnitToByte(std::sqrt(Square(stored / 255.0) + light / kBrightest));
}

}  // namespace

LampMap::LampMap() : texture_(Image(kPixels, kPixels, kDark), TextureWrap::kClamp) { texture_.mipmapped = false; }

void LampMap::Update(const View& view, double night) {
    constexpr double kNightSteps = 32;
    const double dimmer = std::round(night * kNightSteps) / kNightSteps;
    const Vec3 middle = glm::round((view.Eye().position + view.Forward() * Vec3{kLead, 0, kLead}) / kStep) * kStep;
    origin_ = middle - Vec3{kSide, kHeightRange, kSide} / 2;

    pools_.clear();
    for (const Light* light : Light::AllLive()) {
        const double strength = light->intensity * (light->by_night_only ? dimmer : 1);
        if (light->type != LightType::kPool || strength <= 0) continue;
        const Vec3& position = light->Owner().Position();
        if (glm::length(OnMap(position - middle)) > kSide / 2) continue;
        pools_.push_back({position - origin_, Linear(light->color) * strength, light->range});
    }
    // Places are measured from the corner, so a step of the map alone changes them and brings a
    // repaint.
    if (pools_ == painted_) return;

    Image image(kPixels, kPixels, kDark);
    for (const Pool& pool : pools_) Paint(pool, image);
    texture_.SetPixels(std::move(image));
    painted_ = pools_;
}

void LampMap::Paint(const Pool& pool, Image& image) {
    constexpr double kPeak = 1.8;
    // Whole numbers mean pixel middles, hence the half: 2.25 m is 1.5 pixels in, the middle of
    // pixel 1.
    const Vec2 center = OnMap(pool.place) / kMetresPerPixel - 0.5;
    const double radius = pool.radius / kMetresPerPixel;
    // The outermost pixels stay dark: they stand for everything beyond the map.
    const Vec2i first = glm::max(Vec2i(center - radius), 1);
    const Vec2i last = glm::min(Vec2i(center + radius) + 1, kPixels - 2);
    const std::uint8_t height = UnitToByte(pool.place.y / kHeightRange);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = (Vec2{x, y} - center) / radius;
            const double out = glm::dot(offset, offset);
            // `out` is a squared distance. The factor is 1.8 in the middle, 0.225 where `out` is
            // 0.5, and 0 at the rim.
            const Vec3f light = pool.light * (kPeak * Square(Clamp01(1 - out)) / (1 + 2 * out));
            Color32& pixel = image.At(x, y);
            pixel = {AddLight(pixel.r, light.r), AddLight(pixel.g, light.g), AddLight(pixel.b, light.b),
                     std::max(pixel.a, height)};
        }
    }
}

}  // namespace fw
