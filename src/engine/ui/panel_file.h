// Builds widgets from the YAML files of data/panels, whose format is told in docs/panels.md.
#pragma once

#include <string>

#include "engine/ui/bindings.h"

namespace fw {
class DataNode;
}

namespace fw::ui {

// Every widget of a file such as "hud/roadside.yaml", as children of `parent`. A widget with none above it is laid out
// on the whole screen.
void LoadPanels(Object& parent, const std::string& file, const Bindings& bindings);
void BuildPanels(Object& parent, const DataNode& file, const Bindings& bindings);
// One more child of `parent` from a template of the file: a row for a list that grows.
Object& AddFromTemplate(Object& parent, const std::string& file, const std::string& name, const Bindings& bindings);

}  // namespace fw::ui
