// The switches of the cab that the HUD keeps track of.
#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {

// Works as a toggle: asking for the side that already blinks puts the signals off, and asking for
// the other side switches straight over. Any direction but kSignalLeft is checked against the
// right side.
void MainGameplay::TurnSignals(int dir) {
    const bool is_on = dir == kSignalLeft ? truck->leftBlinkers : truck->rightBlinkers;
    truck->TurnSignals(is_on ? kSignalOff : dir);
}

void MainGameplay::HeadlightsPhase() {
    int& phase = state_->headlights_phase;
    phase = (phase + 1) % (kHighBeam + 1);
    truck->Headlights(phase);
    state_->controls.ShowHeadlights(phase);
}

void MainGameplay::AutoGearSwitch(AutoGear gear) {
    // Remembers what was asked for, not what the gearbox did; WatchGearbox repeats the request
    // from it.
    state_->gear_reverse = gear == AutoGear::kReverse;
    // Maps the lever to the slider's range: reverse (-1) gives 0, neutral (0) gives 0.5 and
    // forward (1) gives 1.
    state_->controls.slider_gear->SetValue(InverseLerp(-1, 1, static_cast<int>(gear)));
    switch (gear) {
        case AutoGear::kReverse: Controls().GearReverse(); break;
        case AutoGear::kNeutral: Controls().GearN(); break;
        case AutoGear::kForward: Controls().GearForward(); break;
    }
}

// With the clutch left to the player, a gear put in for them would set the truck rolling.
void MainGameplay::GetReadyToDriveOff() {
    if (StoredDrivingMode() != DrivingMode::RealMode) AutoGearSwitch(AutoGear::kForward);
}

void MainGameplay::ToggleReverse() {
    const bool by_lever = state_->transmission_mode == Transmission::kAutomatic;
    // An automatic goes by the request, since its gearbox may not have followed yet; the others go
    // by the gear that is really in.
    const bool in_reverse = by_lever ? state_->gear_reverse : truck->drivetrain->gear == kGearReverse;
    AutoGearSwitch(in_reverse ? AutoGear::kForward : AutoGear::kReverse);
}

void MainGameplay::ShiftGear(int direction) {
    // The cast relies on a direction of exactly -1 or 1, the values of kReverse and kForward.
    if (state_->transmission_mode == Transmission::kAutomatic) return AutoGearSwitch(static_cast<AutoGear>(direction));
    direction > 0 ? Controls().ManualUp() : Controls().ManualDown();
}

void MainGameplay::StartStopEngine(bool start) {
    truck->engine_on = start;
    truck->StartStopEngineSound(start);
    // Without the engine the handbrake holds in any case; a start gives it back to the truck's own
    // setting.
    Controls().handbrakeValue = !start || truck->handbrake;
    // The starter turns until the ignition is over; on a running engine it does nothing.
    Controls().start_engine = start;
    if (start) {
        // Starts the second after which WatchIgnition releases the starter, and during which
        // WatchStall ignores the low revs.
        state_->ignited_at = Now();
        truck->rigidbody->SetKinematic(false);
        return;
    }
    truck->soundController->playsounds = false;
    truck->CruiseControl(false);
    Controls().gas = 0;
    truck->Headlights(kHeadlightsOff);
    state_->headlights_phase = kHeadlightsOff;
    state_->controls.ShowHeadlights(kHeadlightsOff);
}

void MainGameplay::StopTruck() {
    // Serves both ways: with the flag down, the foot brake is let go and the handbrake returns to
    // the truck's own setting. The gas is cut either way.
    Controls().brakeValue = isSlowedDown;
    Controls().handbrakeValue = isSlowedDown || truck->handbrake;
    Controls().gas = 0;
}

}  // namespace fw
