// The cameras of a game. The two builders add to the scene that is being built.
#pragma once

namespace fw {

class Camera;
class CameraController;
class Minimap;

// "Main Camera", with the six modes and the audio listener, and below it "sky_camera".
CameraController& BuildMainCamera();

// "Minimap", with its marks, "minimap_camera" and the inactive "map_camera". Each camera draws into a texture of
// its own, its `target`, which a panel shows.
Minimap& BuildMinimap();

// The art under "Map/": the marks of the trucks and of the destination.
void RegisterMapMarks();

// Gives a camera a second one, which draws the sky and the horizon behind all that it sees.
void AddSkyCamera(Camera& main);

}  // namespace fw
