#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/input/bindings.h"
#include "engine/input/shift_button.h"

namespace fw {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };

// A finger, or the mouse while its left button is down. Pixels run from the top left corner, y downwards.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::kBegan;
    Vec2 position{};
    Vec2 delta{};       // since the last frame
    int tap_count = 1;  // 2 on the second tap of a double tap
};

// What a device, or a script in its place, reports.
namespace input_event {
struct Key {
    std::string name;
    bool down;
};
struct Finger {
    int id;
    Vec2 position;
    bool down;
};
struct Pointer {
    Vec2 position;
};
struct Wheel {
    double notches;
};
struct Text {
    std::string utf8;
};
struct Stick {
    std::string name;
    double value;
};
struct Accelerometer {
    Vec2 g;
};
struct Controllers {
    std::vector<std::string> names;
};
}  // namespace input_event

using InputEvent =
    std::variant<input_event::Key, input_event::Finger, input_event::Pointer, input_event::Wheel, input_event::Text,
                 input_event::Stick, input_event::Accelerometer, input_event::Controllers>;

enum class InputDevice { kKeyboardAndMouse, kTouchScreen, kController };

// The player's hands during this frame.
class Input : public Service {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr double kStickDeadZone = 0.15;

    Input();

    // Takes effect at the start of the next frame. A press and its release never share a frame.
    void Post(InputEvent event);

    // Keys go by their SDL names ("W", "Left Shift", "Return"), and a controller's buttons by "Pad A", "Pad B",
    // "Pad X", "Pad Y", "Pad Up" (Down, Left, Right), "Pad LB", "Pad RB", "Pad LS", "Pad RS", "Pad Back", "Pad Start".
    bool IsKeyHeld(std::string_view key) const { return Hears(held_, key); }
    bool WasKeyPressed(std::string_view key) const { return Hears(pressed_, key); }
    bool WasKeyReleased(std::string_view key) const { return Hears(released_, key); }
    bool WasAnyKeyPressed() const { return !pressed_.empty(); }

    // The named buttons and axes of data/input.yaml. An unknown name is an Error.
    bool IsButtonHeld(std::string_view button) const { return HearsButton(held_, button); }
    bool WasButtonPressed(std::string_view button) const { return HearsButton(pressed_, button); }
    bool WasButtonReleased(std::string_view button) const { return HearsButton(released_, button); }
    double Axis(std::string_view axis) const { return bindings_.AxisNamed(axis).value; }
    const Bindings& AllBindings() const { return bindings_; }

    // A finger that lifts is listed for one more frame, as ended.
    const std::vector<Touch>& Touches() const { return touches_; }
    const Vec2& PointerPosition() const { return pointer_; }
    // Turned away from the player is positive.
    double WheelNotches() const { return wheel_notches_; }
    // By how many pixels two fingers moved apart, or what the mouse wheel stands in for.
    double Pinch() const;
    // In g, x to the right. While the axis "Tilt" is pushed it stands in for the accelerometer.
    Vec2 Tilt() const;
    // The device's own tilt, without the keys and stick that stand in for it.
    const Vec2& Accelerometer() const { return accelerometer_; }

    const std::string& TypedText() const { return typed_; }
    // While a text field is being typed in, the only keys heard are those that edit it, and the controller's.
    void SetTyping(bool typing) { typing_ = typing; }
    bool IsTyping() const { return typing_; }

    const std::vector<std::string>& ConnectedControllers() const { return controllers_; }
    InputDevice LastUsedDevice() const { return last_device_; }

private:
    using Keys = std::vector<std::string>;

    void Run(Phase phase) override;
    void ForgetLastFrame();
    void MoveAxes();
    bool Hears(const Keys& keys, std::string_view key) const;
    bool HearsButton(const Keys& keys, std::string_view button) const;

    // Each returns false when the event has to wait for the next frame.
    bool Apply(const input_event::Key& key);
    bool Apply(const input_event::Finger& finger);
    bool Apply(const input_event::Pointer& pointer);
    bool Apply(const input_event::Wheel& wheel);
    bool Apply(const input_event::Text& text);
    bool Apply(const input_event::Stick& stick);
    bool Apply(const input_event::Accelerometer& accelerometer);
    bool Apply(const input_event::Controllers& controllers);

    Bindings bindings_;
    ShiftButton shift_;
    std::vector<InputEvent> posted_;
    Keys held_, pressed_, released_;
    std::map<std::string, double, std::less<>> sticks_;
    std::vector<Touch> touches_;
    Touch last_tap_;
    double last_tap_time_ = -1;
    Vec2 pointer_{-1, -1};
    double wheel_notches_ = 0;
    Vec2 accelerometer_{};
    std::string typed_;
    bool typing_ = false;
    std::vector<std::string> controllers_;
    InputDevice last_device_ = InputDevice::kKeyboardAndMouse;
};

}  // namespace fw
