/*
 * Turns engine speed and throttle into volumes and pitches for two engine recordings, and gear
 * ratio and shaft speed into a gearbox whine. Both functions are pure: they keep no state, so the
 * caller passes fresh values and applies the tones itself.
 */
#include "game/vehicle/effects/engine_voice.h"

#include "engine/core/math.h"

namespace fw {
namespace {

constexpr double kIdleBelowRpm = 750;
constexpr double kPitchAtStandstill = 0.5;
constexpr double kOnLoadVolumeAtIdle = 0.067;
constexpr double kOnLoadShareWhenCoasting = 0.2;

constexpr double kWhineVolume = 0.5;
constexpr double kWhineVolumeInReverse = 2.5;
constexpr double kWhineLostWhenCoasting = 0.25;
constexpr double kWhinePitchPerShaftSpeed = 0.015;

}  // namespace

// Needs a `max_rpm` other than 0. At 1500 of 2500 rpm with the default recordings, full throttle
// gives on-load 0.6 * 1.2 * 0.35 = 0.252 and off-load 0; no throttle gives 0.042 and 0.21.
EngineVoice VoiceOfEngine(const EngineRecordings& recordings, double rpm, double max_rpm, double throttle) {
    const double revs = rpm / max_rpm;
    const double off_load_pitch = kPitchAtStandstill + revs * recordings.off_load_pitch;
    if (rpm < kIdleBelowRpm)
        return {.on_load = {kOnLoadVolumeAtIdle, recordings.on_load_pitch},
                .off_load = {recordings.off_load_idle_volume, off_load_pitch}};
    return {.on_load = {Clamp01(revs * (throttle + kOnLoadShareWhenCoasting) * recordings.on_load_volume),
                        kPitchAtStandstill + revs * recordings.on_load_pitch},
            .off_load = {Clamp01(revs * (1 - throttle) * recordings.off_load_volume), off_load_pitch}};
}

// Needs a `ratio` other than 0, as the volume is divided by it. At full throttle a ratio of 4
// gives 0.5 / 4 = 0.125, and -4 gives 0.625.
Tone WhineOfGearbox(double ratio, double shaft_speed, double throttle) {
    const double volume = ratio < 0 ? kWhineVolumeInReverse : kWhineVolume;
    return {Clamp01(volume * (1 - kWhineLostWhenCoasting * (1 - throttle)) / std::abs(ratio)),
            std::abs(ratio * shaft_speed) * kWhinePitchPerShaftSpeed};
}

}  // namespace fw
