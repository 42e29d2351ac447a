#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;

// A zone across the road just past a border, which swaps the two regions when the driven truck enters it.
class LoadNewMap : public Component {
public:
    std::string current_map_name;
    std::string next_map_name;
    Handle<MainGameplay> main;  // found when the zone starts

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    bool doOnce = true;
};

// Covers the screen and holds the sound, and has `to` take the place of `from` by the next frame. The controller of
// the game lifts the cover when it has.
void SwitchRegion(const std::string& from, const std::string& to, MainGameplay* main);
// The same, for the game that runs now.
void SwitchRegion(const std::string& from, const std::string& to);

}  // namespace fw
