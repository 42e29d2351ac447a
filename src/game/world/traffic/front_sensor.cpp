/*
 * Remembers the latest signal of each kind whose line it has entered, and holds the vehicle while
 * one of them says stop. PassSignals lifts the hold for all of them at once. Entering another line
 * or RecallSignals brings it back.
 */
#include "game/world/traffic/front_sensor.h"

namespace fw {

bool FrontSensor::IsHeld() const {
    return !passed_ &&
           std::ranges::any_of(signals_, [](const RoadSignal* signal) { return signal && signal->SaysStop(); });
}

void FrontSensor::PassSignals() {
    // Only the first call after a new line or a recall notifies the signals, so calling this every
    // frame does not keep renewing a CheckLane's hold on its rivals.
    if (std::exchange(passed_, true)) return;
    for (RoadSignal* signal : signals_)
        if (signal) signal->NotePassing();
}

void FrontSensor::OnTriggerEnter(Collider& other) {
    static constexpr struct {
        std::string_view tag;
        Kind kind;
        bool remembers;
    } kLines[] = {
        {tag::kLightOn, kLight, true},
        {tag::kLightOff, kLight, true},
        {tag::kCrossingStop, kLevelCrossing, true},
        {tag::kCrossingGo, kLevelCrossing, false},
        {tag::kZebraStop, kZebra, true},
        {tag::kLaneCheckStart, kLane, true},
        {tag::kLaneCheckEnd, kLane, false},
    };
    const Object& zone = other.Owner();
    // In a turn it may brush the line of those who come the other way.
    const bool is_own_way = glm::dot(zone.Forward(), Owner().Forward()) > 0;
    for (const auto& line : kLines) {
        if (line.tag != zone.tag || !is_own_way) continue;
        // An ending line empties the slot of its kind, so that signal no longer holds the vehicle.
        signals_[line.kind] = line.remembers ? zone.GetInParents<RoadSignal>() : nullptr;
        passed_ = false;
    }
    ZoneWatch::OnTriggerEnter(other);
}

void FrontSensor::OnTriggerExit(Collider& other) {
    for (Handle<RoadSignal>& signal : signals_)
        if (signal && (&other.Owner() == &signal->Owner() || other.Owner().Parent() == &signal->Owner()))
            signal = nullptr;
    ZoneWatch::OnTriggerExit(other);
}

}  // namespace fw
