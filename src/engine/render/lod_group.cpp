/*
 * Gives each renderer in the levels one range of distances from this object.
 */
#include "engine/render/lod_group.h"

#include "engine/render/mesh_renderer.h"

namespace fw {

void LodGroup::SetLevels(const std::vector<Level>& levels) {
    for (MeshRenderer* member : members_)
        if (member) member->detail_range = {};
    members_.clear();

    double from = 0;
    for (const Level& level : levels) {
        for (MeshRenderer* renderer : level.renderers) {
            MeshRenderer::DetailRange& range = renderer->detail_range;
            // A renderer met again only has its range extended: in levels up to 50 and up to 200
            // it gets 0 to 200.
            if (range.measured_from != &Owner()) {
                range = {Owner(), from};
                members_.emplace_back(renderer);
            }
            range.to = level.up_to;
        }
        from = level.up_to;
    }
}

}  // namespace fw
