#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace fw {

enum class LightType {
    kSun,    // along its object's +z, everywhere; only the brightest shines
    kPoint,  // of these and the spots and projectors, the four nearest to the camera shine
    kSpot,   // along its object's +z
    kPool,   // a street lamp: a round pool of light on whatever is below it. There may be thousands
};

class Light : public Listed<Light> {
public:
    explicit Light(LightType light_type = LightType::kPoint, Color light_color = kWhite, double light_intensity = 1,
                   double light_range = 10)
        : type(light_type), color(light_color), intensity(light_intensity), range(light_range) {}

    LightType type;
    Color color;
    double intensity;            // 1 shows a surface that faces it in its own colour; the sun at noon has about 1.5
    double range;                // metres at which it has died away; the radius of a pool
    double spot_angle = 60;      // the whole cone
    bool casts_shadows = true;   // only a sun does
    bool by_night_only = false;  // comes on at dusk and goes off at dawn, by itself
};

}  // namespace fw
