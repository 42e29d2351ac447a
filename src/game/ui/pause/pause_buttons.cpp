/*
 * Ties the handler names used by the pause panels to calls on the menu and its parts.
 * Pause_Buttons() starts from the general panel bindings and adds three groups: moving between
 * panels, services and rewards, and the garage. The handlers hold little logic; they pass the
 * click on to PauseMenu, MainGameplay, Garage, TuningShop, Rewards or the service wrappers. Most
 * of them keep a reference to the menu, so it has to outlive the bindings.
 */
#include "game/ui/pause/pause_buttons.h"

#include "game/gameplay/main_gameplay.h"
#include "game/services/achievements_wrapper.h"
#include "game/services/cloud_save.h"
#include "game/services/plugins_wrapper.h"
#include "game/ui/panel_bindings.h"
#include "game/ui/pause/garage.h"
#include "game/ui/pause/pause_menu.h"
#include "game/ui/pause/rewards.h"
#include "game/ui/pause/tuning_shop.h"
#include "game/ui/save_notice.h"

namespace fw {
namespace {

// Buttons that do nothing but open a panel. The names are matched as text, so a change here needs
// the same change in the panel data.
constexpr std::pair<const char*, PausePanelId> kPanelButtons[] = {
    {"PauseBtnVehicles", PausePanelId::kChangeTruck},
    {"PauseBtnDealer", PausePanelId::kTruckDealer},
    {"PauseBtnDailyReward", PausePanelId::kDailyReward},
    {"PauseBtnStats", PausePanelId::kProgress},
    {"PauseBtnMap", PausePanelId::kMap},
    {"PauseBtnMaanagement", PausePanelId::kManagement},
    {"PauseBtnRescue", PausePanelId::kRescue},
    {"PauseBtnCancelJob", PausePanelId::kCancelJob},
    {"PauseBtnViewGifts", PausePanelId::kGifts},
    {"PauseBtnInvitePanel", PausePanelId::kInvite},
    {"PauseBtnUpgradeVisual", PausePanelId::kUpgradeVisual},
    {"PauseBtnUpgradePaint", PausePanelId::kUpgradePaint},
    {"PauseBtnUpgradePower", PausePanelId::kUpgradePerformance},
};

void BindMenu(ui::Bindings& bindings, PauseMenu& menu) {
    // The loop variable must stay a reference: it points into the static table, which is still
    // there at the click, while a copy would be gone after each turn.
    for (const auto& button : kPanelButtons) bindings.On(button.first, [&] { menu.SetPanel(button.second); });
    bindings.On("PauseBtnBack", [&] { menu.Back(); });
    // Resumes from whichever panel is open, while Back() does so only from the main one.
    bindings.On("PauseBtnResume", [&] { menu.main->Pause(false); });
    // Not in the table above, because ViewTruck() first checks whether the view is open already.
    bindings.On("PauseBtnViewTruck", [&] { menu.ViewTruck(true); });
    bindings.On("PauseBtnPhotoMode", [&] { menu.main->PhotoMode(true); });
    // The way to the main menu is handed over as a callback, so that SaveNotice decides when it is
    // taken.
    bindings.On("PauseBtnMainMenu", [&] { The<SaveNotice>().AskBeforeLeaving([&] { menu.main->MainMenu(); }); });
}

void BindServices(ui::Bindings& bindings, PauseMenu& menu) {
    bindings.On("PauseBtnRescueCurrVeh", [&] { menu.Rescue(); });
    // The job is cancelled first, since SetPanel() refreshes the stats and should find it gone.
    bindings.On("PauseBtnCancelJobOk", [&] {
        menu.main->CancelJob();
        menu.SetPanel(PausePanelId::kMain);
    });
    bindings.On("PauseBtnWatchDailyReward", [&] { menu.rewards->WatchDailyReward(); });
    // The four social buttons share one path and differ only in the gift they name.
    bindings.On("PauseBtnFBLike", [&] { menu.rewards->CollectGift(Gift::kLike); });
    bindings.On("PauseBtnInstaLike", [&] { menu.rewards->CollectGift(Gift::kFollow); });
    bindings.On("PauseBtnYoutubeSubscribe", [&] { menu.rewards->CollectGift(Gift::kSubscribe); });
    bindings.On("PauseBtnGoogleLike", [&] { menu.rewards->CollectGift(Gift::kSecondSocial); });
    bindings.On("PauseBtnSaveCloud", [&] { menu.cloud_save->SaveToCloud(); });
    bindings.On("PauseBtnLoadCloud", [&] { menu.cloud_save->LoadFromCloud(); });
    bindings.On("PauseBtnAchievements", [&] { menu.ShowAchievements(); });
    // Submits before showing, so the request to send the scores is made first.
    bindings.On("PauseBtnSubmitScores", [&] {
        menu.main->ach_wrapper->SubmitScores();
        menu.ShowScores();
    });
    // Two calls of the same name: the wrapper's own, and the menu's, which goes on to PauseStats.
    bindings.On("PauseBtnViewScores", [&] {
        AchievementsWrapper::ShowScores();
        menu.ShowScores();
    });
    // These four use static calls and need nothing from the menu, so they capture nothing.
    bindings.On("PauseBtnLoginFB", [] { PluginsWrapper::LoginFB(false); });
    bindings.On("PauseBtnShareFB", [] { PluginsWrapper::ShareFB(); });
    bindings.On("PauseBtnLoginRegister", [] { PluginsWrapper::LoginRegister(); });
    bindings.On("PauseBtnInviteFriend", [] { PluginsWrapper::InviteFBFriend(); });
}

void BindGarage(ui::Bindings& bindings, PauseMenu& menu) {
    bindings.On("PauseBtnNextVeh", [&] { menu.garage->ChangeTruck(true); });
    bindings.On("PauseBtnPrevVeh", [&] { menu.garage->ChangeTruck(false); });
    // No panel is named here, because SelectTruck() leaves through Back() itself.
    bindings.On("PauseBtnSelectVeh", [&] { menu.garage->SelectTruck(); });
    bindings.On("PauseBtnSell", [&] { menu.garage->ShowSellOffer(true); });
    bindings.On("PauseBtnCloseSell", [&] { menu.garage->ShowSellOffer(false); });
    bindings.On("PauseBtnSellOk", [&] { menu.garage->SellVehicle(); });
    bindings.On("PauseBtnNextVehDealer", [&] { menu.garage->ChangeTruckDealer(true); });
    bindings.On("PauseBtnPrevVehDealer", [&] { menu.garage->ChangeTruckDealer(false); });
    // Both purchases concern the truck on show; Purchase() checks whether the player can pay.
    bindings.On("PauseBtnPurchaseVeh", [&] { menu.garage->Purchase(Currency::kMoney); });
    bindings.On("PauseBtnPurchaseVehCoins", [&] { menu.garage->Purchase(Currency::kGold); });
    bindings.On("PauseBtnOneAxle", [&] { menu.garage->ChangeAxles(0); });
    bindings.On("PauseBtnTwoAxles", [&] { menu.garage->ChangeAxles(1); });
    // The number is an index into the model's axle variants, so three rear axles pass 2.
    bindings.On("PauseBtnThreeAxles", [&] { menu.garage->ChangeAxles(2); });
    bindings.On("PauseBtnTuningNext", [&] { menu.shop->ChangeTuningList(true); });
    bindings.On("PauseBtnTuningPrev", [&] { menu.shop->ChangeTuningList(false); });
}

}  // namespace

ui::Bindings Pause_Buttons(PauseMenu& menu) {
    // The general bindings come first and the pause menu's own are added to that copy, which is
    // then returned.
    ui::Bindings bindings = PanelBindings();
    BindMenu(bindings, menu);
    BindServices(bindings, menu);
    BindGarage(bindings, menu);
    return bindings;
}

}  // namespace fw
