#pragma once

#include <vector>

#include "game/world/path.h"

namespace fw {

// The part of the map that is known. Beyond it, its edge goes on for ever.
inline constexpr Vec2 kMapSouthWest{-16000, -14500};
inline constexpr double kRasterStep = 50;
inline constexpr Vec2i kRasterSize{621, 551};

// A value at every point of a coarse grid over the whole map.
template <typename T>
class Raster {
public:
    explicit Raster(T fill = {}) : values_(static_cast<std::size_t>(kRasterSize.x) * kRasterSize.y, fill) {}

    static Vec2 PlaceOf(const Vec2i& point) { return kMapSouthWest + Vec2(point) * kRasterStep; }
    static Vec2i PointNear(const Vec2& place) {
        return glm::clamp(Vec2i(glm::round((place - kMapSouthWest) / kRasterStep)), Vec2i{0, 0}, kRasterSize - 1);
    }

    T& operator[](const Vec2i& point) { return values_[point.y * kRasterSize.x + point.x]; }
    const T& operator[](const Vec2i& point) const { return values_[point.y * kRasterSize.x + point.x]; }

    double Blend(const Vec2& place) const {
        const Vec2 scaled = (place - kMapSouthWest) / kRasterStep;
        const Vec2i low = glm::clamp(Vec2i(scaled), Vec2i{0, 0}, kRasterSize - 2);
        const auto row = [&](int y) { return Lerp((*this)[{low.x, y}], (*this)[{low.x + 1, y}], scaled.x - low.x); };
        return Lerp(row(low.y), row(low.y + 1), scaled.y - low.y);
    }

    // Calls `visit(value, place)` for the points in a box.
    template <typename Visit>
    void InBox(const Vec2& south_west, const Vec2& north_east, Visit&& visit) {
        const Vec2i low = PointNear(south_west);
        const Vec2i high = PointNear(north_east);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) visit((*this)[{x, y}], PlaceOf({x, y}));
    }
    // Calls `visit(value, distance)` for at least the points within `reach` of a segment.
    template <typename Visit>
    void NearSegment(const Vec2& a, const Vec2& b, double reach, Visit&& visit) {
        InBox(glm::min(a, b) - reach, glm::max(a, b) + reach,
              [&](T& value, const Vec2& place) { visit(value, DistanceToSegment(a, b, place)); });
    }

private:
    std::vector<T> values_;
};

}  // namespace fw
