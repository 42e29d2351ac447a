/*
 * Collects quads and triangles for the screen as a list of corners, three to a triangle, and
 * batches that each cover a run of them. A shape starts as a convex outline, is cut to its arc and
 * to the innermost clip, and is then split into triangles. Corners also carry the measures of
 * rounded, bordered and soft edges, so the outlines themselves stay simple. The end of the frame
 * empties the lists, so whatever should stay on the screen is added anew each frame.
 */
#include "engine/render/overlay.h"

#include <array>

namespace fw {
namespace {

// A plain quad larger than this, in pixels, is worth a draw call that reads no texture.
constexpr double kLargeArea = 60000;
constexpr float kUnbounded = 1e4;  // a border that fills its shape

// A convex polygon that starts as a rectangle or a triangle and is cut down by straight lines.
class Outline {
public:
    explicit Outline(const Vec2& half) : points_{-half, {half.x, -half.y}, half, {-half.x, half.y}} {}
    Outline(const Vec2& a, const Vec2& b, const Vec2& c) : points_{a, b, c}, count_(3) {}

    std::span<Vec2> Points() { return {points_.data(), count_}; }

    // Keeps the points p with dot(p, inward) >= least.
    void Cut(const Vec2& inward, double least) {
        // Append() writes over the points, so the cut reads from a copy.
        const Outline whole = *this;
        count_ = 0;
        for (std::size_t i = 0; i < whole.count_; ++i) {
            const Vec2& a = whole.points_[i];
            const Vec2& b = whole.points_[(i + 1) % whole.count_];
            const double depth_a = glm::dot(a, inward) - least;
            const double depth_b = glm::dot(b, inward) - least;
            if (depth_a >= 0) Append(a);
            // The edge is split in proportion to the depths: 3 and -1 meet 3/4 of the way along. A
            // point right on the line makes the product 0 and is not added twice.
            if (depth_a * depth_b < 0) Append(Lerp(a, b, depth_a / (depth_a - depth_b)));
        }
    }
    void CutTo(const OverlayRect& rect) {
        Cut({1, 0}, rect.min.x);
        Cut({0, 1}, rect.min.y);
        Cut({-1, 0}, -rect.max.x);
        Cut({0, -1}, -rect.max.y);
    }
    // At most half a turn.
    void CutToWedge(double from_degrees, double to_degrees) {
        // From 0 to 90 this keeps x >= 0 and y <= 0, so angle 0 points along -y and grows towards
        // +x.
        Cut({std::cos(Radians(from_degrees)), std::sin(Radians(from_degrees))}, 0);
        Cut({-std::cos(Radians(to_degrees)), -std::sin(Radians(to_degrees))}, 0);
    }
    template <typename CornerAt>
    void AddTriangles(const CornerAt& corner_at, std::vector<Overlay::Corner>& corners) const {
        // A fan around the first point, which works because the outline is convex. Fewer than
        // three points give nothing.
        for (std::size_t i = 2; i < count_; ++i)
            for (const Vec2& point : {points_[0], points_[i - 1], points_[i]}) corners.push_back(corner_at(point));
    }

private:
    void Append(const Vec2& point) {
        // A cut adds at most one point to a convex shape, so a rectangle after two wedge cuts and
        // four clip cuts has at most 10.
        if (count_ < points_.size()) points_[count_++] = point;
    }

    std::array<Vec2, 12> points_;
    std::size_t count_ = 4;
};

// Turns the parts of a quad into triangles on the screen.
class QuadCutter {
public:
    explicit QuadCutter(const OverlayQuad& quad) : quad_(quad), half_((quad.rect.max - quad.rect.min) / 2) {
        const double cos = std::cos(Radians(quad.rotation));
        const double sin = std::sin(Radians(quad.rotation));
        turn_ = {cos, sin, -sin, cos};
        const Vec2 middle = quad.rect.min + half_;
        const Vec2 pivot = quad.pivot.value_or(middle);
        middle_ = pivot + turn_ * (middle - pivot);
    }

    // With room for the soft edge of a plain shape; a texture brings its own.
    Outline Whole() const { return Outline(half_ + (quad_.texture || !HasShape() ? 0 : (1 + quad_.softness) / 2)); }

    void AddTriangles(Outline outline, const OverlayRect* clip, std::vector<Overlay::Corner>& corners) const {
        // The clip lies along the screen's axes, so the outline is turned before it is cut to it.
        // A wedge is cut earlier, in the quad's own space.
        for (Vec2& point : outline.Points()) point = middle_ + turn_ * point;
        if (clip) outline.CutTo(*clip);
        outline.AddTriangles([this](const Vec2& point) { return CornerAt(point); }, corners);
    }

private:
    // Square edges stay hard, so that neighbours meet without a seam.
    bool HasShape() const {
        return quad_.corner_radius > 0 || quad_.border > 0 ||
               (!quad_.texture && (quad_.softness > 0 || quad_.rotation != 0));
    }

    Overlay::Corner CornerAt(const Vec2& on_screen) const {
        // Worked out from the position alone, so points made by cutting get fitting values too.
        // The transpose of a rotation undoes it.
        const Vec2 from_middle = glm::transpose(turn_) * (on_screen - middle_);
        const Vec2 across = (from_middle / half_ + 1.0) / 2;
        const Color color = Lerp(quad_.color, quad_.end_color.value_or(quad_.color), across[quad_.sideways ? 0 : 1]);
        // The radius is held to the shorter half side: 30 on a quad of 100 by 20 becomes 10.
        // Without a shape, half_size is larger than the quad, which keeps the soft edge outside
        // what is drawn.
        return {.position = on_screen,
                .uv = glm::mix(quad_.uv.min, quad_.uv.max, across),
                .color = Pack(color),
                .from_middle = from_middle,
                .half_size = HasShape() ? half_ : half_ + (1 + quad_.softness),
                .corner_radius = static_cast<float>(std::min({quad_.corner_radius, half_.x, half_.y})),
                .border = static_cast<float>(quad_.border > 0 ? quad_.border : kUnbounded),
                .edge_width = static_cast<float>(1 + quad_.softness),
                .field_edge = static_cast<float>(quad_.texture ? std::max(0.0, 0.5 - quad_.weight) : -1)};
    }

    const OverlayQuad& quad_;
    Vec2 half_;
    Vec2 middle_;
    glm::dmat2 turn_;
};

}  // namespace

void Overlay::Add(const OverlayQuad& quad) {
    const bool unseen = quad.color.a <= 0 && quad.end_color.value_or(quad.color).a <= 0;
    if (unseen || quad.rect.max.x <= quad.rect.min.x || quad.rect.max.y <= quad.rect.min.y) return;

    // Has to come before the corners are added, since a new batch starts at the present end of the
    // list.
    Batch& batch = BatchFor(quad);
    const QuadCutter cutter(quad);
    const OverlayRect* clip = clips_.empty() ? nullptr : &clips_.back();
    if (std::abs(quad.arc_sweep) >= 360) {
        cutter.AddTriangles(cutter.Whole(), clip, corners_);
    } else if (quad.arc_sweep != 0) {
        // A backward sweep becomes a forward one: start 90 and sweep -60 are cut as 30 to 60 and
        // 60 to 90. Halving keeps each wedge below half a turn.
        const double first = quad.arc_start + std::min(quad.arc_sweep, 0.0);
        const double half_sweep = std::abs(quad.arc_sweep) / 2;
        for (const double from : {first, first + half_sweep}) {
            Outline wedge = cutter.Whole();
            wedge.CutToWedge(from, from + half_sweep);
            cutter.AddTriangles(wedge, clip, corners_);
        }
    }
    batch.corner_count = static_cast<int>(corners_.size()) - batch.first_corner;
}

void Overlay::AddTriangle(const std::array<PlainCorner, 3>& triangle, const Texture& texture) {
    const PlainCorner &a = triangle[0], &b = triangle[1], &c = triangle[2];
    const glm::dmat2 edges(b.position - a.position, c.position - a.position);
    // Without area the edges have no inverse, which corner_at needs.
    if (glm::determinant(edges) == 0) return;
    const auto corner_at = [&](const Vec2& point) -> Corner {
        const Vec2 share = glm::inverse(edges) * (point - a.position);
        // Blends from a to b, then towards c: shares 0.25 and 0.5 go halfway to b, then halfway to
        // c, for weights 0.25, 0.25 and 0.5. At c itself this would divide by 0.
        const Color along_b = Lerp(Unpack(a.color), Unpack(b.color), share.y < 1 ? share.x / (1 - share.y) : 0);
        return {.position = point,
                .uv = a.uv + (b.uv - a.uv) * share.x + (c.uv - a.uv) * share.y,
                .color = Pack(Lerp(along_b, Unpack(c.color), share.y)),
                .half_size = {1, 1},
                .border = kUnbounded};
    };
    Outline outline(a.position, b.position, c.position);
    if (!clips_.empty()) outline.CutTo(clips_.back());
    Batch& batch = BatchFor({.texture = &texture});
    outline.AddTriangles(corner_at, corners_);
    batch.corner_count = static_cast<int>(corners_.size()) - batch.first_corner;
}

Overlay::Batch& Overlay::BatchFor(const OverlayQuad& quad) {
    const Vec2 size = quad.rect.max - quad.rect.min;
    // A small plain quad joins whatever batch is last. No earlier batch is looked at, so shapes
    // keep the order in which they were added.
    const bool goes_with_any = !quad.texture && size.x * size.y < kLargeArea;
    if (batches_.empty() || (batches_.back().texture != quad.texture && !goes_with_any))
        batches_.push_back({quad.texture, static_cast<int>(corners_.size())});
    return batches_.back();
}

void Overlay::PushClip(const OverlayRect& rect) {
    const OverlayRect outer = clips_.empty() ? rect : clips_.back();
    // Clips that do not meet give a min beyond the max, and cutting to that leaves nothing.
    clips_.push_back({glm::max(rect.min, outer.min), glm::min(rect.max, outer.max)});
}

void Overlay::Run(Phase phase) {
    if (phase != Phase::kEndFrame) return;
    corners_.clear();
    batches_.clear();
}

}  // namespace fw
