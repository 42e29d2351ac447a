/*
 * Shows queued messages one at a time on a single banner. PopupText only appends; OnLateFrame
 * takes the oldest once kInterval has passed, and ExecutePopup dresses the banner and restarts the
 * time from which both the queue and the animation are reckoned.
 */
#include "game/ui/popup.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/art.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/theme.h"

namespace fw {
namespace {

// Indexed by PopupColor, so the order must match the enum.
constexpr const char* kThemeColors[] = {"red", "green", "blue"};
constexpr double kComeTime = 0.25;  // seconds
constexpr double kGoTime = 0.4;
constexpr double kDrop = 28;  // units

Handle<AudioSource> AddSound(Object& object, const std::string& path) {
    return object.Add<AudioSource>(The<Art>().Find<AudioClip>(path));
}

}  // namespace

void Popup::PopupText(std::string text, PopupColor color) { popups_stack_.push_back({std::move(text), color}); }

// The message on show does not come back, but those still queued appear in their turn.
void Popup::HideWhenPaused() { banner_->Owner().SetActive(false); }

void Popup::OnCreate() {
    banner_ = Owner().Require<ui::Widget>("popup_banner");
    dot_ = Owner().Require<ui::Widget>("popup_dot");
    txt_popup_ = Owner().Require<ui::Label>("txt_popup");
    audio_red_ = AddSound(Owner(), "Sounds/popup_red");
    audio_green_ = AddSound(Owner(), "Sounds/popup_green");
}

void Popup::OnLateFrame() {
    if (!popups_stack_.empty() && SecondsSince(last_update_execute_) > kInterval) {
        // The message is passed by reference into the queue, so it is popped only after use.
        ExecutePopup(popups_stack_.front());
        popups_stack_.pop_front();
    }
    if (banner_->IsLive()) Animate();
}

void Popup::ExecutePopup(const Message& message) {
    txt_popup_->SetText(message.text);
    txt_popup_->color = dot_->color = ui::ThemeColor(kThemeColors[static_cast<int>(message.color)]);
    // Blue messages are silent.
    if (message.color == PopupColor::kRed) audio_red_->Play();
    if (message.color == PopupColor::kGreen) audio_green_->Play();
    banner_->Owner().SetActive(true);
    last_update_execute_ = Now();
}

// It drops in, stays, and has faded by the time the next message is due.
void Popup::Animate() {
    const double age = SecondsSince(last_update_execute_);
    const double come = SmoothStep(0, kComeTime, age);
    // The edges run backwards, so this factor is 1 until 2.6 seconds, about a half at 2.8 and 0 at
    // 3.
    banner_->alpha = come * SmoothStep(kInterval, kInterval - kGoTime, age);
    // Starts 28 units above its place; halfway in, at 0.125 seconds, 14 remain.
    banner_->Owner().SetLocalPosition(kUp * kDrop * (1 - come));
    if (age > kInterval) banner_->Owner().SetActive(false);
}

Popup& AddPopup(Object& parent) {
    Object& object = parent.AddChild("Popup");
    ui::LoadPanels(object, "popup.yaml", {});
    return object.Add<Popup>();
}

}  // namespace fw
