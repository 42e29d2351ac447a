/*
 * Turns the frame's touches into presses, drags and releases of widgets. Begin creates a grip for
 * a touch that hits a widget, and Move and End find it again by touch id. When a button lies in a
 * scroll list, the list takes the grip and the button is only a candidate for a tap, which
 * straying too far cancels.
 */
#include "engine/ui/fingers.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_list.h"

namespace fw::ui {
namespace {

constexpr double kTapSlop = 12;        // units that a finger may stray and still tap
constexpr double kUnitsPerNotch = 70;  // of the mouse wheel

bool IsStillOn(const Widget& widget, const Vec2& pixel) {
    return widget.IsOpenToInput() &&
           widget.ScreenRect().Grown(kTapSlop * The<Interface>().PixelsPerUnit()).Contains(pixel);
}

}  // namespace

void Fingers::Update() {
    // A lifted grip goes before new touches are read, so a reused id cannot find the old one.
    std::erase_if(grips_, [](const Grip& grip) { return grip.lifted; });
    for (const Touch& touch : The<Input>().Touches()) {
        if (touch.phase == TouchPhase::kBegan) {
            Begin(touch);
            continue;
        }
        const auto grip = std::ranges::find(grips_, touch.id, &Grip::touch_id);
        if (grip == grips_.end()) continue;
        // The last movement counts before the lift, so a touch that strays in its final frame does
        // not tap.
        if (touch.delta != Vec2()) Move(*grip, touch);
        if (touch.phase == TouchPhase::kEnded) End(*grip, touch);
    }
    TurnWheel();
}

void Fingers::Begin(const Touch& touch) {
    The<Interface>().focus.Unmark();
    Widget* hit = The<Interface>().Pick(touch.position);
    if (!hit) return;
    Widget* list = dynamic_cast<Button*>(hit) ? hit->Owner().GetInParents<ScrollList>() : nullptr;
    Widget& held = list ? *list : *hit;
    Grip& grip = grips_.emplace_back(Grip{touch.id, touch.position});
    // The grip stays without a widget, so the second finger's moves and lift have no effect.
    if (held.IsPressed()) return;

    grip.widget = held;
    if (list) {
        grip.tapped = hit;
        // Only the flag is set; Press waits for End, when the touch has proved to be a tap.
        hit->pressed_ = true;
    }
    held.finger_position_ = touch.position;
    held.Press();
}

void Fingers::Move(Grip& grip, const Touch& touch) {
    // At 2 pixels per unit the limit is 24 pixels. Once lost, the tap does not return, even if the
    // finger does.
    if (grip.tapped && glm::distance(touch.position, grip.start) > kTapSlop * The<Interface>().PixelsPerUnit())
        std::exchange(grip.tapped, nullptr)->pressed_ = false;
    Widget* widget = grip.widget;
    if (!widget || grip.tapped || !widget->IsOpenToInput()) return;
    const Finger finger{touch.position, touch.delta};
    widget->finger_position_ = touch.position;
    widget->OnDrag(finger);
    widget->on_drag(finger);
}

void Fingers::End(Grip& grip, const Touch& touch) {
    grip.lifted = true;
    if (grip.widget) grip.widget->Release(IsStillOn(*grip.widget, touch.position));
    Widget* tapped = grip.tapped;
    if (!tapped) return;
    tapped->pressed_ = false;
    if (!tapped->IsOpenToInput()) return;
    // The press and the release come together here, after the list has been released.
    tapped->Press();
    tapped->Release(true);
}

void Fingers::TurnWheel() {
    const Input& input = The<Input>();
    const Widget* hit = input.WheelNotches() == 0 ? nullptr : The<Interface>().Pick(input.PointerPosition());
    if (ScrollList* list = hit ? hit->Owner().GetInParents<ScrollList>() : nullptr)
        list->ScrollBy(-input.WheelNotches() * kUnitsPerNotch);
}

}  // namespace fw::ui
