/*
 * Gives widgets their sizes and their places in two kinds of walk. Arrange goes down from a root:
 * it fixes a widget's size, lets the flow size and place the children, and recurses into them.
 * Measure looks ahead from there, asking a subtree what size it would like in a given width.
 * Widths are settled before heights, since a text that wraps grows taller as it gets narrower.
 * Each rest_ runs from the centre of the parent to the centre of the widget, right and down.
 */
#include "engine/ui/layout.h"

#include "engine/ui/widget.h"

namespace fw::ui {
namespace {

constexpr int kAcross = 0;
constexpr int kDown = 1;

bool IsFixed(double length) { return length >= 0; }

// Visits the children that take up room in the flow and returns how many there are. Floating ones
// are left out, so they add neither size nor gaps.
template <typename Visit>
int ForEachInFlow(const std::vector<Widget*>& children, Visit&& visit) {
    int count = 0;
    for (Widget* child : children) {
        if (child->GetLayout().floats) continue;
        visit(*child);
        ++count;
    }
    return count;
}

double Gaps(const Layout& layout, int count) { return layout.gap * std::max(count - 1, 0); }

}  // namespace

void Arranger::ArrangeRoot(Widget& root, const Vec2& screen_units) { PlaceAtAnchor(root, screen_units); }

// The size that a widget would like. One that fills its parent still asks for its content's.
Vec2 Arranger::Measure(Widget& widget, double room_across) {
    const Layout& layout = widget.layout_;
    // Nothing inside can change a size fixed both ways, so the subtree is not measured.
    if (IsFixed(layout.size.x) && IsFixed(layout.size.y)) return layout.size;

    const double limit = IsFixed(layout.size.x) ? layout.size.x : std::min(room_across, layout.max_width);
    const double inside = limit - 2 * layout.padding.x;
    // A widget's own content and its children share the same area, so the larger counts and not
    // the sum.
    const Vec2 content = glm::max(widget.ContentSize(inside), MeasureChildren(widget, inside));
    const Vec2 wanted = glm::max(content + 2 * layout.padding, layout.min_size);
    // The width stays within the limit even where min_size asks for more; the height has no such
    // limit.
    return {IsFixed(layout.size.x) ? limit : std::min(wanted.x, limit),
            IsFixed(layout.size.y) ? layout.size.y : wanted.y};
}

Vec2 Arranger::MeasureChildren(Widget& widget, double room_across) {
    const Layout& layout = widget.layout_;
    if (layout.flow == Flow::kRow) return MeasureRow(widget, room_across);
    if (layout.flow == Flow::kGrid) {
        // Rounded up, so that a part-filled row counts: 7 children in 3 columns make (7 + 2) / 3 =
        // 3 rows.
        const int rows = (ForEachInFlow(widget.children_, [](Widget&) {}) + layout.columns - 1) / layout.columns;
        return CellSize(widget, room_across) * Vec2(layout.columns, rows) +
               Vec2(Gaps(layout, layout.columns), Gaps(layout, rows));
    }
    Vec2 largest{};
    double height = 0;
    const int count = ForEachInFlow(widget.children_, [&](Widget& child) {
        const Vec2 size = Measure(child, room_across);
        largest = glm::max(largest, size);
        height += size.y;
    });
    return layout.flow == Flow::kColumn ? Vec2(largest.x, height + Gaps(layout, count)) : largest;
}

Vec2 Arranger::MeasureRow(Widget& widget, double room_across) {
    Vec2 size{};
    const int count = ForEachInFlow(widget.children_, [&](Widget& child) {
        // First the width that each child would like if nothing held it back.
        const Vec2 wanted = Measure(child, INFINITY);
        size = {size.x + wanted.x, std::max(size.y, wanted.y)};
    });
    size.x += Gaps(widget.layout_, count);
    // Endless room cannot be dealt out, and nothing has to give way in it.
    if (std::isinf(room_across)) return size;

    // Where room is short, texts wrap and the row grows taller.
    const Line line = DealOut(widget, {room_across, 0}, kAcross);
    // Only the height is corrected. The width remains the one wished for, and Measure cuts it to
    // its limit.
    ForEachInFlow(widget.children_,
                  [&](Widget& child) { size.y = std::max(size.y, Measure(child, SizeInLine(child, line).x).y); });
    return size;
}

Vec2 Arranger::SizeIn(Widget& widget, const Vec2& room) {
    const Layout& layout = widget.layout_;
    // A widget that fills both ways needs no measuring.
    Vec2 size = layout.size == Vec2(kFillParent) ? room : Measure(widget, room.x);
    if (layout.size.x == kFillParent) size.x = std::min(room.x, layout.max_width);
    if (layout.size.y == kFillParent) size.y = room.y;
    return size;
}

// Shares out a row's width or a column's height. Fixed lengths and gaps come first, children that
// fit their content next, and fillers split the rest evenly. With room 300, gap 10, a fixed 100, a
// fitted 240 and one filler, fixed is 120 and free is 180, so squeeze is 0.75, the share is 0 and
// the length is 300.
Arranger::Line Arranger::DealOut(Widget& widget, const Vec2& room, int axis) {
    double fixed = 0;
    double fitted = 0;
    int fillers = 0;
    const int count = ForEachInFlow(widget.children_, [&](Widget& child) {
        const double length = child.layout_.size[axis];
        if (length == kFillParent) ++fillers;
        if (length == kFitContent) fitted += Measure(child, axis == kDown ? room.x : INFINITY)[axis];
        if (IsFixed(length)) fixed += length;
    });
    fixed += Gaps(widget.layout_, count);

    const double free = std::max(room[axis] - fixed, 0.0);
    Line line{.axis = axis, .across = room[1 - axis]};
    // As free is at least zero, fitted is above zero here and the division is sound.
    if (fitted > free) line.squeeze = free / fitted;
    if (fillers > 0) line.share = std::max(free - fitted, 0.0) / fillers;
    line.length = fixed + fitted * line.squeeze + fillers * line.share;
    return line;
}

Vec2 Arranger::SizeInLine(Widget& child, const Line& line) {
    const bool fits_content = child.layout_.size[line.axis] == kFitContent;
    // In a row the squeezed width is handed over as the room, so the child's height is measured at
    // the width it really gets. In a column the width is already known, and the height is scaled
    // afterwards.
    if (line.axis == kAcross)
        return SizeIn(child, {fits_content ? Measure(child, INFINITY).x * line.squeeze : line.share, line.across});
    return SizeIn(child, {line.across, line.share}) * Vec2(1, fits_content ? line.squeeze : 1);
}

// A grid of a given width shares it out; any other has cells as large as its largest child.
Vec2 Arranger::CellSize(Widget& grid, double room_across) {
    const Layout& layout = grid.layout_;
    // Room 320 with a gap of 10 and 3 columns gives (320 - 20) / 3 = 100.
    const double widest = (room_across - Gaps(layout, layout.columns)) / layout.columns;
    Vec2 cell{};
    ForEachInFlow(grid.children_, [&](Widget& child) { cell = glm::max(cell, Measure(child, widest)); });
    // In endless room there is no width to share, so the largest child decides there too.
    if (layout.size.x != kFitContent && std::isfinite(widest)) cell.x = widest;
    return cell;
}

void Arranger::Arrange(Widget& widget, const Vec2& size) {
    widget.size_ = size;
    const Flow flow = widget.layout_.flow;
    const Vec2 room = glm::max(size - 2 * widget.layout_.padding, 0.0);
    if (flow == Flow::kRow || flow == Flow::kColumn) ArrangeLine(widget, room, flow == Flow::kRow ? kAcross : kDown);
    if (flow == Flow::kGrid) ArrangeGrid(widget, room);
    // A floating child is anchored to the whole widget, padding included; a child of a stack stays
    // inside the padding.
    for (Widget* child : widget.children_)
        if (child->layout_.floats || flow == Flow::kStack) PlaceAtAnchor(*child, child->layout_.floats ? size : room);
    // Comes last, when the widget's own size and everything below it are settled.
    widget.OnArranged();
}

void Arranger::PlaceAtAnchor(Widget& widget, const Vec2& room) {
    const Layout& layout = widget.layout_;
    const Vec2 size = SizeIn(widget, room);
    // A positive offset leads away from the far edge as well. In a room of 1280, a width of 200
    // with anchor 1 and offset 16 rests at 540 - 16 = 524, so its right side is 16 short of the
    // edge at 640.
    const Vec2 inwards{layout.anchor.x == 1 ? -1 : 1, layout.anchor.y == 1 ? -1 : 1};
    widget.rest_ = (layout.anchor - 0.5) * (room - size) + layout.offset * inwards;
    Arrange(widget, size);
}

void Arranger::ArrangeLine(Widget& widget, const Vec2& room, int axis) {
    const Layout& layout = widget.layout_;
    const Line line = DealOut(widget, room, axis);
    // Where the first child begins, from the centre: room 300, length 200 and justify 0.5 give 50
    // - 150 = -100.
    double edge = (room[axis] - line.length) * layout.justify - room[axis] / 2;
    ForEachInFlow(widget.children_, [&](Widget& child) {
        const Vec2 size = SizeInLine(child, line);
        child.rest_ = (layout.align - 0.5) * (room - size) + child.layout_.offset;
        // Replaces the aligned value along the line; align holds only across it.
        child.rest_[axis] = edge + size[axis] / 2 + child.layout_.offset[axis];
        edge += size[axis] + layout.gap;
        Arrange(child, size);
    });
}

void Arranger::ArrangeGrid(Widget& widget, const Vec2& room) {
    const Layout& layout = widget.layout_;
    const Vec2 cell = CellSize(widget, room.x);
    int index = 0;
    ForEachInFlow(widget.children_, [&](Widget& child) {
        PlaceAtAnchor(child, cell);
        // Added to the place within the cell that PlaceAtAnchor has just set. Child 4 of 3 columns
        // goes to column 1, row 1, counted from 0, and (cell - room) / 2 leads from the middle of
        // the room to the middle of the first cell.
        child.rest_ += Vec2(index % layout.columns, index / layout.columns) * (cell + layout.gap) + (cell - room) / 2;
        ++index;
    });
}

}  // namespace fw::ui
