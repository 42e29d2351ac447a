#include "game/gameplay/controls/h_shifter.h"

#include "engine/core/log.h"
#include "engine/ui/drag_item.h"
#include "game/gameplay/controls/driving_controls.h"
#include "game/gameplay/hud/gauges.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr const char* kSlotNames[] = {"gear_r", "gear_n", "gear_1", "gear_2", "gear_3", "gear_4", "gear_5", "gear_6"};

}  // namespace

void HShifter::OnCreate() {
    main_ = MainGameplay::Find();
    knob_ = Owner().Require<ui::DragItem>();
    gate_ = Owner().Parent()->Require<ui::Widget>();
    for (std::size_t gear = 0; gear < slots_.size(); ++gear)
        slots_[gear] = gate_->Owner().Require<ui::Widget>(kSlotNames[gear]);
    knob_->on_drop.Connect([this] { Drop(); });
}

// The knob stands in the gear that the gearbox is in, whatever was asked of it: a gear is only changed with the
// clutch down, except into neutral, which takes the gear out at once.
void HShifter::OnFrame() {
    if (!main_->truck) return;
    VehicleController& controls = main_->Controls();
    const Drivetrain& drivetrain = *main_->truck->drivetrain;
    if (knob_->IsDragged() && !gate_->ScreenRect().Contains(knob_->ScreenCenter())) {
        knob_->StopDragging();
        ReturnToN();
    }
    if (knob_->IsDragged()) return;
    // A lever let go with the clutch up, before its gear went in, springs back. Only in real mode is the lever the
    // gear: elsewhere the request is the automatic's or the buttons'.
    const bool is_lever = StoredDrivingMode() == DrivingMode::RealMode;
    if (is_lever && controls.clutch <= 0 && !drivetrain.changingGear) controls.gear_to_change = drivetrain.gear;
    if (drivetrain.gear >= 0 && drivetrain.gear < std::ssize(slots_))
        knob_->MoveToScreen(slots_[drivetrain.gear]->ScreenCenter());
}

void HShifter::Drop() {
    LogInfo("drag end");
    if (main_->Controls().clutch <= 0) {
        LogInfo("No clutch, return to N");
        return ReturnToN();
    }
    const int gear = GearUnderKnob();
    main_->Controls().gear_to_change = gear;
    LogInfo("{}", "Gear" + GearLabel(gear));
}

int HShifter::GearUnderKnob() const {
    constexpr int kOrder[] = {2, 3, 4, 5, 6, 7, kGearReverse};  // first to sixth, then reverse
    for (const int gear : kOrder)
        if (gear < std::ssize(slots_) && slots_[gear]->ScreenRect().Contains(knob_->ScreenCenter())) return gear;
    return kGearNeutral;
}

void HShifter::ReturnToN() {
    // Its object is not yet awake when it has never been shown.
    MainGameplay& main = main_ ? *main_ : *MainGameplay::Find();
    main.Controls().gear_to_change = kGearNeutral;
    main.truck->drivetrain->gear = kGearNeutral;
}

}  // namespace fw
