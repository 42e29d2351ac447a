#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/handle.h"

namespace fw {

class Object;
namespace ui {
class Slider;
class Widget;
}  // namespace ui

// Three sliders, and swatches that set them.
class ColorMixer {
public:
    // `on_mixed` hears of the player's changes only.
    ColorMixer(const Object& page, std::function<void(const Color&)> on_mixed);
    ColorMixer(const ColorMixer&) = delete;
    ColorMixer& operator=(const ColorMixer&) = delete;

    Color Mixed() const;
    void Set(const Color& color);

private:
    std::function<void(const Color&)> on_mixed_;
    bool being_set_ = false;
    Handle<ui::Slider> slider_color_r, slider_color_g, slider_color_b;
    Handle<ui::Widget> color_result;
};

}  // namespace fw
