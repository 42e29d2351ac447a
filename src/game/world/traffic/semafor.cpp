/*
 * Hands the right of way round the approaches, counting in whole seconds. ChangeLights shows
 * yellow to the present approach and red to the rest. OnLateFrame then compares the seconds passed
 * with greenTime to choose green, closing yellow or the next approach.
 */
#include "game/world/traffic/semafor.h"

#include "engine/core/clock.h"

namespace fw {
namespace {

constexpr int kOpeningYellow = 1;  // seconds
constexpr int kClosingYellow = 2;
constexpr int kExtension = 5;

int WholeSeconds() { return static_cast<int>(Now()); }

void SetLit(const std::vector<Handle<Object>>& lamps, bool lit) {
    for (Object* lamp : lamps) lamp->SetActive(lit);
}

}  // namespace

void SemaforPart::Show(Aspect aspect) {
    SetLit(greens, aspect == Aspect::kGreen);
    SetLit(yellows, aspect == Aspect::kYellow);
    SetLit(reds, aspect == Aspect::kRed);
    aspect_ = aspect;
    isOn = aspect != Aspect::kRed;
    Owner().tag = isOn ? tag::kLightOn : tag::kLightOff;
}

// Moving the start forward takes five off the seconds passed: at 10 of 11 the closing yellow falls
// back to 5 and turns green again.
void Semafor::LungesteTimp() { startTime_ += kExtension; }

void Semafor::OnStart() {
    semOn = 0;
    ChangeLights();
}

void Semafor::OnLateFrame() {
    const int passed = WholeSeconds() - startTime_;
    if (std::exchange(passedSeconds_, passed) == passed) return;
    if (passed >= greenTime) {
        semOn = (semOn + 1) % static_cast<int>(semafoare.size());
        ChangeLights();
    } else if (passed >= greenTime - kClosingYellow) {
        semafoare[semOn]->SetYellow();
    } else if (passed >= kOpeningYellow) {
        semafoare[semOn]->SetGreen();
    }
}

void Semafor::ChangeLights() {
    startTime_ = WholeSeconds();
    passedSeconds_ = 0;
    for (int i = 0; i < std::ssize(semafoare); ++i) i == semOn ? semafoare[i]->SetYellow() : semafoare[i]->SetRed();
}

}  // namespace fw
