#pragma once

#include "engine/ui/bindings.h"

namespace fw {

class Object;

// What the controls of the main menu do. `scripts` carries the menu, its showroom, the lobby and the cloud copy.
ui::Bindings MainMenu_Buttons(Object& scripts);

}  // namespace fw
