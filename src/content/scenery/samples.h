#pragma once

namespace fw {

// "Scenery/...": the pieces that are otherwise merged into the world's meshes, set out for the art viewer.
void RegisterScenerySamples();

}  // namespace fw
