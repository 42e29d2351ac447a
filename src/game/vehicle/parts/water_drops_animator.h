#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace fw {

class MeshRenderer;
class Texture;

// Rain painted on the windscreen, which the wipers clear in two stages.
class WaterDropsAnimator : public Component {
public:
    static constexpr int kStageCount = 3;

    explicit WaterDropsAnimator(MeshRenderer& glass);

    // Covers the glass with drops.
    void Init();
    // Acts once after each Init.
    void WipeWater();

private:
    void OnLateFrame() override;

    void Show(int stage);

    Handle<MeshRenderer> glass_;
    std::array<std::shared_ptr<Texture>, kStageCount> water_textures_;
    std::optional<int> stage_;  // none while it has never rained
    std::optional<double> wiped_at_;
};

}  // namespace fw
