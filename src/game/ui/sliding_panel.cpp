/*
 * Slides a panel's parts between their resting places and points off the screen while the whole
 * fades. An animated Show only notes the time; OnFrame starts the motion after the delay, and
 * Advance then moves it on once a frame through Ease. Hide runs the same way outward and ends in
 * kGone, from which the next frame calls Vanish.
 */
#include "game/ui/sliding_panel.h"

#include "engine/core/clock.h"
#include "engine/ui/widget.h"

namespace fw {
namespace {

bool IsLevel(ScreenEdge side) { return side == ScreenEdge::kLeft || side == ScreenEdge::kRight; }

// Changes one axis of a copy, so a part keeps its other coordinates while it slides.
Vec3 WithCoordinate(Vec3 position, ScreenEdge side, double coordinate) {
    (IsLevel(side) ? position.x : position.y) = coordinate;
    return position;
}

}  // namespace

void SlidingPanel::Show(bool animated) {
    if (animated && !never_animates_) {
        show_asked_at_ = Now();
        return;
    }
    Appear();
    motion_ = Motion::kNone;
    Ease(Motion::kIn, 1);
}

void SlidingPanel::Hide(bool animated) {
    // Cancels a show still waiting for its delay, even if the panel is already hidden.
    show_asked_at_.reset();
    if (!animated || never_animates_ || !MainObject().IsActive()) return Vanish();
    if (motion_ == Motion::kOut || motion_ == Motion::kGone) return;
    // With nothing to move or fade it is gone in the next frame.
    if (parts_.empty() && MainObject().Children().empty()) {
        motion_ = Motion::kGone;
        moved_in_frame_ = The<Clock>().FrameCount();
        return;
    }
    // What is on its way out must not be pressed a second time.
    main_obj_->interactive = false;
    main_obj_->alpha = 1;
    Start(Motion::kOut);
}

// The part's present position becomes its rest, so add it while it stands in its final place.
void SlidingPanel::AddPart(Object& part, ScreenEdge from) { parts_.push_back({part, from, part.LocalPosition()}); }

Object& SlidingPanel::MainObject() {
    // Found on first use; code that reads main_obj_ directly relies on an earlier call to this.
    if (!main_obj_) main_obj_ = Owner().Require<ui::Widget>("main_obj");
    return main_obj_->Owner();
}

void SlidingPanel::OnFrame() {
    // Hide may already have taken this frame's step through Start, and a second one would hurry
    // the motion.
    if (motion_ != Motion::kNone && moved_in_frame_ != The<Clock>().FrameCount()) Advance();
    if (!show_asked_at_ || SecondsSince(*show_asked_at_) < kShowDelay) return;
    Appear();
    for (const Part& part : parts_) part.object->SetLocalPosition(Entrance(part));
    main_obj_->alpha = 0;
    Start(Motion::kIn);
}

void SlidingPanel::Appear() {
    show_asked_at_.reset();
    MainObject().SetActive(true);
    main_obj_->interactive = true;
    SetShown(true);
}

void SlidingPanel::Vanish() {
    motion_ = Motion::kNone;
    MainObject().SetActive(false);
    SetShown(false);
}

void SlidingPanel::Start(Motion motion) {
    motion_ = motion;
    progress_ = 0;
    Advance();
}

void SlidingPanel::Advance() {
    moved_in_frame_ = The<Clock>().FrameCount();
    if (motion_ == Motion::kGone) return Vanish();
    // Tested before the step, so the frame that reaches the end still puts the parts exactly on
    // target and the next one changes the state.
    if (progress_ > 1) {
        motion_ = motion_ == Motion::kOut ? Motion::kGone : Motion::kNone;
        return;
    }
    progress_ += DeltaTime() / kMotionTime;
    // While game time stands still, easing again would creep on towards the target, as it starts
    // from the current position.
    if (DeltaTime() > 0) Ease(motion_, SmoothStep(0, 1, progress_));
}

// Each frame covers a growing fraction of what is left of the way.
void SlidingPanel::Ease(Motion towards, double fraction) {
    const bool coming = towards == Motion::kIn;
    for (const Part& part : parts_) {
        const Vec3 target = coming ? part.rest : Exit(part);
        // Two steps at a fraction of 0.5 cover three quarters of the way. A fraction of 1 sets the
        // target itself, free of rounding.
        part.object->SetLocalPosition(fraction < 1 ? Lerp(part.object->LocalPosition(), target, fraction) : target);
    }
    main_obj_->alpha = Lerp(main_obj_->alpha, coming ? 1 : 0, fraction);
}

Vec3 SlidingPanel::Entrance(const Part& part) const {
    // Parts from the right or top start at 1500 on their axis, those from the left or bottom at
    // -1500.
    const bool from_positive = part.side == ScreenEdge::kRight || part.side == ScreenEdge::kTop;
    return WithCoordinate(part.rest, part.side, from_positive ? kOffScreen : -kOffScreen);
}

Vec3 SlidingPanel::Exit(const Part& part) const {
    // Parts from the left leave at 1500 too, and so cross to the right.
    return WithCoordinate(part.rest, part.side, part.side == ScreenEdge::kBottom ? bottom_exit_ : kOffScreen);
}

}  // namespace fw
