#pragma once

#include "engine/scene/component.h"

namespace fw {

// A gold coin that can be collected once in a career. It sits on its trigger zone, at the root of its art.
class Coin3D : public Component {
public:
    static constexpr int kGold = 20;

    int coin_id = 0;

    void SetCollected();

private:
    // Not at creation, so that whoever places a coin can number it first.
    void OnStart() override;
};

}  // namespace fw
