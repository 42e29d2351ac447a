/*
 * Paints stacks of views with light, shadows and lamps that were worked out beforehand.
 * SurveyScene fills the census from which the draw lists are built, LightFor prepares the lighting
 * and the shadow map, and Paint then reads both. Within Paint, Enter must come before a view's
 * surfaces are drawn, since it sets the depth range and the uniforms that they share.
 */
#include "engine/render/gl/scene_painter.h"

#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

// The uppermost view of a stack gets this much of the depth buffer's range; the others share the rest behind it.
constexpr double kUppermostDepthShare = 0.9;
constexpr double kFaintestShadowingSun = 0.03;

}  // namespace

void ScenePainter::LightFor(const Camera& camera) {
    const Vec2 size = camera.SizeInPixels();
    const View view(camera, size.x / size.y);
    lighting_.Gather(view.Eye().position);
    lamps_.Update(view, lighting_.atmosphere.night);
    if (lighting_.sun_casts_shadows) DrawShadows(view, camera.shadow_only_mask);
}

void ScenePainter::DrawShadows(View camera_view, LayerMask shadow_only_mask) {
    if (!shadows_) shadows_.emplace();
    // What the camera itself doesn't show may still cast a shadow, so its layers join this copy of
    // the view.
    camera_view.layers |= shadow_only_mask;
    const View& view = shadows_->Aim(camera_view, lighting_.to_sun, The<RenderSettings>().shadow_distance);
    shadows_->DrawInto();
    // The map is cleared even if the sun is too faint to draw for, because Paint still hands it to
    // the shaders and old shadows would stay in it.
    device_.Clear(GL_DEPTH_BUFFER_BIT);
    if (glm::length(lighting_.sun) < kFaintestShadowingSun) return;

    single_list_.Begin(view, DrawList::Purpose::kShadows);
    single_list_.AddScene(census_);
    single_list_.Finish();
    glDepthRangef(0, 1);
    uniforms_.Load(view, {lighting_});
    surfaces_.DrawDepth(single_list_, view);
}

// Solid things go from the uppermost view down to the sky, so that no pixel is shaded only to be covered; what is
// blended then goes back up.
void ScenePainter::Paint(const ViewStack& stack) {
    const bool lamps_shine = lighting_.atmosphere.night > 0 || !lamps_.IsDark() || !lighting_.local_lights.empty();
    // The map exists here if LightFor ran with this lighting, as DrawShadows creates it.
    const Surroundings around{lighting_, lighting_.sun_casts_shadows ? &*shadows_ : nullptr, &lamps_, lamps_shine,
                              stack.world_ends_at};
    if (sightings_.size() < stack.views.size()) sightings_.resize(stack.views.size());
    device_.Clear(GL_DEPTH_BUFFER_BIT | (stack.background ? GL_COLOR_BUFFER_BIT : 0),
                  stack.background.value_or(kBlack));

    for (std::size_t i = stack.views.size(); i-- > 0;) {
        auto& [list, sprites] = sightings_[i];
        list.Begin(stack.views[i], DrawList::Purpose::kPicture);
        list.AddScene(census_);
        sprites.Build(stack.views[i], lighting_, list);
        list.Finish();
        Enter(stack, i, around);
        surfaces_.Draw(list.Instances(), list.Opaque(), stack.views[i], around);
    }
    // The sky has to wait for the solid things that hide it, and must be there before anything
    // blends over it.
    if (!stack.background) sky_.DrawSky(stack.views.front(), lighting_.atmosphere);
    for (std::size_t i = 0; i < stack.views.size(); ++i) {
        // The loop above ended with view 0, so its uniforms and depth range are still set.
        if (i > 0) Enter(stack, i, around);
        const DrawList& list = sightings_[i].list;
        surfaces_.Draw(list.Instances(), list.Blended(), stack.views[i], around);
    }
    // The rehearsal needs the last view's uniforms, which the loop has just left loaded.
    if (!stack.views.back().drawn_into) rehearsal_.Continue(surfaces_, stack.views.back(), around);
    if (stack.shows_precipitation) sky_.DrawRainAndSnow(stack.views.back(), lighting_.atmosphere);
}

void ScenePainter::PaintAlone(const Object& subject, const View& view) {
    const Lighting studio = Lighting::Studio(view.Eye().rotation);
    single_list_.Begin(view, DrawList::Purpose::kPicture);
    for (const MeshRenderer* renderer : ShownRenderers(subject)) single_list_.Add(Census::EntryOf(*renderer));
    single_list_.Finish();

    device_.Clear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glDepthRangef(0, 1);
    uniforms_.Load(view, {studio});
    surfaces_.Draw(single_list_.Instances(), single_list_.Opaque(), view, {studio});
    surfaces_.Draw(single_list_.Instances(), single_list_.Blended(), view, {studio});
}

void ScenePainter::ForgetMaterials() {
    surfaces_.ForgetShaders();
    // Without this the rehearsal would take the freed shaders for built and pass over them.
    rehearsal_.StartAgain();
}

void ScenePainter::Enter(const ViewStack& stack, std::size_t index, const Surroundings& around) {
    const std::size_t below_uppermost = stack.views.size() - 1;
    // With three views the far ends are 1, 0.95 and 0.9, so the uppermost gets 0 to 0.9, the
    // middle one 0.9 to 0.95 and the lowest 0.95 to 1. A lone view gets 0 to 1, and the test for 0
    // spares it a division by zero.
    const auto far_end = [&](std::size_t i) {
        return static_cast<float>(i == 0 ? 1 : Lerp(1, kUppermostDepthShare, static_cast<double>(i) / below_uppermost));
    };
    glDepthRangef(index == below_uppermost ? 0 : far_end(index + 1), far_end(index));
    uniforms_.Load(stack.views[index], around);
}

}  // namespace fw
