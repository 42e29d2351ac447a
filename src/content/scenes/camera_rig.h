// The cameras of a game. Both functions add to the scene that is being built.
#pragma once

namespace fw {

class CameraController;
class Minimap;

// "Main Camera", with the six modes and the audio listener, and below it "sky_camera".
CameraController& BuildMainCamera();

// "Minimap", with its marks, "minimap_camera" and the inactive "map_camera". Each camera draws into a texture of
// its own, its `target`, which a panel shows.
Minimap& BuildMinimap();

}  // namespace fw
