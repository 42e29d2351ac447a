#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

// What sliding tyres leave behind.
class TireTrail : public Component {
public:
    static constexpr int kNewStrip = -1;

    // Continues the strip that ended at `last_index`, and returns where it ends now.
    virtual int AddSkidMark(const Vec3& point, const Vec3& normal, double intensity, int last_index, double width) = 0;
    // One puff of a size in metres, for a life in seconds.
    virtual void EmitSmoke(const Vec3& point, const Vec3& velocity, double size, double life) = 0;
};

}  // namespace fw
