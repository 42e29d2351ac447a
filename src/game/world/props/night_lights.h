// Props that follow the time of day. Outside a game they leave their lights as they are.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;

// Looks at the clock every few seconds.
class StreetLight : public Component {
public:
    std::vector<Handle<Object>> halos;

private:
    void OnStart() override;
    void OnStep() override;
    void CheckNight();

    Handle<MainGameplay> main_;
    double last_update_ = 0;
};

// Its child "Lights" is active exactly while it is night.
class DisableDay : public Component {
    void OnStart() override;
    void OnFrame() override;

    Handle<Object> lights_;
    Handle<MainGameplay> main_;
};

}  // namespace fw
