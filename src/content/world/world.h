#pragma once

namespace fw {

// Provides the roads, and registers the five regions with their detail scenes and the loader scene.
void RegisterWorld();

}  // namespace fw
