/*
 * Turns an overlay's corners and batches into draw calls. The constructor records once how a
 * corner is laid out in the buffer, and Draw refills that buffer and then goes through the batches
 * in their order, so later ones blend over earlier ones.
 */
#include "engine/render/gl/overlay_pass.h"

#include "engine/render/gl/gl_assets.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace fw {

OverlayPass::OverlayPass(GlDevice& device) : device_(device) {
    using Corner = Overlay::Corner;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    // Neighbouring fields go four floats at a time.
    PointAttribute(0, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    PointAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    PointAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, from_middle));
    PointAttribute(3, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner_radius));
}

void OverlayPass::Draw(const Overlay& overlay, Vec2i screen_size) {
    if (overlay.Corners().empty()) return;
    glBindVertexArray(layout_);
    corners_.Fill(GL_ARRAY_BUFFER, overlay.Corners());
    device_.Set({.blends = true});
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (batch.corner_count == 0) continue;
        const Texture* texture = batch.texture;
        if (texture) Bind(TextureUnit::kMain, *texture);
        const bool is_field = texture && texture->Format() == TextureFormat::kDistanceField;
        // Clip space is two units wide, so on a screen of 1920 pixels one pixel is 2 / 1920 of a
        // unit.
        const glm::vec4 parameters[] = {{2.0 / Vec2(screen_size), 0, 0}};
        // A batch without a texture gets neither feature and so binds none.
        shader_.Use(FeatureIf(texture, kTextured) | FeatureIf(is_field, kDistanceField), parameters);
        device_.DrawCorners(batch.first_corner, batch.corner_count);
    }
}

}  // namespace fw
