#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace fw {

// The corners of a square of cells on the land, and one more all round for the slopes at its edge.
class HeightGrid {
public:
    HeightGrid(int cells, const std::function<Vec3(const Vec2i&)>& place) : side_(cells + 3) {
        for (int y = -1; y <= cells + 1; ++y)
            for (int x = -1; x <= cells + 1; ++x) points_.push_back(place({x, y}));
    }

    const Vec3& operator[](const Vec2i& corner) const { return points_[(corner.y + 1) * side_ + corner.x + 1]; }
    Vec3 Normal(const Vec2i& corner) const {
        const auto across = [&](const Vec2i& step) { return (*this)[corner + step] - (*this)[corner - step]; };
        return Normalized(glm::cross(across({0, 1}), across({1, 0})));
    }
    // Between the corners, in cells.
    Vec3 Blend(const Vec2& at) const {
        const Vec2i low(glm::floor(at));
        const auto row = [&](int y) { return Lerp((*this)[{low.x, y}], (*this)[{low.x + 1, y}], at.x - low.x); };
        return Lerp(row(low.y), row(low.y + 1), at.y - low.y);
    }

private:
    int side_;
    std::vector<Vec3> points_;
};

}  // namespace fw
