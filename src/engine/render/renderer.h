#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/render/image.h"

namespace fw {

class Camera;
class CubeMap;
class Object;
class Texture;
struct WindowOptions;

// Over all passes of a frame.
struct FrameStatistics {
    int triangles = 0;
    int draw_calls = 0;
};

// How Photograph frames its subject: from `yaw` degrees clockwise of the subject's nose and `pitch` above it.
struct PhotoSetup {
    Vec2i size{256, 128};
    double yaw = 55;
    double pitch = 12;
    double field_of_view = 18;
};

// Draws every live camera and then the overlay, once a frame. A game without a screen has none.
class Renderer : public Service {
public:
    // While set, frames are not drawn: a script can then skip to the picture it wants.
    bool suspended = false;

    // Of the last frame drawn.
    virtual FrameStatistics Statistics() const = 0;
    virtual void WaitUntilDrawn() = 0;
    // Draws the frame as things stand, suspended or not, and reads it back.
    virtual Image ReadScreen() = 0;
    virtual void DrawCubeMap(const Camera& camera, CubeMap& cube, int face_mask) = 0;
    virtual Image DrawAlone(const Object& subject, const PhotoSetup& setup) = 0;
};

// Opens the window and provides the renderer. No display, or none with OpenGL ES 3.0, is an Error.
void StartDrawing(const WindowOptions& options);

// Work that is only for the eye may be skipped while this is false.
inline bool IsDrawing() { return FindService<Renderer>() != nullptr; }
// The scene and the overlay, for a routine that has waited for EndOfFrame. Black without a renderer.
Image ReadScreen();
// A tree alone, active or not, filling a transparent picture under even daylight. Blank without a renderer.
std::shared_ptr<Texture> Photograph(const Object& subject, const PhotoSetup& setup = {});

}  // namespace fw
