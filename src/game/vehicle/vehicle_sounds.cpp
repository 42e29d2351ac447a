/*
 * Builds a truck's sound sources and plays them as the truck's state changes. AddAudio must run
 * first: it hangs the sources under one child object and keeps them in the truck's handles, the
 * horn alone for another player's truck and the full tables for any other. The remaining methods
 * work through those handles. SetPlaying and Restart pass over an empty one, so a horn or engine
 * call works on either kind of truck.
 */
#include "game/vehicle/vehicle_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/art.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/room_messages.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kUsualVolume = 0.5;
constexpr double kBrakeVolume = 0.15;
constexpr double kBrakeVolumeInCab = 0.035;
constexpr double kRemoteHornNear = 10;  // metres
constexpr double kHeardUpTo = 300;

// Speeds as displayed.
constexpr double kHissArmedAbove = 15;
// The gap between this and kHissArmedAbove keeps a truck that creeps in a queue from hissing at
// each halt.
constexpr double kHissesBelow = 1;
constexpr double kDiscsSingAbove = 40;

constexpr bool kLoops = true;
// A row gives the handle to fill, the child's name, the clip, and if need be the volume and
// looping. The child's name is spelled out because it does not always follow the clip:
// "engine_brake" plays on "sound_enginebrake".
constexpr struct {
    Handle<AudioSource> Vehicle::*source;
    std::string_view name, clip;
    double volume = kUsualVolume;
    bool loops = false;
} kCabSounds[] = {
    {&Vehicle::sound_blink, "sound_blink", "blink", kUsualVolume, kLoops},
    {&Vehicle::sound_enginebrake, "sound_enginebrake", "engine_brake"},
    {&Vehicle::sound_horn, "sound_horn", "horn", kUsualVolume, kLoops},
    {&Vehicle::start_engine, "sound_start_engine", "start_engine"},
    {&Vehicle::stop_engine, "sound_stop_engine", "stop_engine"},
    {&Vehicle::sound_handbrake_on, "sound_handbrakeon", "handbrake_on"},
    {&Vehicle::sound_handbrake_off, "sound_handbrake_off", "handbrake_off"},
    {&Vehicle::sound_reverse, "sound_reverse", "reverse", 0.1, kLoops},
    {&Vehicle::sound_suspension, "sound_suspension", "suspension"},
    {&Vehicle::sound_door_open, "sound_door_open", "door_open"},
    {&Vehicle::sound_door_close, "sound_door_close", "door_close"},
    {&Vehicle::sound_interior_rain, "sound_interior_rain", "interior_rain", kUsualVolume, kLoops},
    {&Vehicle::sound_brake_disc, "sound_brake_disc", "brake_disc", kBrakeVolume},
    {&Vehicle::sound_brake_release, "sound_brake_release", "brake_release", kBrakeVolume},
};
constexpr std::string_view kAirClips[] = {"air0", "air1", "air2"};

}  // namespace

std::shared_ptr<AudioClip> LoadSound(std::string_view name) {
    return The<Art>().Load<AudioClip>(fmt::format("Sounds/{}", name));
}

AudioSource& AddVehicleSound(Object& group, std::string_view clip, double volume, bool loops) {
    return AddVehicleSound(group, fmt::format("sound_{}", clip), clip, volume, loops);
}

AudioSource& AddVehicleSound(Object& group, std::string_view name, std::string_view clip, double volume, bool loops) {
    auto& source = group.AddChild(std::string(name)).Add<AudioSource>(LoadSound(clip), volume);
    source.loop = loops;
    source.max_distance = kHeardUpTo;
    return source;
}

void SetPlaying(const Handle<AudioSource>& source, bool playing) {
    if (source) playing ? source->PlayUnlessPlaying() : source->Stop();
}

void Restart(const Handle<AudioSource>& source) {
    if (source) source->Play();
}

// Another player's truck has only its horn, which comes from where the truck is.
void Vehicle::AddAudio() {
    audioSystem = Owner().AddChild("Audio System");
    if (multiplayer) {
        sound_horn = AddVehicleSound(*audioSystem, "horn", kUsualVolume, kLoops);
        // The horn is placed fully in the world, at its loudest within ten metres and heard up to
        // 300.
        sound_horn->blend = 1;
        sound_horn->min_distance = kRemoteHornNear;
        return;
    }
    for (const auto& sound : kCabSounds)
        this->*sound.source = AddVehicleSound(*audioSystem, sound.name, sound.clip, sound.volume, sound.loops);
    for (std::size_t i = 0; i < std::size(kAirClips); ++i)
        sounds_air.emplace_back(
            AddVehicleSound(*audioSystem, fmt::format("sound_air{}", i), kAirClips[i], kUsualVolume, !kLoops));
}

void Vehicle::Horn(bool on) {
    SetPlaying(sound_horn, on);
    Report(&VehicleStatsGPGS::horn, on);
}

// Pressing the pedal plays the discs, letting go stops them and plays the release. At a displayed
// speed of 40 or less neither happens, not even the stop, but the disc clip does not loop and so
// ends by itself.
void Vehicle::PedalBrakeSound(bool on) {
    if (!IsDriven() || vehicleController->vehicleSpeed <= kDiscsSingAbove) return;
    if (!on) sound_brake_disc->Stop();
    AudioSource& sound = on ? *sound_brake_disc : *sound_brake_release;
    // The camera is looked up at every call, since the player may have changed it since the last
    // one.
    const bool in_cab = main && main->main_camera->curr_cam == kCameraInterior;
    sound.volume = in_cab ? kBrakeVolumeInCab : kBrakeVolume;
    sound.PlayUnlessPlaying();
}

void Vehicle::StartStopEngineSound(bool start) { Restart(start ? start_engine : stop_engine); }

void Vehicle::SuspensionSound() { SetPlaying(sound_suspension, true); }

// Meant to be called again and again while the truck moves. Going at 20 arms the hiss, dropping to
// 0.5 plays one random air clip and disarms it, and a crawl at 10 followed by another stop stays
// silent.
void Vehicle::HissWhenStopped() {
    const double speed = vehicleController->vehicleSpeed;
    if (speed > kHissArmedAbove) air_trigger_speed = true;
    // The speed is tested first, so that the flag is cleared only at a stop and not while the
    // truck still rolls.
    if (speed < kHissesBelow && std::exchange(air_trigger_speed, false)) Restart(The<SharedRandom>().Pick(sounds_air));
}

}  // namespace fw
