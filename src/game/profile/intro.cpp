/*
 * Prepares the stored settings when the title starts, then opens the main menu. Choices the player
 * made by hand are kept: the manual flags in Level and a stored language decide what is left
 * alone.
 */
#include "game/profile/intro.h"

#include "engine/core/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/localization.h"
#include "game/profile/level.h"

namespace fw {
namespace {

// A device with 3000 MB lands in class 1, one with 3500 MB already in class 2.
constexpr int kClass1MemoryMb = 2700;
constexpr int kClass2MemoryMb = 3500;

constexpr std::pair<std::string_view, std::string_view> kLanguageOfSystem[] = {
    {"it", "Italian"}, {"fr", "French"}, {"de", "German"}, {"es", "Spanish"}, {"pt", "Brazilian"}};

void FollowSystemLanguage() {
    // A system language outside the table changes nothing.
    for (const auto& [code, language] : kLanguageOfSystem)
        if (code == The<Device>().language) SetLanguage(language);
}

}  // namespace

void Intro::OnStart() {
    Screen& screen = The<Screen>();
    screen.never_sleep = true;
    AutoChooseQualitySettings();
    Level::SetDeviceResolutionX(screen.size.x);
    Level::SetDeviceResolutionY(screen.size.y);
    if (The<Store>().GetString("lang").empty()) FollowSystemLanguage();
    // Without a manual choice the unit goes back to km/h at every start.
    if (!Level::GetMetricsManual()) Level::SetSpeed(0);
}

void Intro::AutoChooseQualitySettings() const {
    // A manual device class also protects mirrors, shadows and resolution, which are set further
    // down.
    if (Level::GetDeviceRangeManual()) return;
    const int memory_mb = testing ? test_ram : The<Device>().memory_mb;
    const int device_class = memory_mb >= kClass2MemoryMb ? 2 : memory_mb >= kClass1MemoryMb ? 1 : 0;
    Level::SetDeviceRange(device_class);
    Level::SetRenderMirrors(true);
    Level::SetShadowsHigh(device_class == 2);
    if (!Level::GetResolutionManual()) Level::SetResolution(device_class);
}

void Intro::LoadMainMenu() {
    // The flag is raised by the first call, so a repeated one does not load the menu twice.
    if (!std::exchange(leaving_, true)) The<Scenes>().LoadInBackground("MainMenu");
}

}  // namespace fw
