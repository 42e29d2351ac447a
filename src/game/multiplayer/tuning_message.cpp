/*
 * Turns a truck's tuning into the message the room exchanges, and a received message back into a
 * tuning. Part numbers cross unchanged in both directions. Texts and colour do not: an empty text
 * travels as a marker, and on the way back texts are cleaned and cut while the colour is limited
 * to its range.
 */
#include "game/multiplayer/tuning_message.h"

#include "game/multiplayer/room_text.h"

namespace fw {
namespace {

constexpr const char* kNoText = "-1";
constexpr std::size_t kLongestLettering = 40;  // characters

std::string TextToSend(const std::string& text) { return text.empty() ? kNoText : text; }
// The marker is tested before cleaning, since PlainLine would let "-1" through as ordinary
// lettering.
std::string TextToShow(const std::string& text) { return text == kNoText ? "" : PlainLine(text, kLongestLettering); }

}  // namespace

VehicleTuningGPGS ToMessage(const TruckTuning& tuning) {
    return {.bullbars = tuning.bullbar,
            .antenna = tuning.antenna,
            .nameplate = TextToSend(tuning.nameplate),
            .companyname = TextToSend(tuning.company),
            .topbar = tuning.topbar,
            .wheels = tuning.wheels,
            .paint = tuning.paint,
            .colorr = tuning.color.r,
            .colorg = tuning.color.g,
            .colorb = tuning.color.b,
            .leds = tuning.leds,
            .beacon = tuning.beacon,
            .small_flags = tuning.small_flags,
            .big_flags = tuning.big_flags};
}

TruckTuning FromMessage(const VehicleTuningGPGS& message) {
    // Each channel is held to 0 to 1 before it narrows to float: 3 becomes 1, and -0.5 becomes 0.
    const Vec3f color = glm::clamp(Vec3{message.colorr, message.colorg, message.colorb}, 0.0, 1.0);
    return {.bullbar = message.bullbars,
            .topbar = message.topbar,
            .antenna = message.antenna,
            .leds = message.leds,
            .beacon = message.beacon,
            .small_flags = message.small_flags,
            .big_flags = message.big_flags,
            .wheels = message.wheels,
            .paint = message.paint,
            .color = {color.r, color.g, color.b},
            .nameplate = TextToShow(message.nameplate),
            .company = TextToShow(message.companyname)};
}

}  // namespace fw
