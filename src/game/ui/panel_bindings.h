#pragma once

#include "engine/ui/bindings.h"

namespace fw {

// Bindings that know the keys of the game's panels, "animator", "slide" and "link". Add a screen's handlers to them.
ui::Bindings PanelBindings();

}  // namespace fw
