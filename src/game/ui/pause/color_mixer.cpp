/*
 * Keeps a preview in step with three colour sliders: a change of one of them, or a call of Set(),
 * repaints it from Mixed().
 */
#include "game/ui/pause/color_mixer.h"

#include "engine/ui/slider.h"
#include "game/ui/bind_by_name.h"

namespace fw {

ColorMixer::ColorMixer(const Object& page) {
    FW_BIND(page, slider_color_r);
    FW_BIND(page, slider_color_g);
    FW_BIND(page, slider_color_b);
    FW_BIND(page, color_result);
    // The handlers hold this mixer's address, so it must not move; the deleted copies see to that.
    for (ui::Slider* slider : {slider_color_r, slider_color_g, slider_color_b})
        slider->on_change.Connect([this] { color_result->color = Mixed(); });
}

Color ColorMixer::Mixed() const { return {slider_color_r->Value(), slider_color_g->Value(), slider_color_b->Value()}; }

void ColorMixer::Set(const Color& color) {
    slider_color_r->SetValue(color.r);
    slider_color_g->SetValue(color.g);
    slider_color_b->SetValue(color.b);
    color_result->color = Mixed();
}

}  // namespace fw
