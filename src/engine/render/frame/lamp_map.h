#pragma once

#include <vector>

#include "engine/render/frame/view.h"
#include "engine/render/texture.h"

namespace fw {

// The pools of light around the camera, seen from above, so that any number of street lamps cost a surface one
// look-up. Colour is the light that falls there; alpha is the height it falls from.
class LampMap {
public:
    static constexpr double kSide = 384;         // metres
    static constexpr double kHeightRange = 128;  // metres that alpha spans

    LampMap();

    void Update(const View& view, double night);
    bool IsDark() const { return pools_.empty(); }
    const Texture& Picture() const { return texture_; }
    // The corner with the least x, y and z of the space it covers.
    const Vec3& Origin() const { return origin_; }

private:
    struct Pool {
        Vec3 place;  // from the origin
        Vec3f light;
        double radius = 0;

        bool operator==(const Pool&) const = default;
    };

    static void Paint(const Pool& pool, Image& image);

    Texture texture_;
    Vec3 origin_{};
    std::vector<Pool> pools_;
    std::vector<Pool> painted_;
};

}  // namespace fw
