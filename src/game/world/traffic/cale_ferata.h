#pragma once

#include <array>

#include "game/world/traffic/road_signal.h"

namespace fw {

class AudioSource;
class Barrier;

// A level crossing, whose one train is set off by the player's truck. The trigger on its object lies down the line:
// the road opens when the train reaches it, and the crossing goes, train and all, when the train has left it.
class CaleFerata final : public RoadSignal {
public:
    bool simple = false;  // without booms, bell or stop lines: only the train runs, and any lamps blink
    Handle<AudioSource> bell, train_sound;
    std::array<Handle<Object>, 2> dont_cross;  // the stop lines, children of its object
    std::array<Handle<Barrier>, 2> bariera;
    std::array<Handle<Object>, 4> halos;  // even and odd ones blink in turn
    Handle<Object> train;
    Vec3 target_train_pos{};
    bool traffic_go = true;

    void Initiate();
    void OpenBarrier();
    bool SaysStop() const override { return !traffic_go; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void SetRoadClosed(bool closed);
    void Blink();

    double started_at_ = 0;
    bool already_done_ = false;
    bool train_go_ = false;
};

}  // namespace fw
