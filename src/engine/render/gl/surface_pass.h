#pragma once

#include <set>

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/view_uniforms.h"

namespace fw {

// Draws batches of meshes, with the view's uniforms already loaded.
class SurfacePass {
public:
    explicit SurfacePass(GlDevice& device) : device_(device) {}

    void BeginFrame() { may_rehearse_ = true; }
    void Draw(const DrawList& list, std::span<const DrawBatch> batches, const View& view, const Surroundings& around);
    void DrawDepth(const DrawList& list, const View& view);

private:
    // What makes a driver build its machine code anew.
    struct Pipeline {
        unsigned features = 0;
        bool blended = false;
        bool fading = false;
        bool repeats_texture = false;
        bool into_texture = false;

        auto operator<=>(const Pipeline&) const = default;
    };

    void Prepare(const DrawKey& key, const View& view, const Surroundings& around);
    // Draws a batch where nothing shows, as it will be drawn by night or while it fades. One a frame spreads the
    // building of their code over the first second, where it would else stall the frame in which the lights come on.
    void Rehearse(DrawBatch batch, const View& view, Surroundings around);
    void DrawBatchOf(const DrawBatch& batch);

    GlDevice& device_;
    GlShader surface_{"surface"};
    GlShader depth_{"depth"};
    GlBuffer instances_;
    std::set<Pipeline> rehearsed_;
    bool may_rehearse_ = false;
};

}  // namespace fw
