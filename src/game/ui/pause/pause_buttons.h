#pragma once

#include "engine/ui/bindings.h"

namespace fw {

class PauseMenu;

// What each handler named in data/panels/pause does.
ui::Bindings Pause_Buttons(PauseMenu& menu);

}  // namespace fw
