/*
 * Copies each live mesh renderer's layer and bounds beside a raw pointer to it, as they stand when
 * Take runs.
 */
#include "engine/render/frame/census.h"

#include "engine/render/mesh_renderer.h"

namespace fw {

Census::Entry Census::EntryOf(const MeshRenderer& renderer) {
    return {&renderer, renderer.Owner().Layer(), renderer.WorldBounds()};
}

void Census::Take() {
    entries_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) entries_.push_back(EntryOf(*renderer));
}

}  // namespace fw
