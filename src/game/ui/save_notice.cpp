#include "game/ui/save_notice.h"

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/store/profile_keeper.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/panel_file.h"
#include "game/ui/panel_bindings.h"

namespace fw {
namespace {

constexpr const char* kFile = "save_notice.yaml";
constexpr double kTryingSeconds = 2;                 // how long "try again" waits for the disk
constexpr auto kQuitWait = std::chrono::seconds(1);  // for the writes of the last frame

SaveTrouble TroubleNow() {
    const Store* store = FindService<Store>();
    return store ? store->Trouble() : SaveTrouble::kNone;
}

// The menu and the game have their own screens; the title and the loader pass too soon to be read.
bool IsAScreenToStay() { return The<Scenes>().IsLoaded("MainMenu") || The<Scenes>().IsLoaded("Gameplay"); }

}  // namespace

void SaveNotice::AskBeforeLeaving(std::function<void()> leave) {
    if (TroubleNow() != SaveTrouble::kNotSaved) return leave();
    ShowDialog("save_before_leaving", std::move(leave));
}

bool SaveNotice::MayQuit() {
    Store* store = FindService<Store>();
    if (quit_anyway_ || !store || store->Trouble() == SaveTrouble::kNotStored) return true;
    if (store->WaitUntilWritten(kQuitWait)) return true;
    if (store->Trouble() != SaveTrouble::kNotSaved) return true;  // slow, not refused: the close waits for it
    CancelQuit();
    if (!dialog_ || dialog_->name != "save_before_quitting")
        ShowDialog("save_before_quitting", [this] {
            quit_anyway_ = true;
            RequestQuit();
        });
    return false;
}

void SaveNotice::Run(Phase phase) {
    if (phase != Phase::kCallbacks) return;
    const SaveTrouble trouble = TroubleNow();
    ShowBanner(trouble == SaveTrouble::kNone ? "" : trouble == SaveTrouble::kNotSaved ? "NotSaved" : "NotStored");
    if (!dialog_) go_on_ = {};
    if (trying_since_ >= 0 && trouble == SaveTrouble::kNone) {
        const std::function<void()> go_on = std::exchange(go_on_, {});
        CloseDialog();
        if (go_on) go_on();
    } else if (trying_since_ >= 0 && RealTime() - trying_since_ > kTryingSeconds) {
        trying_since_ = -1;  // the question stays, and the player may try once more
    }
    if (!start_told_ && IsAScreenToStay()) TellOfTheStart();
    // After what the start found of the profile, which matters more.
    if (start_told_ && !dialog_ && !unread_settings_.empty()) TellOfUnreadSettings();
}

// Made at the first trouble in a scene, and then hidden while all is well.
void SaveNotice::ShowBanner(const std::string& text_key) {
    if (!banner_ && text_key.empty()) return;
    if (!banner_) {
        Object& banner = NewObject("SaveNotice");
        Assemble([&] { ui::AddFromTemplate(banner, kFile, "save_banner", PanelBindings()); });
        banner_ = banner;
        banner_text_ = "-";  // no text yet
    }
    if (banner_text_ == text_key) return;
    banner_text_ = text_key;
    if (!text_key.empty()) banner_->Require<ui::Label>("save_banner_text").SetText(Localize(text_key));
    banner_->SetActive(!text_key.empty());
}

void SaveNotice::ShowDialog(const std::string& name, std::function<void()> go_on) {
    CloseDialog();
    ui::Bindings bindings = PanelBindings();
    bindings.On("SaveNoticeOk", [this] { CloseDialog(); });
    bindings.On("SaveNoticeTryAgain", [this] {
        trying_since_ = RealTime();
        The<Store>().TryAgain();
    });
    bindings.On("SaveNoticeGoOn", [this] {
        const std::function<void()> go_on = std::exchange(go_on_, {});
        CloseDialog();
        if (go_on) go_on();
    });
    Object& dialog = NewObject(name);
    Assemble([&] { ui::AddFromTemplate(dialog, kFile, name, bindings).name = name; });
    dialog_ = dialog;
    go_on_ = std::move(go_on);
}

void SaveNotice::CloseDialog() {
    Destroy(std::exchange(dialog_, nullptr));
    trying_since_ = -1;
}

void SaveNotice::TellOfTheStart() {
    start_told_ = true;
    const Store* store = FindService<Store>();
    if (!store) return;
    if (store->Found() == ProfileFound::kFromGoodCopy) ShowDialog("profile_from_good_copy");
    if (store->Found() == ProfileFound::kBothDamaged) ShowDialog("profile_set_aside");
}

void SaveNotice::TellOfUnreadSettings() {
    ShowDialog("settings_unread");
    dialog_->Require<ui::Label>("settings_unread_where").SetText(std::exchange(unread_settings_, ""));
}

}  // namespace fw
