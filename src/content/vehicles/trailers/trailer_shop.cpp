/*
 * Keeps the mesh and the single painted sheet that a trailer's builders share. Paint fills a part
 * of the sheet, and Wearing makes new geometry show that part; the two are linked only by the
 * UvRect passed to both. Geometry added outside Wearing keeps the blank spot set by the
 * constructor, which stays white.
 */
#include "content/vehicles/trailers/trailer_shop.h"

namespace fw {
namespace {

constexpr Vec2i kSheetPixels{1024, 512};
// Each part is painted a little beyond its edges, so that its neighbours do not bleed in from afar.
constexpr Vec2 kMargin{4, 4};

}  // namespace

TrailerShop::TrailerShop(TrailerLayout trailer_layout)
    : layout(std::move(trailer_layout)), canvas_(kSheetPixels.x, kSheetPixels.y, kWhite) {
    mesh.Uv(sheet::kBlank);
}

void TrailerShop::Paint(const UvRect& part, const Vec2& size, const Ink& ground,
                        const std::function<void(Canvas&)>& paint) {
    // The two axes may scale differently, and the stretch is undone when the part is worn by a
    // surface of the same size in metres. A size that differs from the surface's distorts the
    // picture.
    const Vec2 corner = part.min * Vec2{kSheetPixels}, pixels = (part.max - part.min) * Vec2{kSheetPixels};
    // The clip is set in pixels, before the move and scale, so the ground colour also fills the
    // margin. The parts lie about 8 pixels apart, which leaves room for two margins.
    canvas_.Push().Rect(corner - kMargin, pixels + kMargin * 2).Clip().Move(corner).Scale(pixels / size).Flood(ground);
    paint(canvas_);
    canvas_.Pop();
}

void TrailerShop::Wearing(const UvRect& part, const Finish& finish, const std::function<void()>& build) {
    const auto pen = mesh.Saved();
    mesh.Uv(part).Surface(kWhite, finish);
    build();
}

void TrailerShop::SidePictures(const UvRect& part, const Vec3& center, const Vec2& size, const Finish& finish) {
    Wearing(part, finish, [&] {
        mesh.Plate(center, size, Face::kRight).Plate({-center.x, center.y, center.z}, size, Face::kLeft);
    });
}

void PaintChevrons(Canvas& canvas, const Vec2& top_left, const Vec2& size, const Color& first, const Color& second) {
    const double stripe = size.y * 0.8;
    canvas.Push().Move(top_left).Rect({}, size).Clip().Flood(first);
    // Starts one height to the left because each stripe leans by its own height; the clip trims
    // the ends. A 0.75 by 0.18 panel has stripes 0.144 wide starting at -0.18, 0.108, 0.396 and
    // 0.684.
    for (double x = -size.y; x < size.x; x += 2 * stripe)
        canvas.Polygon({{x, size.y}, {x + size.y, 0}, {x + size.y + stripe, 0}, {x + stripe, size.y}});
    canvas.Fill(second).Pop();
}

}  // namespace fw
