#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: the multiplayer side of a game.
class Gameplay_GPGS : public Component {
public:
    void SetupPlayers() {}
    void NextJob() {}
    void Disconnect() {}
};

}  // namespace fw
