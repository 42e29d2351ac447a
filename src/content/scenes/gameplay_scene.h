#pragma once

namespace fw {

// The scene "Gameplay": all of a game but the land, which comes in regions beside it.
void RegisterGameplayScene();

}  // namespace fw
