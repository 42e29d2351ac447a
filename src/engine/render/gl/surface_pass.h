#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/view_uniforms.h"

namespace fw {

// Draws batches of meshes, with the view's uniforms already loaded.
class SurfacePass {
public:
    // What makes a driver build its machine code anew.
    struct Pipeline {
        unsigned features = 0;
        bool blended = false;
        bool fading = false;
        int depth_bias = 0;
        std::array<int, 2> sampling{};  // of its two textures

        auto operator<=>(const Pipeline&) const = default;
    };

    explicit SurfacePass(GlDevice& device) : device_(device) {}

    static Pipeline PipelineOf(const DrawKey& key, const View& view, const Surroundings& around);

    void Draw(std::span<const DrawInstance> instances, std::span<const DrawBatch> batches, const View& view,
              const Surroundings& around);
    // Straight ahead of the eye, and left out of the statistics.
    void DrawOne(const DrawKey& key, const View& view, const Surroundings& around);
    void DrawDepth(const DrawList& list, const View& view);
    void ForgetShaders() { surface_.ForgetVariants(); }

private:
    void Prepare(const DrawKey& key, const View& view, const Surroundings& around);
    void DrawBatchOf(const DrawBatch& batch);

    GlDevice& device_;
    GlShader surface_{"surface"};
    GlShader depth_{"depth"};
    // One for all meshes: a driver may lay out a new one differently, and build every vertex shader again for it.
    GlVertexArray layout_;
    GlBuffer instances_;
};

}  // namespace fw
