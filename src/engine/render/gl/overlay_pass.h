/*
 * Draws an overlay's batches, blended over the bound picture, from one vertex buffer that each
 * non-empty call refills.
 */
#pragma once

#include "engine/render/gl/gl_shaders.h"

namespace fw {

class Overlay;

class OverlayPass {
public:
    explicit OverlayPass(GlDevice& device);

    void Draw(const Overlay& overlay, Vec2i screen_size);

private:
    GlDevice& device_;
    GlShader shader_{"overlay"};
    GlVertexArray layout_;
    GlBuffer corners_;
};

}  // namespace fw
