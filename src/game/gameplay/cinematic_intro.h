#pragma once

#include "engine/scene/component.h"
#include "game/gameplay/main_gameplay.h"

namespace fw {

// PENDING: the tutorial's camera moves and panels. Until then a first game goes straight to the driving HUD.
class CinematicIntro : public Component {
public:
    void Initiate() { MainGameplay::Find()->DrivingModeSet(); }
    void ShowPoint() { MainGameplay::Find()->HideMainPanels(true); }
    void ShowTrailer() { MainGameplay::Find()->HideMainPanels(true); }
};

}  // namespace fw
