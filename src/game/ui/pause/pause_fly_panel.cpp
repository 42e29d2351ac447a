#include "game/ui/pause/pause_fly_panel.h"

#include "engine/core/clock.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kSlideTime = 0.25;    // real seconds
constexpr double kSlideDistance = 70;  // units

}  // namespace

void PauseFlyPanel::Show(bool animated) {
    Owner().SetActive(true);
    Start(Motion::kIn);
    if (!animated) SlideTo(1);
    is_active = true;
    FindKeyNavigation();
}

void PauseFlyPanel::Hide(bool animated) {
    if (animated) {
        if (motion_ != Motion::kOut) Start(Motion::kOut);
        return;
    }
    Owner().SetActive(false);
    is_active = false;
}

void PauseFlyPanel::OnFrame() {
    if (progress_ < 1) SlideTo(progress_ + RealDeltaTime() / kSlideTime);
}

void PauseFlyPanel::Start(Motion motion) {
    if (!sheet_) sheet_ = Owner().Require<ui::Widget>();
    motion_ = motion;
    sheet_->interactive = motion == Motion::kIn;
    SlideTo(0);
}

void PauseFlyPanel::SlideTo(double progress) {
    progress_ = Clamp01(progress);
    const double eased = 1 - std::pow(1 - progress_, 3);
    const bool coming = motion_ == Motion::kIn;
    sheet_->alpha = coming ? eased : 1 - eased;
    Owner().SetLocalPosition(kRight * kSlideDistance * (coming ? 1 - eased : -eased));
}

void PauseFlyPanel::FindKeyNavigation() {
    if (Level::GetControllerConnected()) ui::FocusFirst(&Owner());
}

}  // namespace fw
