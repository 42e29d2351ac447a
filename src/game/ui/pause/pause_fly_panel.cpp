#include "game/ui/pause/pause_fly_panel.h"

#include "engine/scene/animator.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kSlideTime = 0.25;    // real seconds
constexpr double kSlideDistance = 70;  // units
constexpr double kCrossFade = 0.1;     // of the length of the state

enum class Motion { kStill, kIn, kOut };

AnimationState Slide(std::string name, Motion motion, Object& panel, ui::Widget& sheet) {
    AnimationState state{.name = std::move(name), .duration = motion == Motion::kStill ? 0.01 : kSlideTime};
    state.drive = [motion, &panel, &sheet](double time) {
        const double eased = motion == Motion::kStill ? 1 : 1 - std::pow(1 - Clamp01(time / kSlideTime), 3);
        const bool coming = motion != Motion::kOut;
        // What is on its way out must not be pressed a second time.
        sheet.interactive = coming;
        sheet.alpha = coming ? eased : 1 - eased;
        panel.SetLocalPosition(kRight * kSlideDistance * (coming ? 1 - eased : -eased));
    };
    return state;
}

}  // namespace

void AddPausePanelAnimations(Object& panel) {
    auto& sheet = panel.Require<ui::Widget>();
    auto& animator = panel.Add<Animator>();
    animator.on_real_time = true;
    const PauseFlyPanel* names = panel.Get<PauseFlyPanel>();
    animator.AddState(Slide("panel_shown", Motion::kStill, panel, sheet));
    animator.AddState(Slide(names ? names->anim_show : "panel_slide_from_right", Motion::kIn, panel, sheet));
    animator.AddState(Slide(names ? names->anim_hide : "panel_slide_to_left", Motion::kOut, panel, sheet));
}

void PauseFlyPanel::Show(bool animated) {
    if (!anim) anim = Owner().Get<Animator>();
    if (anim) {
        anim->Owner().SetActive(true);
        // Shown at once, it is in view at once, whatever its last state left it.
        animated ? anim->CrossFade(anim_show, kCrossFade * anim->Length(anim_show)) : anim->Restart();
    } else {
        Owner().SetActive(true);
    }
    is_active = true;
    FindKeyNavigation();
}

void PauseFlyPanel::Hide(bool animated) {
    if (!anim) anim = Owner().Get<Animator>();
    if (animated) {
        // Once on its way out, it is not brought back into view to leave again.
        if (anim && anim->Has(anim_hide) && !anim->IsIn(anim_hide))
            anim->CrossFade(anim_hide, kCrossFade * anim->Length(anim_hide));
        return;
    }
    (anim ? anim->Owner() : Owner()).SetActive(false);
    is_active = false;
}

// Only among this panel's own controls: the others may still be on their way out.
void PauseFlyPanel::FindKeyNavigation() {
    if (Level::GetControllerConnected()) ui::FocusFirst(&Owner());
}

}  // namespace fw
