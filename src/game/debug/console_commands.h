#pragma once

#include "engine/debug/console.h"
#include "engine/scene/component.h"

namespace fw {

// The commands "setcity" and "ferrylondon".
class ConsoleCommands : public Component {
public:
    Console console;

    // Chooses where the next new game starts.
    static std::string SetCity(Console::Arguments arguments);
    std::string FerryToLondon();

private:
    void OnCreate() override;
};

}  // namespace fw
