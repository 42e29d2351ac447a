#include "engine/render/gl/rehearsal.h"

#include "engine/render/frame/sprites.h"
#include "engine/render/frame/stock_textures.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

constexpr int kRenderersPerFrame = 100;

}  // namespace

Rehearsal::Rehearsal() : no_area_({.vertices = {{}}, .indices = {0, 0, 0}}) {
    sprites_.SetMaterial(MakeMaterial(SpriteMaterial(The<StockTextures>().puff, Blend::kAlpha)));
}

void Rehearsal::Continue(SurfacePass& pass, const View& view, const Surroundings& around) {
    if (Try(sprites_, false, pass, view, around)) return;
    for (const InstancedRenderer* renderer : InstancedRenderer::AllLive())
        if (Try(*renderer, true, pass, view, around)) return;

    const std::vector<MeshRenderer*>& renderers = MeshRenderer::AllLive();
    for (int i = 0; i < kRenderersPerFrame && !renderers.empty(); ++i, ++next_renderer_) {
        const MeshRenderer& renderer = *renderers[next_renderer_ % renderers.size()];
        const int layer = renderer.Owner().Layer();
        const bool fades = std::isfinite(view.reach[layer]);
        if ((view.layers & LayerBit(layer)) && Try(renderer, fades, pass, view, around)) return;
    }
}

bool Rehearsal::Try(const Appearance& look, bool fades, SurfacePass& pass, const View& view, Surroundings around) {
    for (const std::shared_ptr<Material>& material : look.materials) {
        if (!material || (material->texture && material->texture->IsRenderTarget())) continue;
        for (const bool lamps_shine : {false, true})
            for (const bool fading : {false, fades && !material->IsBlended()}) {
                around.lamps_shine = lamps_shine;
                const DrawKey key{
                    .mesh = &no_area_, .material = material.get(), .indices = no_area_.SectionAt(0), .fading = fading};
                if (!built_.insert(SurfacePass::PipelineOf(key, view, around)).second) continue;
                pass.DrawOne(key, view, around);
                return true;
            }
    }
    return false;
}

}  // namespace fw
