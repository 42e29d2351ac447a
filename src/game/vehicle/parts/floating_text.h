#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace fw {

class TextMesh;

// Keeps the texts below its object facing the main camera, and readable from afar.
class FloatingText : public Component {
public:
    void SetText(std::string_view text);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    std::vector<Handle<TextMesh>> texts_;
};

}  // namespace fw
