#pragma once

namespace fw {

// A country road at sundown, with the places for the menu's trucks and the camera that takes their picture.
void BuildMenuStage();

}  // namespace fw
