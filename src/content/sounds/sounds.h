#pragma once

namespace fw {

// Every clip of the game, under "Sounds/".
void RegisterSounds();

}  // namespace fw
