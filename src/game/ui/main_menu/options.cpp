/*
 * Reads the stored settings into the screen's labels, rows and sliders, and writes the player's
 * changes back. A handler for a choice or switch stores the new value first and then redraws from
 * the store, so the screen shows what was stored and not what was pressed. Cycle steps through
 * settings with several values, and kSwitches describes the on/off ones. OnStart fills everything
 * in before started_ lets the slider handlers write.
 */
#include "game/ui/main_menu/options.h"

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/slider.h"
#include "game/profile/level.h"
#include "game/resolution.h"

namespace fw {
namespace {

// The slider runs from 0 while the stored sensitivity starts here: a slider at 0.3 stores 0.8, and
// ShowSliders subtracts the 0.5 again.
constexpr double kLeastSensitivity = 0.5;

// A setting whose values count up from `first`, and go round.
struct Cycle {
    int first;
    std::span<const char* const> names;

    bool Has(int value) const { return value >= first && value < first + std::ssize(names); }
    // Valid only for a value that passes Has; the index is not checked here.
    const char* NameOf(int value) const { return names[value - first]; }
    int Step(int value, bool right) const {
        const int count = std::ssize(names);
        // A step to the left adds count - 1, since % of a negative number would stay negative. For
        // kGraphics, with five names from -1, left from -1 gives (0 + 4) % 5 = 4 and so 3, and
        // right from 3 gives 0 and so -1. An unknown value comes back unchanged.
        return Has(value) ? first + (value - first + (right ? 1 : count - 1)) % count : value;
    }
};

constexpr const char* kSteeringRows[] = {"steering_tilt", "steering_buttons", "steering_wheel", "steering_real"};
constexpr const char* kGraphicsTexts[] = {"VeryLow", "Low", "Medium", "High", "Ultra"};
constexpr const char* kResolutionTexts[] = {"Low", "Medium", "High"};
constexpr const char* kTabPages[Options::kTabCount] = {"tab_driving", "tab_graphics", "tab_general"};
constexpr Cycle kSteering{0, kSteeringRows};
// The stored levels run from -1, "VeryLow", to 3, "Ultra"; inserting a name before the end would
// shift the meaning of stored values.
constexpr Cycle kGraphics{-1, kGraphicsTexts};
constexpr Cycle kResolution{0, kResolutionTexts};
constexpr Cycle kTabs{0, kTabPages};

// By Options::Switch. Read as numbers, since a value that is neither 0 nor 1 must stay.
constexpr struct {
    // Part of the names of the two looks, as in "btn_mirrors_on"; `key` is the name in the store.
    const char* name;
    const char* key;
    bool (*get)();

    // The getter supplies the value only while nothing is stored under the key.
    int Stored() const { return The<Store>().GetInt(key, get()); }
} kSwitches[] = {{"pedals", "sliderpedals", Level::GetSliderPedals},
                 {"mirrors", "rendermirrors", Level::GetRenderMirrors},
                 {"shadows", "shadowshigh", Level::GetShadowsHigh},
                 {"antialiasing", "antialiasing", Level::GetAntialiasing},
                 {"unlockfps", "unlockfps", Level::GetUnlockFramerate}};

bool IsFlag(int value) { return value == 0 || value == 1; }

}  // namespace

void Options::OnStart() {
    ShowChoices();
    SetResolution();
    for (const Switch which : {kPedals, kMirrors, kShadows, kAntialiasing, kUnlockFramerate}) ShowSwitch(which);
    ShowSliders();
    ShowLanguage();
    SetShown("drawDistance_Container", Level::debug);
    SetShown("unlockFramerate_Container", Level::debug);
    ShowTab(curr_tab_);
    // Must come last: set before ShowSliders, it would let the filling of the sliders pass for
    // changes by the player.
    started_ = true;
}

void Options::ChangeMetrics() {
    // 0 stands for km/h and other values for mph, as ShowChoices reads them; a press turns a
    // non-zero value into 0.
    Level::SetSpeed(Level::GetSpeed() == 0);
    Level::SetMetricsManual(true);
    ShowChoices();
}

void Options::ChangeGear() {
    // 0 is the automatic gearbox, and other values show as manual.
    Level::SetGear(Level::GetGear() == 0);
    ShowChoices();
}

void Options::ChangeSteering(bool right) {
    Level::SetDrivingMode(kSteering.Step(Level::GetDrivingMode(), right));
    ShowChoices();
}

void Options::ChangeGraphics(bool right) {
    Level::SetDeviceRange(kGraphics.Step(Level::GetDeviceRange(), right));
    Level::SetDeviceRangeManual(true);
    ShowChoices();
}

void Options::ChangeResolution(bool right) {
    Level::SetResolutionManual(true);
    // Stored before SetResolution() is called below, which takes no argument and so cannot be told
    // the new value.
    Level::SetResolution(kResolution.Step(Level::GetResolution(), right));
    ShowChoices();
    SetResolution();
}

void Options::Toggle(Switch which) {
    const int stored = kSwitches[which].Stored();
    // 1 - stored swaps 0 and 1, but would turn a 2 into -1, hence the check.
    if (IsFlag(stored)) The<Store>().SetInt(kSwitches[which].key, 1 - stored);
    ShowSwitch(which);
}

void Options::ChangeVolume() {
    if (!started_) return;
    Level::SetVolume(SliderValue("volume_slider"));
    // Takes the value back from Level, so that what is heard matches what was stored.
    The<Audio>().volume = Level::GetVolume();
}

void Options::ChangeSensitivity() {
    if (started_) Level::SetSensitivity(SliderValue("sensitivity_slider") + kLeastSensitivity);
}

void Options::ChangeDrawDistance() {
    if (started_) Level::SetDrawDistance(SliderValue("drawDistance_slider"));
}

void Options::ChangeLanguage(std::string_view language) {
    // Comes before ShowLanguage, which marks the language that is current at that time.
    SetLanguage(language);
    The<Store>().SetString("lang", language);
    ShowLanguage();
}

// Goes round at the ends: right from tab 2 leads to tab 0.
void Options::ChangeTab(bool right) { ShowTab(kTabs.Step(curr_tab_, right)); }

void Options::ShowTab(int tab) {
    curr_tab_ = tab;
    for (int each = 0; each < kTabCount; ++each) {
        SetShown(kTabPages[each], each == tab);
        SetShown(fmt::format("tab_mark_{}", each), each == tab);
    }
}

void Options::ShowChoices() {
    // An out-of-range mode leaves the rows as they are; otherwise exactly one of them is shown.
    if (const int mode = Level::GetDrivingMode(); kSteering.Has(mode))
        for (const char* row : kSteeringRows) SetShown(row, row == kSteering.NameOf(mode));
    ShowText("metrics", Level::GetSpeed() != 0 ? "UnitMph" : "UnitKmh");
    ShowText("transmission", Level::GetGear() != 0 ? "GearboxManual" : "GearboxAuto");
    if (kGraphics.Has(Level::GetDeviceRange())) ShowText("graphics", kGraphics.NameOf(Level::GetDeviceRange()));
    if (kResolution.Has(Level::GetResolution())) ShowText("resolution", kResolution.NameOf(Level::GetResolution()));
}

// Each look is named for what a press on it does.
void Options::ShowSwitch(Switch which) {
    const int stored = kSwitches[which].Stored();
    if (!IsFlag(stored)) return;
    // With a stored 0 the "on" look is visible, and with a 1 the "off" look.
    SetShown(fmt::format("btn_{}_on", kSwitches[which].name), stored == 0);
    SetShown(fmt::format("btn_{}_off", kSwitches[which].name), stored == 1);
}

void Options::ShowSliders() {
    Owner().Require<ui::Slider>("sensitivity_slider").SetValue(Level::GetSensitivity() - kLeastSensitivity);
    Owner().Require<ui::Slider>("volume_slider").SetValue(Level::GetVolume());
    Owner().Require<ui::Slider>("drawDistance_slider").SetValue(Level::GetDrawDistance());
}

void Options::ShowLanguage() {
    for (const std::string_view language : kLanguages)
        SetShown(fmt::format("language_mark_{}", language), language == CurrentLanguage());
}

void Options::ShowText(std::string_view label, std::string key) {
    // Takes a localization key, not finished text, so names such as "UnitMph" need an entry in the
    // translations.
    Owner().Require<ui::Label>(label).SetKey(std::move(key));
}

void Options::SetShown(std::string_view object, bool shown) { Owner().Require(object).SetActive(shown); }

double Options::SliderValue(std::string_view slider) const { return Owner().Require<ui::Slider>(slider).Value(); }

}  // namespace fw
