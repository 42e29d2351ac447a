/*
 * Flashes the lamps by timing them from one start that both sides and the hazards share.
 */
#include "game/world/traffic/blinkers.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace fw {
namespace {

constexpr double kPeriod = 0.75;  // seconds
constexpr double kDark = 0.35;
constexpr double kRunOn = 3;

}  // namespace

void Blinkers::Signal(Side side) {
    if (side_ == Side::kNone) started_at_ = Now();
    side_ = side;
    // A fresh signal cancels a pending stop, which would otherwise cut it off within three
    // seconds.
    stop_asked_at_.reset();
}

void Blinkers::StopSoon() { stop_asked_at_ = Now(); }

void Blinkers::Update() {
    if (stop_asked_at_ && SecondsSince(*stop_asked_at_) > kRunOn) Signal(Side::kNone);
}

bool Blinkers::IsLit(Side side) const {
    return (avarii_ || side_ == side) && Repeat(SecondsSince(started_at_), kPeriod) >= kDark;
}

}  // namespace fw
