#pragma once

#include <vector>

#include "viewer/contact_sheet.h"
#include "viewer/viewer_options.h"

namespace fw {

class Engine;

// Builds the panel files without their game, and takes a picture of each panel in them, or one of all together.
std::vector<Shot> ShootPanels(Engine& engine, const ViewerOptions& options);

}  // namespace fw
