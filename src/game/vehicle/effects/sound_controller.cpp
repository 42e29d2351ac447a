/*
 * Builds the audio sources of a vehicle at start and then steers their volume, pitch and clip from
 * the physics. OnFrame handles brakes and starter, OnStep the engine, gearbox, wind, rims and
 * tyres, and the contact callbacks the crashes and scraping. Rims and body contacts share the one
 * `scrape_` source, and `rim_scraping_` keeps the end of a contact from cutting off a rim. Engine
 * sources exist only where there is a drivetrain, so code that uses them checks for one first.
 */
#include "game/vehicle/effects/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/surfaces.h"
#include "game/vehicle/effects/engine_voice.h"
#include "game/vehicle/physics/axles.h"
#include "game/vehicle/physics/car_controller.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/wheel.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kEngineHeardFullWithin = 5;  // metres; the other sounds fade from the platform's distance
constexpr double kEngineShareInCab = 0.5;
constexpr double kAudible = 0.01;

constexpr double kStarterVolume = 1;
constexpr double kShiftVolume = 1;
constexpr double kAbsVolume = 0.2;
constexpr double kBrakeVolume = 0.2;
constexpr double kBrakePerSpeed = 0.1;  // these are volumes for each m/s
constexpr double kWindPerSpeed = 0.006;
constexpr double kSkidPerSlip = 0.00875;

constexpr double kFullImpactSpeed = 10;  // m/s
constexpr double kGlancingImpactShare = 0.3;
constexpr double kHardImpactAbove = 0.9;
constexpr double kHardImpactVolume = 0.75;
constexpr double kImpactVolume = 0.7;
constexpr double kFullScrapeSpeedAtImpact = 1;  // m/s
constexpr double kFullScrapeSpeed = 10;

// Volume for each rad/s of spin and each m/s of slip.
struct Grinding {
    double per_spin, per_slip;

    // At 50 rad/s and 10 m/s of slip the loud setting gives 0.5 + 0.35 = 0.85, the off-road one
    // 0.25 + 0.1 = 0.35.
    double Of(const Wheel& wheel) const {
        return Clamp01(std::abs(wheel.angularVelocity) * per_spin + std::abs(wheel.slipVelo) * per_slip);
    }
};
constexpr Grinding kLoudGrinding{0.01, 0.035};
constexpr Grinding kOffRoadGrinding{0.005, 0.01};

AudioSource& AddSource(Object& group, std::string_view clip, double volume, bool loops, const Vec3& place = {}) {
    AudioSource& source = AddVehicleSound(group, clip, volume, loops);
    source.Owner().SetLocalPosition(place);
    source.blend = 1;
    return source;
}

AudioSource& AddOneShot(Object& group, std::string_view clip, double volume = 1) {
    return AddSource(group, clip, volume, false);
}

// It plays for ever, and is heard as far as its volume says.
AudioSource& AddDrone(Object& group, std::string_view clip, const Vec3& place = {}) {
    AudioSource& source = AddSource(group, clip, 0, true, place);
    source.play_on_enable = true;
    source.Play();
    return source;
}

// A sound under way keeps its volume, so a second knock neither restarts nor changes the first.
void PlayIfIdle(AudioSource& source, double volume) {
    if (source.IsPlaying()) return;
    source.volume = volume;
    source.Play();
}

// 1 for a head-on hit, 0 for sliding along.
double HeadOnShare(const Contact& contact) {
    return std::abs(glm::dot(Normalized(contact.relative_velocity), contact.points.front().normal));
}

// Grows with speed and with how far the motion runs along the surface. At 5 m/s, a head-on share
// of 0.2 and full volume at 10 m/s, it is 0.5 * 0.8 = 0.4.
double ScrapeVolume(const Contact& contact, double full_at_speed) {
    if (contact.points.empty()) return 0;
    return Clamp01(glm::length(contact.relative_velocity) / full_at_speed * (1 - HeadOnShare(contact)));
}

}  // namespace

void SoundController::OnStart() {
    vehicle_ = Owner().Get<Vehicle>();
    controller_ = Owner().Get<CarController>();
    drivetrain_ = Owner().Get<Drivetrain>();
    dynamics_ = Owner().Require<CarDynamics>();

    Object& group = Owner().AddChild("Audio");
    // Without a drivetrain the engine, starter, transmission and shift handles stay empty.
    if (drivetrain_) AddEngineSources(group);
    brakes_ = AddDrone(group, "brake_squeal");
    wind_ = AddDrone(group, "wind");
    abs_ = AddOneShot(group, "abs", kAbsVolume);
    hard_impact_ = AddOneShot(group, "crash_high");
    impact_ = AddOneShot(group, "crash_low");
    scrape_ = AddOneShot(group, "scrape");
    on_grass_ = LoadSound("roll_grass");
    on_sand_ = LoadSound("roll_sand");
    off_road_ = LoadSound("roll_offroad");
    for (Wheel* wheel : Owner().Require<Axles>().allWheels) {
        const Vec3 place = Owner().InverseTransformPoint(wheel->Owner().Position());
        // The skid runs from the start at volume 0. The rolling source is not started here, since
        // SoundTyre first picks its clip by the ground.
        wheels_.push_back({wheel, AddDrone(group, "skid", place), AddSource(group, "roll_offroad", 0, true, place)});
    }
}

void SoundController::AddEngineSources(Object& group) {
    const Vec3 place = enginePosition ? Owner().InverseTransformPoint(enginePosition->Position()) : Vec3{};
    on_load_ = AddDrone(group, "engine_load", place);
    off_load_ = AddDrone(group, "engine_idle", place);
    on_load_->min_distance = off_load_->min_distance = kEngineHeardFullWithin;
    starter_ = AddSource(group, "starter", kStarterVolume, true, place);
    transmission_ = AddDrone(group, "transmission");
    shift_ = AddOneShot(group, "shift", kShiftVolume);
    UpdateBlowoffSound();
}

// Takes effect at the next SoundEngine, which scales the two engine recordings by this share; the
// gearbox whine is left as it is.
void SoundController::SwitchSoundsIntensity(bool exterior) { engine_share_ = exterior ? 1 : kEngineShareInCab; }

void SoundController::UpdateBlowoffSound() {
    // Does nothing until the shift source exists, which is why AddEngineSources calls it last.
    if (!shift_ || !vehicle_) return;
    const int valve = Level::GetVehicleBlowoff(vehicle_->veh_id);
    shift_->clip = LoadSound(valve == 0 ? "blowoff0" : valve == 1 ? "blowoff1" : "shift");
}

void SoundController::OnFrame() {
    if (controller_) SoundBrakes();
    // The starter turns until the engine reaches its minimum speed. This does not depend on
    // `playsounds`.
    if (drivetrain_) SetPlaying(starter_, drivetrain_->startEngine && drivetrain_->rpm < drivetrain_->minRPM);
}

void SoundController::OnStep() {
    // Only the engine falls silent: the rest keeps sounding as it last did.
    if (!playsounds) {
        // AddEngineSources makes both recordings together, so testing one handle covers the other.
        if (on_load_) on_load_->volume = off_load_->volume = 0;
        return;
    }
    if (drivetrain_) {
        SoundEngine();
        SoundTransmission();
    }
    wind_->volume = Clamp01(std::abs(dynamics_->velo) * kWindPerSpeed);
    SoundRims();
    for (const WheelSounds& sounds : wheels_) {
        SoundTyre(sounds);
        NoteSurface(*sounds.wheel);
    }
}

void SoundController::SoundEngine() {
    // Taking the trigger back lets one shift sound once, even though this runs at every step.
    // `soundPlayed` reports it to the drivetrain.
    if (std::exchange(drivetrain_->shiftTriggered, false)) {
        shift_->Play();
        drivetrain_->soundPlayed = true;
    }
    const EngineRecordings recordings{.on_load_volume = engineThrottleVolume,
                                      .on_load_pitch = engineThrottlePitchFactor,
                                      .off_load_volume = engineNoThrottleVolume,
                                      .off_load_idle_volume = engineNoThrottleIdleVolume,
                                      .off_load_pitch = engineNoThrottlePitchFactor};
    const EngineVoice voice = VoiceOfEngine(recordings, drivetrain_->rpm, drivetrain_->maxRPM, drivetrain_->throttle);
    const auto sing = [&](AudioSource& source, const Tone& tone) {
        source.volume = tone.volume * engine_share_;
        source.pitch = tone.pitch;
    };
    sing(*on_load_, voice.on_load);
    sing(*off_load_, voice.off_load);
}

void SoundController::SoundTransmission() {
    const Drivetrain& drive = *drivetrain_;
    // A ratio of 0 must not reach WhineOfGearbox, which divides by it. Out of gear or with the
    // clutch open, the default Tone gives volume 0 and pitch 1.
    const bool in_gear = !drive.clutch.IsOpen() && drive.ratio != 0;
    const Tone whine =
        in_gear ? WhineOfGearbox(drive.ratio / drive.lastGearRatio, drive.differentialSpeed, drive.throttle) : Tone{};
    transmission_->volume = whine.volume;
    transmission_->pitch = whine.pitch;
}

void SoundController::SoundBrakes() {
    if (controller_->ABSTriggered) abs_->PlayUnlessPlaying();
    double tread_speed = 0;
    // Averages the signed speeds before the absolute value is taken, so wheels turning opposite
    // ways cancel out. Without wheels the loop does not run, and nothing is divided by zero.
    for (const WheelSounds& sounds : wheels_) tread_speed += sounds.wheel->wheelTireVelo / std::ssize(wheels_);
    // The clamp comes before the scaling, so the squeal peaks at 0.2. Half brake at 10 m/s gives
    // 0.5 * 10 * 0.1 = 0.5, and so a volume of 0.1.
    brakes_->volume = Clamp01(controller_->brake * std::abs(tread_speed) * kBrakePerSpeed) * kBrakeVolume;
}

// The first wheel found on its rim sets the volume for all. Looping is switched off at each call
// and on again only while a rim scrapes or OnContactStay asks for it, so a scrape that nobody
// renews is not looped on.
void SoundController::SoundRims() {
    const auto on_rim = std::ranges::find_if(wheels_, [](const WheelSounds& s) { return s.wheel->rimScraping; });
    rim_scraping_ = on_rim != wheels_.end();
    scrape_->loop = false;
    if (rim_scraping_) Scrape(kLoudGrinding.Of(*on_rim->wheel), true);
}

// On loose ground the rolling noise takes the place of the squeal.
void SoundController::SoundTyre(const WheelSounds& sounds) {
    const Wheel& wheel = *sounds.wheel;
    const SurfaceMaterial* ground = wheel.physicMaterial;
    const bool off_road = ground == &kOffRoadSurface;
    const bool loose = off_road || ground == &kGrassSurface || ground == &kSandSurface;
    const auto heard = [](double volume) { return volume > kAudible ? volume : 0; };

    // Slip of 20 m/s gives 0.175; below about 1.14 m/s the result falls under the audible limit
    // and becomes 0.
    sounds.skid->volume = loose ? 0 : heard(Clamp01(std::abs(wheel.slipVelo) * kSkidPerSlip));
    // Silenced before the early return, so that a wheel which leaves the ground or reaches firm
    // ground does not keep its last volume.
    sounds.rolling->volume = 0;
    if (!loose || !wheel.onGroundDown) return;
    sounds.rolling->volume = heard((off_road ? kOffRoadGrinding : kLoudGrinding).Of(wheel));
    const auto& clip = off_road ? off_road_ : ground == &kGrassSurface ? on_grass_ : on_sand_;
    // A source still playing would be passed over by PlayUnlessPlaying, so a change of clip stops
    // it first.
    if (std::exchange(sounds.rolling->clip, clip) != clip) sounds.rolling->Stop();
    sounds.rolling->PlayUnlessPlaying();
}

// Track, grass and sand leave the flag as it was. The wheels report in turn, so the last one on a
// deciding surface wins within a step.
void SoundController::NoteSurface(const Wheel& wheel) {
    const SurfaceMaterial* ground = wheel.physicMaterial;
    const bool undecided = ground == &kTrackSurface || ground == &kGrassSurface || ground == &kSandSurface;
    if (vehicle_ && !undecided) vehicle_->isOffroad = ground == &kOffRoadSurface;
}

// Sets volume and looping even on a scrape under way, unlike PlayIfIdle, so that a lasting scrape
// follows the speed.
void SoundController::Scrape(double volume, bool lasting) {
    scrape_->volume = volume;
    scrape_->loop = lasting;
    scrape_->PlayUnlessPlaying();
}

void SoundController::OnContact(const Contact& contact) {
    // The test of `impact_` covers contacts that come before OnStart has made the sources.
    if (!playsounds || !impact_ || contact.points.empty() || contact.own.Owner().Layer() == kLayerExterior) return;
    // At 8 m/s with a head-on share of 0.5, strength is 0.8 * 0.8 = 0.64: the low crash plays at
    // 0.448 and the high one stays out. The high one takes more than 9 m/s and a share above 0.6,
    // and plays on top of the low.
    const double strength = Clamp01(glm::length(contact.relative_velocity) / kFullImpactSpeed) *
                            Clamp01(HeadOnShare(contact) + kGlancingImpactShare);
    if (strength > kHardImpactAbove) PlayIfIdle(*hard_impact_, strength * kHardImpactVolume);
    PlayIfIdle(*impact_, strength * kImpactVolume);
    // A scrape already running, from a rim or another contact, is left alone. This one is not
    // looped; OnContactStay turns it into a lasting one if the touch goes on.
    if (!scrape_->IsPlaying()) Scrape(ScrapeVolume(contact, kFullScrapeSpeedAtImpact), false);
}

void SoundController::OnContactStay(const Contact& contact) {
    if (scrape_) Scrape(ScrapeVolume(contact, kFullScrapeSpeed), true);
}

void SoundController::OnContactEnd() {
    // A rim may still need the source that this contact used.
    if (scrape_ && !rim_scraping_) scrape_->Stop();
}

}  // namespace fw
