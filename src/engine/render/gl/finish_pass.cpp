/*
 * Draws the scene into a texture sized by the render scale, then brings that texture to the window
 * through one shader that can smooth edges and add glow. Begin has to come before the scene is
 * painted and End after it, since End uses the window size, glow strength and scene texture that
 * Begin left. The textures stay from frame to frame and are made anew only when their size
 * changes.
 */
#include "engine/render/gl/finish_pass.h"

#include "engine/render/gl/gl_assets.h"
#include "engine/render/render_settings.h"

namespace fw {
namespace {

constexpr int kGlowRows = 144;  // whatever the screen, so that glow spreads as far on all of them

void Fit(std::optional<RenderTexture>& texture, Vec2i size) {
    // A small window or scale could otherwise round a side down to 0, and the texel size divides
    // by it.
    size = glm::max(size, 1);
    if (!texture || texture->Size() != size) texture.emplace(size.x, size.y);
}

}  // namespace

void FinishPass::Begin(Vec2i window_size) {
    const RenderSettings& settings = The<RenderSettings>();
    window_size_ = window_size;
    // Only in the dark is a bright pixel sure to be a light.
    glow_strength_ = settings.glow ? InverseLerp(0.8, 1, settings.atmosphere.night) : 0;
    Fit(scene_, Vec2(window_size) * settings.render_scale);
    DrawInto(*scene_);
}

void FinishPass::End() {
    device_.Set({});
    if (glow_strength_ > 0) SpreadGlow();

    DrawIntoWindow(window_size_);
    Bind(TextureUnit::kMain, *scene_);
    const glm::vec4 parameters[] = {{1.0 / Vec2(scene_->Size()), glow_strength_, 0}};
    finish_.Use(FeatureIf(The<RenderSettings>().anti_aliasing, kSmoothEdges) | FeatureIf(glow_strength_ > 0, kGlow),
                parameters);
    device_.FillScreen();
}

void FinishPass::SpreadGlow() {
    // Keeps the window's shape: 1920 by 1080 gives 144 * 1920 / 1080 = 256 columns.
    const Vec2i size{kGlowRows * window_size_.x / window_size_.y, kGlowRows};
    Fit(glow_, size);
    Fit(half_blurred_, size);
    const Vec2 texel = 1.0 / Vec2(glow_->Size());
    Filter(bright_, *scene_, *glow_, texel / 4);
    // Blurs across, then down. The second texture is needed because one cannot be read while it is
    // drawn into.
    Filter(blur_, *glow_, *half_blurred_, {texel.x, 0});
    Filter(blur_, *half_blurred_, *glow_, {0, texel.y});
    Bind(TextureUnit::kSecond, *glow_);
}

void FinishPass::Filter(GlShader& shader, const Texture& from, const Texture& into, const Vec2& step) {
    DrawInto(into);
    Bind(TextureUnit::kMain, from);
    const glm::vec4 parameters[] = {{step, 0, 0}};
    shader.Use(0, parameters);
    device_.FillScreen();
}

}  // namespace fw
