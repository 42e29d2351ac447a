#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace fw {

class Texture;

// On the screen: pixels from the top left corner. In a texture: 0 to 1 from its top left corner.
struct OverlayRect {
    Vec2 min{};
    Vec2 max{};
};

// A rectangle, plain or textured, with smooth edges. A disc is one with a large corner radius, a ring one with a
// border.
struct OverlayQuad {
    OverlayRect rect;
    Color color;
    std::optional<Color> end_color;    // a gradient from top to bottom...
    bool sideways = false;             // ...or from left to right
    const Texture* texture = nullptr;  // of any format; it must live until the frame is drawn
    OverlayRect uv{{0, 0}, {1, 1}};

    double corner_radius = 0;
    double border = 0;    // draws only a line of this width, inside the edge
    double softness = 0;  // blurs the edge over so many pixels, for shadows; of a distance field too
    double weight = 0;    // of a distance field: moves its edge outwards, in the field's own units (0 to 0.5)

    // A radial fill, clockwise from the top around the middle. A negative sweep runs the other way.
    double arc_start = 0;
    double arc_sweep = 360;
    double rotation = 0;        // clockwise
    std::optional<Vec2> pivot;  // of the rotation, on the screen; the middle without one
};

// What is drawn over the scene, in the order given. Fill it in Phase::kBeforeDraw: it is emptied after every frame.
// Only a change of texture costs a draw call: plain quads go with any, and clipping is free.
class Overlay : public Service {
public:
    struct Corner {
        Vec2f position;
        Vec2f uv;
        Color32 color;
        Vec2f from_middle;  // pixels, before the rotation
        Vec2f half_size;
        float corner_radius = 0;
        float border = 0;
        float edge_width = 1;
        float field_edge = 0;  // where a distance field's edge lies; below 0 the texture is not used
    };
    struct PlainCorner {
        Vec2 position, uv;
        Color32 color;
    };
    struct Batch {
        const Texture* texture = nullptr;
        int first_corner = 0;
        int corner_count = 0;
    };

    void Add(const OverlayQuad& quad);
    // With hard edges, for a library that makes its own triangles.
    void AddTriangle(const std::array<PlainCorner, 3>& triangle, const Texture& texture);
    // Until the matching PopClip, nothing shows outside this rectangle, nor outside those pushed before it.
    void PushClip(const OverlayRect& rect);
    void PopClip() { clips_.pop_back(); }

    // Three to a triangle.
    std::span<const Corner> Corners() const { return corners_; }
    std::span<const Batch> Batches() const { return batches_; }

    void Run(Phase phase) override;

private:
    Batch& BatchFor(const OverlayQuad& quad);

    std::vector<OverlayRect> clips_;
    std::vector<Corner> corners_;
    std::vector<Batch> batches_;
};

}  // namespace fw
