/*
 * Counts the driver's rest down by one second a call and reports the seconds at which a yawn
 * begins or ends.
 */
#include "game/gameplay/career/fatigue.h"

namespace fw {
namespace {

constexpr int kYawnAtSecondsLeft[] = {600, 300, 100, 0};
constexpr int kYawnSeconds = 3;

}  // namespace

Fatigue::Yawn Fatigue::Tick() {
    if (seconds <= 0) return Yawn::kNone;
    --seconds;
    for (const int start : kYawnAtSecondsLeft) {
        if (seconds == start) return Yawn::kBegins;
        // The yawn that begins at 600 ends at 597. The one at 0 would end at -3, which the count
        // never reaches.
        if (seconds == start - kYawnSeconds) return Yawn::kEnds;
    }
    return Yawn::kNone;
}

}  // namespace fw
