/*
 * Moves the one child up and down behind a fixed window. ScrollBy alone changes the offset and
 * keeps it in range, for drags, glides, reveals and new arrangements alike. Drags also add up in
 * dragged_, from which OnFrame works out the speed that carries the list on after release.
 */
#include "engine/ui/scroll_list.h"

#include "engine/core/clock.h"
#include "engine/ui/painter.h"

namespace fw::ui {
namespace {

constexpr double kGlideDrag = 5;         // per second
constexpr double kSlowestGlide = 5;      // units a second
constexpr double kSpeedSmoothing = 0.4;  // per frame
constexpr double kRevealMargin = 12;
constexpr double kBarWidth = 4;
constexpr Color kBarColor{1, 1, 1, 0.3};

}  // namespace

ScrollList::ScrollList() { solid = clips = true; }

void ScrollList::ScrollBy(double distance) {
    if (!content_) return;
    // From 0 at the top to the overflow at the bottom. A call with 0 pulls the offset back into
    // range after the sizes have changed.
    offset_ = Clamp(offset_ + distance, 0, Overflow());
    content_->Owner().SetLocalPosition(kUp * offset_);
}

void ScrollList::ScrollToTop() {
    speed_ = 0;
    ScrollBy(-offset_);
}

// Scrolls by the least that brings the item inside the margin. In a window 200 high the reach is
// 88, so an item from 90 to 130 below the centre scrolls the list down by 42.
void ScrollList::Reveal(const Widget& item) {
    const Rect wanted = item.ScreenRect();
    const Placement place = Place();
    const double reach = ArrangedSize().y / 2 - kRevealMargin;
    speed_ = 0;
    ScrollBy(std::max(place.FromScreen(wanted.max).y - reach, 0.0) +
             std::min(place.FromScreen(wanted.min).y + reach, 0.0));
}

void ScrollList::OnCreate() { content_ = Owner().Children().at(0)->Require<Widget>(); }

void ScrollList::OnFrame() {
    const double seconds = RealDeltaTime();
    if (IsPressed() && seconds > 0) {
        // A finger that rests pulls the speed towards 0, from 100 to 60 to 36, so a drag that
        // pauses before release hardly glides.
        speed_ = Lerp(speed_, std::exchange(dragged_, 0) / seconds, kSpeedSmoothing);
    } else if (std::abs(speed_) > kSlowestGlide) {
        ScrollBy(speed_ * seconds);
        speed_ *= std::exp(-kGlideDrag * seconds);
    }
}

void ScrollList::OnDrag(const Finger& finger) {
    // Divided by the pixels in a unit. A finger that moves up goes down the list.
    const double distance = -finger.delta.y / glm::length(Place().y_axis);
    dragged_ += distance;
    ScrollBy(distance);
}

void ScrollList::Paint(Painter& painter) {
    const double overflow = Overflow();
    if (overflow <= 0) return;
    const Vec2 size = ArrangedSize();
    // With a window of 200 and an overflow of 200 the bar is 100 high, and its centre goes from
    // -50 to 50.
    const Vec2 bar{kBarWidth, Square(size.y) / (size.y + overflow)};
    const Vec2 center = (size - bar) * Vec2(0.5, offset_ / overflow - 0.5);
    painter.Quad({.rect = ToOverlay(Rect::Around(center, bar)), .color = kBarColor, .corner_radius = kBarWidth});
}

double ScrollList::Overflow() const {
    const double content = content_->Size().y;
    return std::max(content - ArrangedSize().y, 0.0);
}

}  // namespace fw::ui
