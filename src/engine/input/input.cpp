/*
 * Turns posted events into the state that the game reads during a frame. Post queues them, with
 * keys first passing through the shift button; Run then clears last frame's presses, releases,
 * text and wheel, and applies the queue in order until an Apply returns false. That event and all
 * behind it wait for the next frame, which keeps quick taps visible. The axes move last, from the
 * keys and sticks as they then stand.
 */
#include "engine/input/input.h"

#include "engine/core/clock.h"

namespace fw {
namespace {

constexpr double kPinchPixelsPerNotch = 40;
constexpr double kDoubleTapSeconds = 0.3;
constexpr double kDoubleTapPixels = 40;

bool IsControllerButton(std::string_view key) { return key.starts_with("Pad "); }

bool EditsText(std::string_view key) {
    constexpr std::string_view kEditingKeys[] = {"Backspace", "Return", "Keypad Enter", "Escape"};
    return std::ranges::count(kEditingKeys, key) > 0;
}

bool Contains(const std::vector<std::string>& keys, std::string_view key) { return std::ranges::count(keys, key) > 0; }

}  // namespace

// shift_ is built from bindings_, so bindings_ must stay declared before it.
Input::Input() : bindings_(LoadData("input.yaml")), shift_(bindings_) {}

void Input::Post(InputEvent event) {
    if (const auto* key = std::get_if<input_event::Key>(&event)) {
        for (input_event::Key& heard : shift_.Translate(*key)) posted_.emplace_back(std::move(heard));
        return;
    }
    // The release of the shift button may never arrive from a controller that is gone.
    if (std::holds_alternative<input_event::Controllers>(event)) shift_.LetGo();
    posted_.push_back(std::move(event));
}

void Input::Run(Phase phase) {
    if (phase != Phase::kInput) return;
    ForgetLastFrame();
    const auto apply = [this](const auto& event) { return Apply(event); };
    auto waiting = posted_.begin();
    while (waiting != posted_.end() && std::visit(apply, *waiting)) ++waiting;
    // Only the applied events go. If press, release and press of one key are posted at once, the
    // first press counts now, the release in the next frame and the second press in the one after.
    posted_.erase(posted_.begin(), waiting);
    MoveAxes();
}

void Input::ForgetLastFrame() {
    pressed_.clear();
    released_.clear();
    typed_.clear();
    wheel_notches_ = 0;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::kEnded; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::kStationary;
        touch.delta = {};
    }
}

void Input::MoveAxes() {
    const auto any_held = [this](const Keys& keys) {
        return std::ranges::any_of(keys, [this](const std::string& key) { return IsKeyHeld(key); });
    };
    for (auto& [name, axis] : bindings_.axes) {
        const auto stick = sticks_.find(axis.stick);
        // Opposite keys held together cancel out: 1 - 1 is 0. IsKeyHeld goes through Hears, so
        // ordinary keys stop pushing while text is typed.
        axis.Move(any_held(axis.positive) - any_held(axis.negative), stick == sticks_.end() ? 0 : stick->second,
                  RealDeltaTime());
    }
}

bool Input::Hears(const Keys& keys, std::string_view key) const {
    return Contains(keys, key) && (!typing_ || EditsText(key) || IsControllerButton(key));
}

bool Input::HearsButton(const Keys& keys, std::string_view button) const {
    return std::ranges::any_of(bindings_.ButtonNamed(button), [&](const std::string& key) { return Hears(keys, key); });
}

double Input::Pinch() const {
    if (touches_.size() != 2) return wheel_notches_ * kPinchPixelsPerNotch;
    const Touch &a = touches_[0], &b = touches_[1];
    // The distance now minus the distance before: fingers 100 pixels apart that each move 10
    // outwards give 120 - 100 = 20.
    return glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
}

Vec2 Input::Tilt() const {
    const double by_hand = Axis("Tilt");
    return by_hand != 0 ? Vec2{by_hand, 0} : accelerometer_;
}

bool Input::Apply(const input_event::Key& key) {
    // An event that changes nothing, such as a trigger's repeated reports, is used up without
    // effect.
    if (key.down == Contains(held_, key.name)) return true;
    if (Contains(pressed_, key.name) || Contains(released_, key.name)) return false;
    if (key.down) {
        held_.push_back(key.name);
        pressed_.push_back(key.name);
        last_device_ = IsControllerButton(key.name) ? InputDevice::kController : InputDevice::kKeyboardAndMouse;
    } else {
        std::erase(held_, key.name);
        released_.push_back(key.name);
    }
    return true;
}

bool Input::Apply(const input_event::Finger& finger) {
    const auto touch = std::ranges::find(touches_, finger.id, &Touch::id);
    if (touch == touches_.end()) {
        if (!finger.down) return true;
        // The count grows with each quick tap close by, so a third one gives 3. A time of -1 means
        // that there was no tap yet.
        const bool again = last_tap_time_ >= 0 && RealTime() - last_tap_time_ < kDoubleTapSeconds &&
                           glm::distance(finger.position, last_tap_.position) < kDoubleTapPixels;
        last_tap_ = {.id = finger.id, .position = finger.position, .tap_count = again ? last_tap_.tap_count + 1 : 1};
        last_tap_time_ = RealTime();
        touches_.push_back(last_tap_);
        last_device_ = finger.id == kMouseFinger ? InputDevice::kKeyboardAndMouse : InputDevice::kTouchScreen;
        return true;
    }
    // A new touch shows as begun for a whole frame before it may move or lift, and an ended id
    // cannot start again until ForgetLastFrame has dropped it.
    if (touch->phase == TouchPhase::kBegan || touch->phase == TouchPhase::kEnded) return false;

    // Adds up, since several moves may arrive within one frame.
    touch->delta += finger.position - touch->position;
    touch->position = finger.position;
    if (touch->delta != Vec2{}) touch->phase = TouchPhase::kMoved;
    // Set after kMoved, so that a finger which moves and lifts at once is listed as ended.
    if (!finger.down) touch->phase = TouchPhase::kEnded;
    return true;
}

bool Input::Apply(const input_event::Pointer& pointer) {
    pointer_ = pointer.position;
    return true;
}

bool Input::Apply(const input_event::Wheel& wheel) {
    wheel_notches_ += wheel.notches;
    return true;
}

bool Input::Apply(const input_event::Text& text) {
    typed_ += text.utf8;
    return true;
}

bool Input::Apply(const input_event::Stick& stick) {
    // Stretches what lies beyond the dead zone: 0.575 gives 0.425 / 0.85 = 0.5.
    const double reach = InverseLerp(kStickDeadZone, 1, std::abs(stick.value));
    sticks_[stick.name] = Sign(stick.value) * reach;
    if (reach > 0) last_device_ = InputDevice::kController;
    return true;
}

bool Input::Apply(const input_event::Accelerometer& accelerometer) {
    accelerometer_ = accelerometer.g;
    return true;
}

bool Input::Apply(const input_event::Controllers& controllers) {
    controllers_ = controllers.names;
    if (!controllers_.empty()) return true;
    // A controller that is pulled out lets go of everything.
    sticks_.clear();
    // Walks a copy, because Apply erases from held_.
    for (const std::string& key : Keys(held_))
        if (IsControllerButton(key)) Apply(input_event::Key{key, false});
    return true;
}

}  // namespace fw
