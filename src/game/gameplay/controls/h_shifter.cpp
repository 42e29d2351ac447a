#include "game/gameplay/controls/h_shifter.h"

#include "engine/core/log.h"
#include "engine/ui/drag_item.h"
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

void HShifter::OnFrame() {
    if (!main_->truck) return;
    int& gear = main_->Controls().gear_to_change;
    if (knob_->IsDragged() && !gate_->ScreenRect().Contains(knob_->ScreenCenter())) {
        knob_->StopDragging();
        gear = kGearNeutral;
    }
    // At rest it stands in the chosen gear, even when a key chose it.
    if (!knob_->IsDragged() && gear < std::ssize(slots_)) knob_->MoveToScreen(slots_[gear]->ScreenCenter());
}

void HShifter::Drop() {
    VehicleController& controls = main_->Controls();
    const bool declutched = controls.clutch > 0;
    controls.gear_to_change = declutched ? GearUnderKnob() : kGearNeutral;
    LogInfo("drag end");
    LogInfo("{}", declutched ? "Gear" + GearLabel(controls.gear_to_change) : "No clutch, return to N");
}

int HShifter::GearUnderKnob() const {
    for (int gear = 0; gear < std::ssize(slots_); ++gear)
        if (slots_[gear]->ScreenRect().Contains(knob_->ScreenCenter())) return gear;
    return kGearNeutral;
}

void HShifter::ReturnToN() {
    // Its object is not yet awake when it has never been shown.
    MainGameplay& main = main_ ? *main_ : *MainGameplay::Find();
    main.Controls().gear_to_change = kGearNeutral;
    main.truck->drivetrain->gear = kGearNeutral;
}

}  // namespace fw
