#include "game/ui/pause/color_mixer.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/ui/bind_by_name.h"

namespace fw {

ColorMixer::ColorMixer(const Object& page, std::function<void(const Color&)> on_mixed)
    : on_mixed_(std::move(on_mixed)) {
    FW_BIND(page, slider_color_r);
    FW_BIND(page, slider_color_g);
    FW_BIND(page, slider_color_b);
    FW_BIND(page, color_result);
    for (ui::Slider* slider : {slider_color_r, slider_color_g, slider_color_b}) {
        slider->on_change.Connect([this] {
            color_result->color = Mixed();
            if (!being_set_) on_mixed_(Mixed());
        });
    }
    for (ui::Button* swatch : page.Require("swatches").AllInTree<ui::Button>()) {
        swatch->on_click.Connect([this, color = swatch->color] {
            Set(color);
            on_mixed_(color);
        });
    }
}

Color ColorMixer::Mixed() const { return {slider_color_r->Value(), slider_color_g->Value(), slider_color_b->Value()}; }

void ColorMixer::Set(const Color& color) {
    being_set_ = true;
    slider_color_r->SetValue(color.r);
    slider_color_g->SetValue(color.g);
    slider_color_b->SetValue(color.b);
    being_set_ = false;
    color_result->color = Mixed();
}

}  // namespace fw
