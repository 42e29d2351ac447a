/*
 * Places a widget on the screen by walking up its parents, and turns presses into calls of its
 * hooks and signals. A placement starts from the interface's refreshed layout and then applies the
 * object's own position, rotation and scale to the resting place.
 */
#include "engine/ui/widget.h"

#include "engine/ui/interface.h"

namespace fw::ui {

// The layout is invalidated here, not when the caller writes, so fetch the reference anew for each
// later edit.
Layout& Widget::EditLayout() {
    if (IsLive()) The<Interface>().InvalidateLayout();
    return layout_;
}

Vec2 Widget::Size() const {
    if (layout_.size.x >= 0 && layout_.size.y >= 0) return layout_.size;
    The<Interface>().Refresh();
    return size_;
}

Rect Widget::ScreenRect() const {
    // Place() refreshes the layout, so it has to run before size_ is read.
    const Placement place = Place();
    return place.Cover(size_);
}

Vec2 Widget::ScreenCenter() const { return Place().center; }

void Widget::MoveToScreen(const Vec2& pixel) {
    const Vec2 in_parent = ParentPlace().FromScreen(pixel);
    // This undoes PlaceIn: the resting place counts y downwards and the object's position counts
    // it upwards, hence the swapped order for y.
    Owner().SetLocalPosition({in_parent.x - rest_.x, rest_.y - in_parent.y, 0});
}

Vec2 Widget::FromCenter(const Vec2& pixel) const { return (pixel - ScreenCenter()) * Vec2(1, -1); }

bool Widget::IsShown() const {
    if (!IsLive()) return false;
    Rect seen = ScreenRect().Within(The<Interface>().ScreenRect());
    double opacity = alpha;
    for (const Widget* above = parent_; above; above = above->parent_) {
        opacity *= above->alpha;
        if (above->clips) seen = seen.Within(above->ScreenRect());
    }
    if (opacity < kFadedOut) return false;
    if (PaintsItself() || solid) return seen.min.x <= seen.max.x && seen.min.y < seen.max.y;
    return std::ranges::any_of(children_, &Widget::IsShown);
}

bool Widget::IsOpenToInput() const {
    if (!IsLive()) return false;
    The<Interface>().Refresh();
    return interactive && alpha >= kFadedOut && (!parent_ || parent_->IsOpenToInput());
}

void Widget::OnEnable() { The<Interface>().Join(*this); }

void Widget::OnDisable() { The<Interface>().Leave(*this); }

Placement Widget::Place() const { return PlaceIn(ParentPlace()); }

Placement Widget::ParentPlace() const {
    The<Interface>().Refresh();
    return parent_ ? parent_->Place() : The<Interface>().ScreenPlace();
}

Placement Widget::PlaceIn(const Placement& parent) const {
    const Object& object = Owner();
    const Vec3& moved = object.LocalPosition();
    const Vec3 right = object.LocalRotation() * kRight;
    return {parent.ToScreen(rest_ + Vec2(moved.x, -moved.y)),
            (parent.x_axis * right.x - parent.y_axis * right.y) * object.LocalScale().x,
            (parent.x_axis * right.y + parent.y_axis * right.x) * object.LocalScale().y};
}

void Widget::Press() {
    // The flag changes before the calls, so handlers already see the new state and a second press
    // does nothing.
    if (std::exchange(pressed_, true)) return;
    OnPress(true);
    on_press(true);
}

void Widget::Release(bool clicked) {
    if (!std::exchange(pressed_, false)) return;
    // Set before the signals go out, so that a handler of the release can ask WasClicked().
    clicked_ = clicked;
    OnPress(false);
    on_press(false);
    if (clicked) OnClick();
}

}  // namespace fw::ui
