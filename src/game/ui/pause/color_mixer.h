#pragma once

#include "engine/core/color.h"
#include "engine/scene/handle.h"

namespace fw {

class Object;
namespace ui {
class Slider;
class Widget;
}  // namespace ui

// Three sliders. The colour they mix is shown beside them; the truck gets it when it is bought.
class ColorMixer {
public:
    explicit ColorMixer(const Object& page);
    ColorMixer(const ColorMixer&) = delete;
    ColorMixer& operator=(const ColorMixer&) = delete;

    Color Mixed() const;
    void Set(const Color& color);

private:
    Handle<ui::Slider> slider_color_r, slider_color_g, slider_color_b;
    Handle<ui::Widget> color_result;
};

}  // namespace fw
