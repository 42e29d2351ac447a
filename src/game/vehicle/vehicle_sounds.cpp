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
constexpr double kHissesBelow = 1;
constexpr double kDiscsSingAbove = 40;

constexpr bool kLoops = true;
constexpr struct {
    Handle<AudioSource> VehicleSounds::*source;
    std::string_view clip;
    double volume = kUsualVolume;
    bool loops = false;
} kCabSounds[] = {
    {&VehicleSounds::blink, "blink", kUsualVolume, kLoops},
    {&VehicleSounds::reverse, "reverse", 0.1, kLoops},
    {&VehicleSounds::interior_rain, "interior_rain", kUsualVolume, kLoops},
    {&VehicleSounds::start_engine, "start_engine"},
    {&VehicleSounds::stop_engine, "stop_engine"},
    {&VehicleSounds::suspension, "suspension"},
    {&VehicleSounds::engine_brake, "engine_brake"},
    {&VehicleSounds::handbrake_on, "handbrake_on"},
    {&VehicleSounds::handbrake_off, "handbrake_off"},
    {&VehicleSounds::brake_disc, "brake_disc", kBrakeVolume},
    {&VehicleSounds::brake_release, "brake_release", kBrakeVolume},
    {&VehicleSounds::door_open, "door_open"},
    {&VehicleSounds::door_close, "door_close"},
};
constexpr std::string_view kAirClips[] = {"air0", "air1", "air2"};

}  // namespace

std::shared_ptr<AudioClip> LoadSound(std::string_view name) {
    return The<Art>().Load<AudioClip>(fmt::format("Sounds/{}", name));
}

AudioSource& AddVehicleSound(Object& group, std::string_view clip, double volume, bool loops) {
    auto& source = group.AddChild(fmt::format("sound_{}", clip)).Add<AudioSource>(LoadSound(clip), volume);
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

void VehicleSounds::Build(Object& truck, bool remote) {
    Object& group = truck.AddChild("Audio System");
    horn = AddVehicleSound(group, "horn", kUsualVolume, kLoops);
    if (remote) {
        horn->blend = 1;
        horn->min_distance = kRemoteHornNear;
        return;
    }
    for (const auto& sound : kCabSounds)
        this->*sound.source = AddVehicleSound(group, sound.clip, sound.volume, sound.loops);
    for (std::string_view clip : kAirClips) air.emplace_back(AddVehicleSound(group, clip, kUsualVolume, !kLoops));
}

void Vehicle::Horn(bool on) {
    SetPlaying(sounds_.horn, on);
    Report(&VehicleStatsGPGS::horn, on);
}

void Vehicle::PedalBrakeSound(bool on) {
    if (!IsDriven() || vehicleController->vehicleSpeed <= kDiscsSingAbove) return;
    if (!on) sounds_.brake_disc->Stop();
    AudioSource& sound = on ? *sounds_.brake_disc : *sounds_.brake_release;
    const bool in_cab = main && main->main_camera->curr_cam == kCameraInterior;
    sound.volume = in_cab ? kBrakeVolumeInCab : kBrakeVolume;
    sound.PlayUnlessPlaying();
}

void Vehicle::StartStopEngineSound(bool start) { Restart(start ? sounds_.start_engine : sounds_.stop_engine); }

void Vehicle::SuspensionSound() { SetPlaying(sounds_.suspension, true); }

void Vehicle::HissWhenStopped() {
    const double speed = vehicleController->vehicleSpeed;
    if (speed > kHissArmedAbove) air_trigger_speed = true;
    if (speed < kHissesBelow && std::exchange(air_trigger_speed, false)) Restart(The<SharedRandom>().Pick(sounds_.air));
}

}  // namespace fw
