#pragma once

#include <optional>

#include "engine/render/gl/gl_shaders.h"
#include "engine/render/texture.h"

namespace fw {

// Brings the scene to the window: scaled, with smooth edges and with glow, all in one pass.
class FinishPass {
public:
    explicit FinishPass(GlDevice& device) : device_(device) {}

    // Binds what the scene is to be drawn into.
    void Begin(Vec2i window_size);
    // Leaves the window bound.
    void End();

private:
    void SpreadGlow();
    void Filter(GlShader& shader, const Texture& from, const Texture& into, const Vec2& step);

    GlDevice& device_;
    GlShader bright_{"glow_bright"};
    GlShader blur_{"glow_blur"};
    GlShader finish_{"finish"};
    Vec2i window_size_{};
    double glow_strength_ = 0;
    std::optional<RenderTexture> scene_;
    std::optional<RenderTexture> glow_;
    std::optional<RenderTexture> half_blurred_;
};

}  // namespace fw
