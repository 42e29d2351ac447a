// A player who does everything wrong, on a profile in which nothing is right.
#include <climits>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/interface.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/profile/profile_keys.h"
#include "game/services/service_settings.h"
#include "game/vehicle/vehicle.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

constexpr double kSecondsBetweenChecks = 60;
constexpr int kMostTriesToGetOut = 400;
constexpr double kBelowTheWorld = -60;

constexpr const char* kSticks[] = {"Left X", "Left Y", "Right X", "Right Y", "Left Trigger", "Right Trigger"};
constexpr const char* kTexts[] = {
    "Zoë 🚚", "[ff0000]red[-]", "\xff\xc3", "%s{}", "", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr const char* kWaysOut[] = {"Escape", "Return", "Backspace"};

// Each command goes on where the last one's numbers ended.
Random& Dice(Player& player) {
    // The seed is read on the first call only, so changing the option later has no effect on these
    // numbers.
    static Random dice(player.Options().seed);
    return dice;
}

// Controls that have a handler and can be reached at this moment. The list is gathered anew for
// each use, because any tap or frame may change what is on the screen.
std::vector<ui::Widget*> ReachableControls() {
    ui::Interface& interface = The<ui::Interface>();
    std::vector<ui::Widget*> controls;
    for (ui::Widget* widget : interface.Widgets())
        if (!widget->handler_names.empty() && interface.CanReach(*widget)) controls.push_back(widget);
    return controls;
}

bool CanPress(std::string_view handler) {
    return std::ranges::any_of(ReachableControls(), [&](const ui::Widget* control) {
        return std::ranges::count(control->handler_names, handler) > 0;
    });
}

// At the main menu's first panel, or free to drive or walk.
bool IsAtEase() {
    const MainGameplay* main = MainGameplay::Find();
    // Without a MainGameplay there is no truck to look at, so a pressable BtnCareer has to stand
    // for the menu's first panel.
    if (!main) return CanPress("BtnCareer");
    if (!main->go || MainGameplay::paused || MainGameplay::anypanel_open || main->isSlowedDown) return false;
    if (The<Clock>().time_scale != 1 || The<Audio>().paused || !CanPress("BtnPause")) return false;
    // Written as a negated comparison so that a height of NaN throws as well. It throws instead of
    // returning false, which ends the search for a way out at once.
    if (!(main->truck->Owner().Position().y > kBelowTheWorld)) throw Error("the truck has left the world");
    return main->driver_mode || !main->truck->rigidbody->IsKinematic();
}

class Vandal {
public:
    Vandal(Player& player, bool online) : player_(player), dice_(Dice(player)), online_(online) {
        const Bindings& bindings = The<Input>().AllBindings();
        // A key bound to several actions goes in once for each, and so is picked more often.
        for (const auto& [name, keys] : bindings.buttons) keys_.insert(keys_.end(), keys.begin(), keys.end());
        for (const auto& [name, axis] : bindings.axes)
            for (const auto* side : {&axis.negative, &axis.positive})
                keys_.insert(keys_.end(), side->begin(), side->end());
        CutTheNetwork();
    }

    void Rampage(double seconds) {
        // Only the pauses count as time spent. They average about 0.06 * 3.5 + 0.94 * 0.16 = 0.36
        // s, which makes some 166 acts a minute. The last pause may run past the end.
        for (double spent = 0; spent < seconds;) {
            Act();
            // Mostly quicker than any animation, and now and then slow enough for the truck to get somewhere.
            const double pause = dice_.Chance(0.06) ? dice_.Real(1, 6) : dice_.Real(0.02, 0.3);
            Wait(pause);
            spent += pause;
        }
    }

    void FindWayOut() {
        // A key or finger still held from the rampage would go on acting during the search.
        LetGo();
        for (int tries = 0; !IsAtEase(); ++tries) {
            // The pauses average 0.85 s, so 400 tries give the game about 340 s before this counts
            // as a dead end.
            if (tries == kMostTriesToGetOut) throw Error("there is no way out of {}", Situation());
            // A coin toss between the keys that usually go back and any reachable control, so that
            // a panel which ignores the keys can still be left by its buttons.
            dice_.Chance(0.5) ? Press(dice_.Pick(kWaysOut)) : TapControl();
            Wait(dice_.Real(0.2, 1.5));
        }
    }

private:
    void Act() {
        constexpr int kFingers = 3;
        const Vec2 anywhere = Vec2{dice_.Unit(), dice_.Unit()} * Vec2{The<Screen>().size};
        // The limits below are cumulative, so an act's share is the gap to the limit before it: 40
        // for taps, 62 - 40 = 22 for whole key presses, 10 for lone key events, and so on.
        const int roll = dice_.Int(0, 100);
        if (roll < 40) return TapControl();
        if (roll < 62) return Press(dice_.Pick(keys_));
        // A lone event may release a key that was never down, or leave one held for a later act to
        // trip over.
        if (roll < 72) return Post(input_event::Key{dice_.Pick(keys_), dice_.Chance(0.4)});
        // Only the down event is posted, so W stays held until some later event releases it.
        if (roll < 77) return Post(input_event::Key{"W", true});
        if (roll < 89) return Post(input_event::Finger{dice_.Int(0, kFingers), anywhere, dice_.Chance(0.6)});
        if (roll < 92) return Post(input_event::Stick{dice_.Pick(kSticks), dice_.Real(-1, 1)});
        if (roll < 94) return Post(input_event::Wheel{dice_.Real(-5, 5)});
        if (roll < 97) return Post(input_event::Text{dice_.Pick(kTexts)});
        // The bool serves as the vector's length: three times in ten the list holds one "Pad",
        // otherwise it is empty and no controller is connected.
        if (roll < 98) return Post(input_event::Controllers{std::vector<std::string>(dice_.Chance(0.3), "Pad")});
        LetGo();
    }

    void TapControl() {
        // Kept apart from the few low numbers that Act gives its random fingers, so that a tap
        // never continues or lifts one of those touches.
        constexpr int kTappingFinger = 9;
        const std::vector<ui::Widget*> controls = ReachableControls();
        if (controls.empty()) return;
        const ui::Widget& control = *dice_.Pick(controls);
        // Logged before the events are posted, so that after a crash the log still names the
        // control.
        LogInfo("Tapping {}", control.Owner().Path());
        for (const bool down : {true, false}) Post(input_event::Finger{kTappingFinger, control.ScreenCenter(), down});
    }

    static void Press(const std::string& key) {
        LogInfo("Pressing {}", key);
        // The first release is for a key that an earlier act left down: without it, the down event
        // would not be a new press.
        for (const bool down : {false, true, false}) Post(input_event::Key{key, down});
    }

    void LetGo() const {
        for (const std::string& key : keys_) Post(input_event::Key{key, false});
        for (const char* stick : kSticks) Post(input_event::Stick{stick, 0});
        for (const Touch& touch : The<Input>().Touches()) Post(input_event::Finger{touch.id, touch.position, false});
    }

    // Lets the game run for that long. If it asks to quit meanwhile, as it may after a tap on its
    // own quit button, it is launched again and the rest of the wait is dropped.
    void Wait(double seconds) {
        if (!player_.WaitUntil(IsQuitRequested, seconds)) return;
        player_.Launch().ShowTitle();
        // The settings are changed again because Launch has built a new App.
        CutTheNetwork();
        player_.RunFrame();
    }

    // Nobody listens there, so that the same seed plays the same way.
    void CutTheNetwork() const {
        if (online_) return;
        The<ServiceSettings>().Set("rooms.server", "127.0.0.1:9");
        The<ServiceSettings>().Set("cloud.server", "http://127.0.0.1:9");
    }

    static std::string Situation() {
        std::string controls;
        // Taking the front is sound because ReachableControls leaves out widgets without handlers.
        for (const ui::Widget* control : ReachableControls()) controls += ' ' + control->handler_names.front();
        return fmt::format("\"{}\", with the controls:{}", The<Scenes>().Target().Name(), controls);
    }

    static void Post(InputEvent event) { The<Input>().Post(std::move(event)); }

    Player& player_;
    Random& dice_;
    bool online_;
    std::vector<std::string> keys_;
};

// Of the type that the game reads the key as: any other would only read as the default.
StoredValue WildValue(std::string_view key, Random& dice) {
    // The 1 stands twice to be drawn twice as often as any other value.
    constexpr int kInts[] = {INT_MIN, INT_MAX, -2, -1, 0, 1, 1, 3, 21, 40, 1000};
    constexpr float kFloats[] = {-3e38F, 3e38F, -1e6F, -1, 0, 1e-30F, 0.5F, 25, 1e6F};
    constexpr std::string_view kInRealKeys[] = {"_pos_", "_rot_", "color",  "distance", "fuel",
                                                "oil",   "zoom",  "volume", "gametime", "sensitivity"};
    constexpr std::string_view kInTextKeys[] = {"map", "name", "vehiclecompany", "ang"};
    const auto is_in_key = [&](std::string_view part) { return key.find(part) != key.npos; };
    // Keys are matched by any part of their name, and the real parts go first: one containing both
    // "zoom" and "map" would get a float.
    if (std::ranges::any_of(kInRealKeys, is_in_key)) return dice.Pick(kFloats);
    if (std::ranges::any_of(kInTextKeys, is_in_key)) return dice.Pick(kTexts);
    return dice.Pick(kInts);
}

const Command kAbuse("abuse", [](Player& player, Words& words) {
    const double seconds = words.TakeNumber();
    Vandal vandal(player, words.TakeIf("online"));
    for (double spent = 0; spent < seconds; spent += kSecondsBetweenChecks) {
        // The last stretch is cut to what is left: 150 s are played as 60, 60 and 30. A way out is
        // sought after each, so a dead end shows up soon after the acts that led to it.
        vandal.Rampage(std::min(kSecondsBetweenChecks, seconds - spent));
        vandal.FindWayOut();
    }
});

const Command kScramble("scramble", [](Player& player, Words&) {
    player.WithStore([&](Store& store) {
        for (const std::string_view key : ProfileKeys()) {
            store.Set(key, WildValue(key, Dice(player)));
            // Each key is also written with every truck's index behind it, such as key0 and key1.
            // The type is still chosen by the bare key, and each copy draws a value of its own.
            for (int index = 0; index < Level::total_trucks; ++index)
                store.Set(fmt::format("{}{}", key, index), WildValue(key, Dice(player)));
        }
    });
});

}  // namespace
}  // namespace fw::playtest
