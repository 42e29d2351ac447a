/*
 * Draws materials on a triangle whose three indices name the same vertex, so the driver builds
 * their pipelines while no pixel is covered. Continue tries the sprites and the instanced
 * renderers on each call, then resumes its round of the mesh renderers; built_ remembers what was
 * drawn.
 */
#include "engine/render/gl/rehearsal.h"

#include "engine/render/frame/sprites.h"
#include "engine/render/frame/stock_textures.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

constexpr int kRenderersPerFrame = 100;

}  // namespace

Rehearsal::Rehearsal()
    : no_area_({.vertices = {{}}, .indices = {0, 0, 0}}),
      sprites_(SpriteMaterial(The<StockTextures>().puff, Blend::kAlpha)) {}

void Rehearsal::Continue(SurfacePass& pass, const View& view, const Surroundings& around) {
    const std::size_t built_before = built_.size();
    const auto rehearse = [&](const Appearance& look, bool fades) {
        for (const std::shared_ptr<Material>& material : look.materials)
            if (material) Rehearse(*material, fades, pass, view, around);
    };
    Rehearse(sprites_, false, pass, view, around);
    for (const InstancedRenderer* renderer : InstancedRenderer::AllLive()) rehearse(*renderer, true);

    const std::vector<MeshRenderer*>& renderers = MeshRenderer::AllLive();
    // The count is checked between renderers, so one with several materials may still build more
    // than one pipeline in a call.
    for (int i = 0; i < kRenderersPerFrame && !renderers.empty() && built_.size() == built_before; ++i) {
        const MeshRenderer& renderer = *renderers[next_renderer_++ % renderers.size()];
        const int layer = renderer.Owner().Layer();
        // Things on a layer without a finite reach are not rehearsed as fading.
        if (view.layers & LayerBit(layer)) rehearse(renderer, std::isfinite(view.reach[layer]));
    }
}

void Rehearsal::Rehearse(const Material& material, bool fades, SurfacePass& pass, const View& view,
                         Surroundings around) {
    DrawKey key{.mesh = &no_area_, .material = &material, .indices = no_area_.SectionAt(0)};
    for (const bool lamps_shine : {false, true})
        for (const bool fading : {false, fades && !material.IsBlended()}) {
            around.lamps_shine = lamps_shine;
            key.fading = fading;
            if (built_.insert(SurfacePass::PipelineOf(key, view, around)).second) pass.DrawOne(key, view, around);
        }
}

}  // namespace fw
