// The collider tags that the traffic reacts to.
#pragma once

#include <string_view>

namespace fw::tag {

// Tags are compared as text, so each spelling here, capitals included, has to equal the tag on the
// object exactly.
inline constexpr std::string_view kCar = "Car";  // the driven truck
inline constexpr std::string_view kTrailer = "Trailer";
inline constexpr std::string_view kTraffic = "Traffic";
inline constexpr std::string_view kHuman = "TrafficHuman";
inline constexpr std::string_view kTrain = "train";

inline constexpr std::string_view kLightOn = "semaforOn";  // green or yellow
inline constexpr std::string_view kLightOff = "semaforOff";
inline constexpr std::string_view kCrossingAhead = "caleferata";
inline constexpr std::string_view kCrossingStop = "caleferata_stop";
inline constexpr std::string_view kCrossingGo = "caleferata_go";
inline constexpr std::string_view kZebraStop = "traffic_stop_trecere";
inline constexpr std::string_view kLaneCheckStart = "start_lane_check";
inline constexpr std::string_view kLaneCheckEnd = "lane_check";
inline constexpr std::string_view kBlinkLeft = "traffic_blinkL";
inline constexpr std::string_view kBlinkRight = "traffic_blinkR";
inline constexpr std::string_view kBlinkStop = "traffic_blinkStop";
inline constexpr std::string_view kBarrier = "barrier";
inline constexpr std::string_view kNone = "Untagged";

// True for the player's truck, a trailer and the traffic's own vehicles. People and trains are
// left out, so a caller that must react to them too has to test kHuman and kTrain itself. It has
// the shape of a ZoneWatch::TagFilter and can be passed as one.
constexpr bool IsVehicle(std::string_view tag) { return tag == kCar || tag == kTrailer || tag == kTraffic; }

}  // namespace fw::tag
