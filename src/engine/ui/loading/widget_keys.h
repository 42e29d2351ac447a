#pragma once

#include "engine/ui/bindings.h"
#include "engine/ui/loading/recipe.h"

namespace fw::ui {

// Gives `object` the widget that an expanded recipe tells of. The keys that it understands are taken out of the recipe.
void AddWidget(Object& object, Recipe& recipe, const Bindings& bindings);

}  // namespace fw::ui
