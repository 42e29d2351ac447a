#pragma once

#include "engine/render/frame/lighting.h"
#include "engine/render/gl/gl_device.h"

namespace fw {

class LampMap;
class ShadowMap;
class View;

// What a view is drawn in.
struct Surroundings {
    const Lighting& lighting;
    const ShadowMap* shadows = nullptr;
    const LampMap* lamps = nullptr;
    bool lamps_shine = false;         // and windows glow
    double world_ends_at = INFINITY;  // the haze is complete at this distance
};

// The block "View" of data/shaders/view.glsl, which every shader of the scene reads.
class ViewUniforms {
public:
    void Load(const View& view, const Surroundings& around) const;

private:
    GlBuffer buffer_;
};

}  // namespace fw
