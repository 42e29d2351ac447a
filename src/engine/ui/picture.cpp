/*
 * Draws the texture as one quad around the widget's centre. The fit changes either the quad's size
 * or the part of the texture that it shows.
 */
#include "engine/ui/picture.h"

#include "engine/scene/art.h"
#include "engine/ui/painter.h"

namespace fw::ui {

void Picture::Paint(Painter& painter) {
    if (!texture && !art_path.empty()) texture = The<Art>().Load<Texture>(std::exchange(art_path, {}));
    if (!texture) return;

    Vec2 size = ArrangedSize();
    Vec2 part{1, 1};
    const Vec2 scales = size / Vec2(texture->Size());
    if (fit == PictureFit::kContain) size = Vec2(texture->Size()) * std::min(scales.x, scales.y);
    // A square texture in a widget of 200 by 100 has scales in the ratio 2 to 1, so its full width
    // and the middle half of its height show.
    if (fit == PictureFit::kCover) part = scales / std::max(scales.x, scales.y);
    if (mirrored) part.x = -part.x;
    painter.Quad({.rect = ToOverlay(Rect::Around({}, size)),
                  .color = color,
                  .texture = texture.get(),
                  .uv = ToOverlay(Rect::Around({0.5, 0.5}, part)),
                  .corner_radius = radius});
}

}  // namespace fw::ui
