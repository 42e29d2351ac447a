// Widgets are measured in units: the screen is at least 1280 by 720 of them, and longer on one side unless it is 16:9.
#pragma once

#include "engine/core/math.h"

namespace fw::ui {

inline constexpr Vec2 kSmallestScreen{1280, 720};

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(const Vec2& center, const Vec2& size) { return {center - size / 2, center + size / 2}; }

    Vec2 Center() const { return (min + max) / 2; }
    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    Rect Grown(double margin) const { return {min - margin, max + margin}; }
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// Takes a widget's own units, counted right and down from its centre, to the screen's pixels.
struct Placement {
    Vec2 center{};
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};

    Vec2 ToScreen(const Vec2& own) const { return center + x_axis * own.x + y_axis * own.y; }
    Vec2 FromScreen(const Vec2& pixel) const { return glm::inverse(glm::dmat2(x_axis, y_axis)) * (pixel - center); }
    bool IsUpright() const { return x_axis.y == 0 && x_axis.x > 0 && y_axis.y > 0; }
    // The upright box around a rectangle of that size.
    Rect Cover(const Vec2& size) const {
        return Rect::Around(center, glm::abs(x_axis) * size.x + glm::abs(y_axis) * size.y);
    }
};

}  // namespace fw::ui
