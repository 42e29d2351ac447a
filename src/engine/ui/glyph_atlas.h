#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/geometry.h"

namespace fw {

// Glyphs packed into one texture as they are first asked for. When that is full it starts again on a new one.
class GlyphAtlas {
public:
    static constexpr int kShiftsPerPixel = 3;

    struct Entry {
        ui::Rect pixels;  // from the pen on the baseline, y down
        ui::Rect uv;
    };

    // `format` says whether it holds coverage or distances.
    GlyphAtlas(int side, TextureFormat format) : side_(side), format_(format) { StartPage(); }

    int Side() const { return side_; }
    // The one that holds the entry last found.
    const std::shared_ptr<Texture>& Page() const { return page_; }
    // `shift` counts from 0 to kShiftsPerPixel.
    Entry Find(Font font, std::uint32_t glyph, double em_pixels, int shift = 0);

private:
    void StartPage();
    Entry Store(const GlyphBitmap& bitmap);

    int side_;
    TextureFormat format_;
    std::shared_ptr<Texture> page_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    Vec2i free_corner_{};
    int shelf_height_ = 0;
};

}  // namespace fw
