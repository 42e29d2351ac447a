// Routines for the covers of the screen, in game time. Both show the widget first.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace fw {

namespace ui {
class Widget;
}

// From clear to opaque.
Routine FadeIn(Handle<ui::Widget> widget, double seconds);
// From where it is to clear, and then hides it.
Routine FadeOuter(Handle<ui::Widget> widget, double seconds);

}  // namespace fw
