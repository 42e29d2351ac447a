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
    // Puts this region in the place of the one the truck is in.
    static void LoadNewMap(const std::string& region);

private:
    void OnCreate() override;
};

}  // namespace fw
