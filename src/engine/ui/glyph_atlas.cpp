/*
 * Keeps rasterized glyphs in one texture and tells where each lies. Find looks a glyph up by font,
 * rounded size and shift; on a miss it rasterizes the glyph and Store packs it into shelves, left
 * to right and downwards. A full page gives way to an empty one, so an Entry belongs to the Page()
 * of its moment.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

namespace fw {
namespace {

constexpr int kGutter = 2;  // pixels, so that filtering never reaches a neighbour
constexpr double kSizesPerPixel = 4;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(Font font, std::uint32_t glyph, double em_pixels, int shift) {
    const std::uint64_t size = std::lround(em_pixels * kSizesPerPixel);
    // Shift and font have four bits each and the glyph 32, so the fields stay apart only while
    // both are below 16.
    const std::uint64_t key = size << 40 | std::uint64_t{glyph} << 8 | static_cast<int>(font) << 4 | shift;
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    // The size in the key is also the size drawn: 13.1 pixels rounds to 52 quarters, which is 13.
    const double em = size / kSizesPerPixel;
    const Entry entry = Store(format_ == TextureFormat::kDistanceField
                                  ? RasterizeDistances(font, glyph, em)
                                  : Rasterize(font, glyph, em, static_cast<double>(shift) / kShiftsPerPixel));
    return entries_[key] = entry;
}

void GlyphAtlas::StartPage() {
    page_ = std::make_shared<Texture>(side_, side_, format_);
    page_->mipmapped = format_ == TextureFormat::kDistanceField;  // coverage is drawn pixel for pixel
    // These entries point into the page just replaced, which lives on while somebody still holds
    // it.
    entries_.clear();
    free_corner_ = {kGutter, kGutter};
    shelf_height_ = 0;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const Vec2i room = bitmap.size + kGutter;
    // An empty entry, which Find remembers too. Passing this test also means that the glyph fits
    // on a fresh page.
    if (bitmap.bytes.empty() || std::max(room.x, room.y) + kGutter > side_) return {};
    if (free_corner_.x + room.x > side_) free_corner_ = {kGutter, free_corner_.y + std::exchange(shelf_height_, 0)};
    if (free_corner_.y + room.y > side_) StartPage();

    const Vec2i corner = free_corner_;
    const std::span<std::uint8_t> bytes = page_->EditBytes();
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.bytes[y * bitmap.size.x], bitmap.size.x, &bytes[(corner.y + y) * side_ + corner.x]);
    free_corner_.x += room.x;
    shelf_height_ = std::max(shelf_height_, room.y);

    // With a clear pixel all round, so that a glyph that is turned or stretched keeps its soft edge.
    return {{bitmap.corner - 1, bitmap.corner + bitmap.size + 1},
            {Vec2(corner - 1) / side_, Vec2(corner + bitmap.size + 1) / side_}};
}

}  // namespace fw
