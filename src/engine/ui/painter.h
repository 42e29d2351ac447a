#pragma once

#include <optional>

#include "engine/render/overlay.h"
#include "engine/ui/glyph_atlas.h"

namespace fw::ui {

// Draws for one widget at a time, in that widget's units.
class Painter {
public:
    void BeginFrame(double pixels_per_unit);
    void BeginWidget(const Placement& place, double alpha);

    // The quad's lengths are units. One that snaps lands on whole pixels, unless it is turned.
    void Quad(OverlayQuad quad, bool snaps = true) const;
    void Glyph(Font font, std::uint32_t glyph, const Vec2& pen, double em, const Color& color);

private:
    void Emit(OverlayQuad& quad, const Rect& before_turning) const;

    std::optional<GlyphAtlas> atlas_;
    std::vector<std::shared_ptr<Texture>> pages_in_use_;
    double pixels_per_unit_ = 1;
    Vec2 center_{};
    Vec2 scale_{1, 1};
    double rotation_ = 0;  // degrees clockwise
    double alpha_ = 1;
};

inline OverlayRect ToOverlay(const Rect& rect) { return {rect.min, rect.max}; }

}  // namespace fw::ui
