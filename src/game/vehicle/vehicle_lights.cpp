// Headlights, brake and reverse lights, turn signals and hazard lights.
#include "engine/core/clock.h"
#include "engine/render/projector.h"
#include "engine/ui/widget.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/room_messages.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Switches the truck's lamps and passes each change on to the trailer, the HUD and the other
// players where they are concerned. Headlights, brake and reverse lights change when they are told
// to. Signals and hazards work in two layers: TurnSignals and Hazards set which of them is on, and
// RunBlinkCycle, called regularly, draws the lit or dark half of the blink from those flags.
// CancelSignalAfterTurn ends a signal some time after RunBlinkCycle has noticed the turn.
struct Beam {
    double dip;    // degrees
    double reach;  // metres
};
constexpr Beam kDippedBeam{10, 15};
constexpr Beam kFullBeam{5, 50};

constexpr double kBlinkCycle = 1;  // seconds
constexpr double kLitFrom = 0.65;
constexpr double kTurnThatCancels = 75;  // degrees
constexpr double kCancelDelay = 0.8;     // seconds

}  // namespace

void Vehicle::AimProjector(HeadlightPhase phase) {
    lights_state = phase != kHeadlightsOff;
    Object& projector = projection_light->Owner();
    projector.SetActive(lights_state);
    if (!lights_state) return;
    // The dip is taken against the world, so that it holds however the truck leans; the heading and roll stay.
    const Beam& beam = phase == kHighBeam ? kFullBeam : kDippedBeam;
    const Vec3 angles = projector.EulerAngles();
    projector.SetRotation(Euler({beam.dip, angles.y, angles.z}));
    projection_light->far_clip = beam.reach;
}

// Full beam is added to whatever is lit, so low beam and trailer lamps stay as the phase before
// left them. Low beam and off set all of them.
void Vehicle::Headlights(int phase) {
    if (phase == kHighBeam) {
        AimProjector(kHighBeam);
        high_beam.Turn(true);
    } else if (phase == kLowBeam || phase == kHeadlightsOff) {
        const bool on = phase == kLowBeam;
        AimProjector(static_cast<HeadlightPhase>(phase));
        low_beam.Turn(on);
        high_beam.Turn(false);
        TurnTrailerLights(&Trailer::pozitii_spate, on);
        TurnTrailerLights(&Trailer::pozitii, on);
    }
    headlight_phase = phase;
    Report(&VehicleStatsGPGS::headlights, phase);
}

int Vehicle::HeadlightSwitch() {
    // Steps through off, low and high and back to off. A stored phase outside these leaves the
    // switch without effect.
    if (headlight_phase >= kHeadlightsOff && headlight_phase <= kHighBeam)
        Headlights(headlight_phase == kHighBeam ? kHeadlightsOff : headlight_phase + 1);
    return headlight_phase;
}

// Flashes full beam, or dips if full beam is already on. `headlight_phase` is left alone, so
// letting go can restore the lamps from it, which also reports the true phase again.
void Vehicle::Blitz(bool on) {
    if (!on) return Headlights(headlight_phase);
    const bool dips = headlight_phase == kHighBeam;
    AimProjector(dips ? kLowBeam : kHighBeam);
    (dips ? low_beam : high_beam).Turn(true);
    Report(&VehicleStatsGPGS::headlights, kHeadlightFlash);
}

void Vehicle::StopLights(bool on) {
    if (stops.IsEmpty()) return;
    brakelights = on;
    stops.Turn(on);
    TurnTrailerLights(&Trailer::stops, on);
    Report(&VehicleStatsGPGS::stoplights, on);
}

// A truck without reverse lamps plays no reversing sound and reports nothing either.
void Vehicle::RearLights(bool on) {
    if (rear_lights.IsEmpty()) return;
    rear_lights.Turn(on);
    TurnTrailerLights(&Trailer::rear_lights, on);
    SetPlaying(sound_reverse, on);
    Report(&VehicleStatsGPGS::rearlights, on);
}

void Vehicle::Blinkers(int dir, bool lit) {
    const Color& arrow = lit ? MainGameplay::color_green : MainGameplay::color_white;
    if (dir == kSignalLeft) {
        blinkers_left.Turn(lit);
        TurnTrailerLights(&Trailer::blinkers_left, lit);
        ColorOnHud(&HudWidgets::blink_left, arrow);
    } else if (dir == kSignalRight) {
        blinkers_right.Turn(lit);
        TurnTrailerLights(&Trailer::blinkers_right, lit);
        ColorOnHud(&HudWidgets::blink_right, arrow);
    } else if (dir == kSignalOff) {
        // Calls itself once for each side to darken lamps, trailer and arrows, then drops both
        // signals. The other two branches only draw and leave the flags alone.
        Blinkers(kSignalLeft, false);
        Blinkers(kSignalRight, false);
        leftBlinkers = rightBlinkers = false;
    }
}

void Vehicle::HazardLights(bool lit) {
    blinkers_left.Turn(lit);
    blinkers_right.Turn(lit);
    TurnTrailerLights(&Trailer::blinkers_left, lit);
    TurnTrailerLights(&Trailer::blinkers_right, lit);
    ColorOnHud(&HudWidgets::hazards, lit ? MainGameplay::color_red : MainGameplay::color_white);
}

void Vehicle::TurnSignals(int dir) {
    // The lamps are put out here because the cycle may be in its lit half when hazards end.
    if (hazards) {
        HazardSignals(false);
        HazardLights(false);
    }
    if (dir >= kSignalLeft && dir <= kSignalRight) {
        // Left and right are opposite numbers, so this darkens the other side before the flags
        // move over. For off, the negation is still off and clears both sides.
        Blinkers(-dir, false);
        leftBlinkers = dir == kSignalLeft;
        rightBlinkers = dir == kSignalRight;
        // The heading at this moment is what RunBlinkCycle later measures the turn from.
        y_blink_angles = Owner().Heading();
    }
    SetPlaying(sound_blink, leftBlinkers || rightBlinkers);
    Report(&VehicleStatsGPGS::blinkers, dir);
}

void Vehicle::Hazards() {
    // Read before TurnSignals, which may clear `hazards` itself; read afterwards, a press meant to
    // switch them off could switch them on.
    const bool on = !hazards;
    if (leftBlinkers || rightBlinkers) TurnSignals(kSignalOff);
    HazardSignals(on);
}

void Vehicle::HazardSignals(bool on) {
    hazards = on;
    SetPlaying(sound_blink, on);
    Report(&VehicleStatsGPGS::blinkers, on ? kHazardsOn : kHazardsOff);
}

void Vehicle::RunBlinkCycle() {
    const double elapsed = SecondsSince(last_update_blinkers);
    // The dark part comes first: 0.3 seconds into the cycle the lamps are dark, at 0.8 they are
    // lit, and from 1 the cycle starts again.
    const bool lit = elapsed >= kLitFrom;
    const bool signalling = leftBlinkers || rightBlinkers;
    if (signalling && !hazards) {
        // The time is stamped once, when the turn passes 75 degrees. Without the flag it would be
        // renewed on each run while the truck stays turned, and the delay would not run out.
        if (!reset_blinker && std::abs(DeltaAngle(y_blink_angles, Owner().Heading())) > kTurnThatCancels) {
            blinker_time_off = Now();
            reset_blinker = true;
        }
        Blinkers(leftBlinkers ? kSignalLeft : kSignalRight, lit);
    } else {
        // Also runs when nothing is signalling, and then keeps both sides dark.
        HazardLights(hazards && !signalling && lit);
    }
    if (elapsed >= kBlinkCycle) last_update_blinkers = Now();
}

void Vehicle::CancelSignalAfterTurn() {
    if (!reset_blinker || SecondsSince(blinker_time_off) <= kCancelDelay) return;
    reset_blinker = false;
    TurnSignals(kSignalOff);
}

// The member pointer picks the lamp group, so one loop serves every kind of light on every trailer
// of the train. Without a trailer nothing happens.
void Vehicle::TurnTrailerLights(LightGroup Trailer::*group, bool on) const {
    if (!trailer) return;
    for (Trailer* towed : trailer->Train()) (towed->*group).Turn(on);
}

void Vehicle::ColorOnHud(Handle<ui::Widget> HudWidgets::*widget, const Color& color) const {
    // Only the driven truck may colour the HUD; other trucks run the same light methods.
    if (!IsDriven() || !main) return;
    if (ui::Widget* shown = main->hud.*widget) shown->color = color;
}

}  // namespace fw
