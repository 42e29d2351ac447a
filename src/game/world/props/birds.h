#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace fw {

// Sends up a flock now and then, above the graphics quality levels that the game sets itself.
class BirdsBehaviour : public Component {
public:
    explicit BirdsBehaviour(std::string flock_art) : flock_art_(std::move(flock_art)) {}

private:
    void OnStart() override;
    void OnFrame() override;
    void StartBirds();

    std::string flock_art_;
    double bird_timer_ = 0;  // the game time of the next flock
    Random random_{EntityId().slot};
};

// Climbs away in a wide curve while its children beat their wings, and is gone after a while.
class BirdFlock : public Component {
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace fw
