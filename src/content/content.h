#pragma once

namespace fw {

// Tells the engine how to build every scene and every piece of art. Nothing is built yet.
void RegisterContent();

}  // namespace fw
