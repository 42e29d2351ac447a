#pragma once

#include "engine/scene/component.h"

namespace fw {

// The scene between the menu and a game. It lets go of the one's art before the other is built.
class LoadGameplay : public Component {
private:
    void OnStart() override;
};

}  // namespace fw
