#pragma once

#include <set>

#include "engine/render/gl/surface_pass.h"

namespace fw {

// A driver builds machine code the first time that something is drawn in a new way, which stalls that frame. This
// goes through the scene's materials, in sight or not, and draws each where nothing shows: by day and by night, solid
// and fading. With one new material a frame, all is built in a scene's first second or two.
class Rehearsal {
public:
    Rehearsal();

    // With the view's uniforms loaded and its picture bound.
    void Continue(SurfacePass& pass, const View& view, const Surroundings& around);
    void StartAgain() { built_.clear(); }

private:
    void Rehearse(const Material& material, bool fades, SurfacePass& pass, const View& view, Surroundings around);

    Mesh no_area_;
    Material sprites_;
    std::set<SurfacePass::Pipeline> built_;
    std::size_t next_renderer_ = 0;
};

}  // namespace fw
