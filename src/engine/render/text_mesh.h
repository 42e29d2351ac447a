#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/font.h"

namespace fw {

class MeshRenderer;

// A text in the world. It lies in its object's xy plane, is read looking along +z, and is centred in height.
class TextMesh : public Component {
public:
    struct Style {
        Font font = Font::kBold;
        double height = 0.1;          // of a capital, in metres
        double max_width = INFINITY;  // a longer text shrinks
        double align = 0.5;           // 0 starts at the origin, 1 ends there
        Color color = kWhite;
        bool glows = false;  // needs no light, as a display
    };

    TextMesh() = default;
    explicit TextMesh(const Style& style, std::string text = "") : style_(style), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    // Setting the same text again costs nothing.
    void SetText(std::string_view text);

private:
    void OnCreate() override;
    void Rebuild();

    Style style_;
    std::string text_;
    Handle<MeshRenderer> renderer_;  // only where something is drawn
};

}  // namespace fw
