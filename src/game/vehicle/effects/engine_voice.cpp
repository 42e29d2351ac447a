#include "game/vehicle/effects/engine_voice.h"

#include "engine/core/math.h"

namespace fw {
namespace {

constexpr double kIdleBelowRpm = 750;
constexpr double kPitchAtStandstill = 0.5;
constexpr double kPitchRange = 1.6;
constexpr double kOnLoadVolume = 0.6;
constexpr double kOnLoadVolumeAtIdle = 0.067;
constexpr double kOnLoadShareWhenCoasting = 0.2;
constexpr double kOffLoadVolume = 0.6;
constexpr double kOffLoadVolumeAtIdle = 0.22;

constexpr double kWhineVolume = 0.5;
constexpr double kWhineVolumeInReverse = 2.5;
constexpr double kWhineLostWhenCoasting = 0.25;
constexpr double kWhinePitchPerShaftSpeed = 0.015;

}  // namespace

EngineVoice VoiceOfEngine(double rpm, double max_rpm, double throttle) {
    const double revs = rpm / max_rpm;
    const double pitch = kPitchAtStandstill + revs * kPitchRange;
    if (rpm < kIdleBelowRpm) return {.on_load = {kOnLoadVolumeAtIdle, 1}, .off_load = {kOffLoadVolumeAtIdle, pitch}};
    return {.on_load = {Clamp01(revs * (throttle + kOnLoadShareWhenCoasting) * kOnLoadVolume), pitch},
            .off_load = {Clamp01(revs * (1 - throttle) * kOffLoadVolume), pitch}};
}

Tone WhineOfGearbox(double ratio, double shaft_speed, double throttle) {
    const double volume = ratio < 0 ? kWhineVolumeInReverse : kWhineVolume;
    return {Clamp01(volume * (1 - kWhineLostWhenCoasting * (1 - throttle)) / std::abs(ratio)),
            std::abs(ratio * shaft_speed) * kWhinePitchPerShaftSpeed};
}

}  // namespace fw
