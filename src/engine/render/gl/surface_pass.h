#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/view_uniforms.h"

namespace fw {

// Draws batches of meshes, with the view's uniforms already loaded.
class SurfacePass {
public:
    explicit SurfacePass(GlDevice& device) : device_(device) {}

    void Draw(const DrawList& list, std::span<const DrawBatch> batches, const View& view, const Surroundings& around);
    void DrawDepth(const DrawList& list, const View& view);

private:
    void DrawBatchOf(const DrawBatch& batch);

    GlDevice& device_;
    GlShader surface_{"surface"};
    GlShader depth_{"depth"};
    GlBuffer instances_;
};

}  // namespace fw
