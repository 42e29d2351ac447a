#pragma once

namespace fw {

// "MainMenu", and the map on which a new career's city is chosen.
void RegisterMainMenuScene();

}  // namespace fw
