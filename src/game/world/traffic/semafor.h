// Traffic lights.
#pragma once

#include <vector>

#include "game/world/traffic/road_signal.h"

namespace fw {

// One approach of a junction. The trigger on its object is its stop line, whose tag follows the light.
class SemaforPart final : public RoadSignal {
public:
    std::vector<Handle<Object>> greens, yellows, reds;
    bool isOn = false;  // green or yellow

    void SetGreen() { Show(Aspect::kGreen); }
    void SetYellow() { Show(Aspect::kYellow); }
    void SetRed() { Show(Aspect::kRed); }
    bool IsGreen() const { return aspect_ == Aspect::kGreen; }
    bool SaysStop() const override { return !isOn; }

private:
    enum class Aspect { kGreen, kYellow, kRed };

    void Show(Aspect aspect);

    Aspect aspect_ = Aspect::kRed;
};

// Gives the approaches of a junction the right of way, one at a time: yellow, green, and yellow again.
class Semafor final : public Component {
public:
    std::vector<Handle<SemaforPart>> semafoare;  // in the order of the cycle
    int semOn = 0;
    int greenTime = 11;  // whole seconds for each approach

    // Gives the present approach five seconds more.
    void LungesteTimp();

private:
    void OnStart() override;
    void OnLateFrame() override;
    void ChangeLights();

    int startTime_ = 0;
    int passedSeconds_ = 0;
};

}  // namespace fw
