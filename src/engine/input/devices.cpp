/*
 * Turns SDL events into the input events that Input queues. Once per frame, in kPollDevices, it
 * first brings SDL's text input and screen saver into line with the game, then drains the SDL
 * queue, sending events to handlers that convert units and names before posting. Mouse and touch
 * both end up as Finger events, and triggers report as keys besides their stick values.
 */
#include "engine/input/devices.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace fw {
namespace {

// Indexed by SDL's controller button number, so the order must match SDL_GameControllerButton.
constexpr const char* kButtonNames[] = {"Pad A",     "Pad B",     "Pad X",    "Pad Y",    "Pad Back",
                                        "Pad Guide", "Pad Start", "Pad LS",   "Pad RS",   "Pad LB",
                                        "Pad RB",    "Pad Up",    "Pad Down", "Pad Left", "Pad Right"};

// Indexed by SDL's axis number. SDL counts a stick's y downwards, so the sign -1 makes up
// positive. Only the triggers have a key name; for the sticks as_button is null.
constexpr struct {
    const char* name;
    double sign;
    const char* as_button;
} kSticks[SDL_CONTROLLER_AXIS_MAX] = {{"Left X", 1},
                                      {"Left Y", -1},
                                      {"Right X", 1},
                                      {"Right Y", -1},
                                      {"Left Trigger", 1, "Pad LT"},
                                      {"Right Trigger", 1, "Pad RT"}};

constexpr double kTriggerPressedBeyond = 0.3;

class Devices : public Service {
public:
    Devices() {
        // Otherwise SDL would also report touches as mouse events, and one finger would arrive
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
        // Stops at the first accelerometer that opens.
        for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
        SDL_StopTextInput();
    }
    ~Devices() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR); }

    void Run(Phase phase) override {
        if (phase != Phase::kPollDevices) return;
        FollowTheGame();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }

private:
    static void FollowTheGame() {
        const bool typing = The<Input>().IsTyping(), may_sleep = !The<Screen>().never_sleep;
        // SDL is called only when its state differs from what the game wants, not in every frame.
        if (typing != SDL_IsTextInputActive()) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
        if (may_sleep != SDL_IsScreenSaverEnabled()) (may_sleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return RequestQuit();
            case SDL_KEYDOWN:
            case SDL_KEYUP: return OnKey(event.key);
            case SDL_TEXTINPUT: return Post(input_event::Text{event.text.text});
            case SDL_MOUSEMOTION: return OnMouse(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Remembered because motion events go through OnMouse too, which has to tell
                // whether the left button is down. Other buttons leave it alone.
                if (event.button.button == SDL_BUTTON_LEFT) mouse_down_ = event.button.state == SDL_PRESSED;
                return OnMouse(event.button.x, event.button.y);
            case SDL_MOUSEWHEEL: return Post(input_event::Wheel{event.wheel.preciseY});
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return OnFinger(event.tfinger);
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: return OnButton(event.cbutton);
            case SDL_CONTROLLERAXISMOTION: return OnStick(event.caxis);
            case SDL_CONTROLLERDEVICEREMOVED:
                // Removal closes the handle, then falls through to rebuild the list from the
                // controllers that remain.
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
                [[fallthrough]];
            case SDL_CONTROLLERDEVICEADDED: return OpenControllers();
            case SDL_SENSORUPDATE:
                // The sensor feels the hand that holds the device up; the tilt is where things would roll.
                return Post(input_event::Accelerometer{Vec2{event.sensor.data[0], event.sensor.data[1]} /
                                                       -SDL_STANDARD_GRAVITY});
            default: return;
        }
    }

    static void OnKey(const SDL_KeyboardEvent& key) {
        const bool down = key.state == SDL_PRESSED;
        const char* name = SDL_GetScancodeName(key.keysym.scancode);
        // Whatever repeats does so by its own clock. The system's repeats would queue up faster than slow frames take
        // them.
        if (key.repeat) return;
        if (down && key.keysym.scancode == SDL_SCANCODE_F11) return The<Window>().ToggleFullScreen();
        Post(input_event::Key{name, down});
    }

    void OnMouse(int x, int y) const {
        // SDL gives mouse positions in window units; density scales them, so at density 2 the
        // point (100, 50) becomes (200, 100).
        const Vec2 position = Vec2{x, y} * The<Screen>().density;
        Post(input_event::Pointer{position});
        // Sent on plain movement as well. With the button up, Input ignores it unless the mouse
        // has a touch listed.
        Post(input_event::Finger{Input::kMouseFinger, position, mouse_down_});
    }

    static void OnFinger(const SDL_TouchFingerEvent& finger) {
        // Trackpads report fingers too, but not as places on the screen.
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // The low 16 bits plus 1 keep every id above kMouseFinger: finger 0 becomes 1, and 65535
        // becomes 65536.
        const int id = Input::kMouseFinger + 1 + static_cast<std::uint16_t>(finger.fingerId);
        // SDL gives touch positions as shares of the window, from 0 to 1, unlike those of the
        // mouse.
        Post(input_event::Finger{id, Vec2{finger.x, finger.y} * Vec2{The<Screen>().size}, finger.type != SDL_FINGERUP});
    }

    static void OnButton(const SDL_ControllerButtonEvent& button) {
        // Buttons beyond the table are dropped.
        if (button.button < std::size(kButtonNames))
            Post(input_event::Key{kButtonNames[button.button], button.state == SDL_PRESSED});
    }

    static void OnStick(const SDL_ControllerAxisEvent& motion) {
        if (motion.axis >= std::size(kSticks)) return;
        const auto& stick = kSticks[motion.axis];
        // A trigger at 16384 gives about 0.5, which is beyond 0.3, so it also counts as a pressed
        // key.
        const double value = stick.sign * motion.value / SDL_JOYSTICK_AXIS_MAX;
        Post(input_event::Stick{stick.name, value});
        // Posted on every movement; Input drops a key event that repeats the present state.
        if (stick.as_button) Post(input_event::Key{stick.as_button, value > kTriggerPressedBeyond});
    }

    static void OpenControllers() {
        input_event::Controllers connected;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            // A controller that is already open is looked up rather than opened again, as each SDL
            // open needs its own close.
            SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (!controller) controller = SDL_GameControllerOpen(i);
            const char* name = controller ? SDL_GameControllerName(controller) : nullptr;
            if (controller) connected.names.emplace_back(name ? name : "Game controller");
        }
        Post(std::move(connected));
    }

    static void Post(InputEvent event) { The<Input>().Post(std::move(event)); }

    SDL_Sensor* accelerometer_ = nullptr;
    bool mouse_down_ = false;
};

}  // namespace

void ListenToDevices() { Provide<Devices>(); }

}  // namespace fw
