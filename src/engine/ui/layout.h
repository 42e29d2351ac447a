#pragma once

#include "engine/core/math.h"

namespace fw::ui {

// A width or height that is not a number of units.
inline constexpr double kFitContent = -1;
inline constexpr double kFillParent = -2;

enum class Flow {
    kStack,  // each child at its own anchor
    kRow,
    kColumn,
    kGrid,  // equal cells, row by row
};

// What a widget asks of its parent, and how it arranges its own children. Inactive children take no room.
struct Layout {
    Vec2 size{kFitContent, kFitContent};
    Vec2 min_size{};
    double max_width = INFINITY;
    Vec2 anchor{0.5, 0.5};  // in a stack: 0 is left or top, 1 right or bottom
    Vec2 offset{};          // inwards from the anchor; right and down from a middle
    bool floats = false;    // stays out of its parent's flow and padding, and does not count for its size

    Flow flow = Flow::kStack;
    Vec2 padding{};
    double gap = 0;
    double align = 0.5;    // of the children, across the flow
    double justify = 0.5;  // of the children together, along the flow
    int columns = 1;
};

class Widget;

// Gives every widget of a tree its size and resting place.
class Arranger {
public:
    static void ArrangeRoot(Widget& root, const Vec2& screen_units);

private:
    // How a row or a column deals out its length.
    struct Line {
        int axis = 0;
        double across = 0;   // the room on the other axis
        double share = 0;    // of each child that fills
        double squeeze = 1;  // of those that fit their content, where room is short
        double length = 0;   // of them all, with the gaps
    };

    static Vec2 Measure(Widget& widget, double room_across);
    static Vec2 MeasureChildren(Widget& widget, double room_across);
    static Vec2 MeasureRow(Widget& widget, double room_across);
    static Vec2 SizeIn(Widget& widget, const Vec2& room);
    static Line DealOut(Widget& widget, const Vec2& room, int axis);
    static Vec2 SizeInLine(Widget& child, const Line& line);
    static Vec2 CellSize(Widget& grid, double room_across);
    static void Arrange(Widget& widget, const Vec2& size);
    static void PlaceAtAnchor(Widget& widget, const Vec2& room);
    static void ArrangeLine(Widget& widget, const Vec2& room, int axis);
    static void ArrangeGrid(Widget& widget, const Vec2& room);
};

}  // namespace fw::ui
