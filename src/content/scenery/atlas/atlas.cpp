/*
 * Packs the tiles into one atlas, paints it by day and by night, and tells meshes where each tile
 * lies. The table of kinds fixes the layout, which is worked out once and shared by PaintAtlas and
 * UvOf, so pictures and coordinates agree. PaintSlot gives each variant its own canvases and
 * pastes them into place. Plain, Textured and Luminous hand the coordinates to a mesh builder
 * together with colour and glow.
 */
#include "content/scenery/atlas/atlas.h"

#include "content/scenery/atlas/painters.h"
#include "content/scenery/liveries.h"
#include "content/scenery/signs.h"
#include "engine/core/parallel.h"
#include "game/profile/city.h"

namespace fw {
namespace {

constexpr int kAtlasWidth = 2048;
// Tile sizes in the table are even, so halved corners and sizes stay whole and both images share
// one set of coordinates.
constexpr int kNightShrink = 2;  // lit windows need less detail
// Keeps texture filtering at a tile's edge from picking up its neighbour.
constexpr double kMarginPixels = 1.5;

struct TileKind {
    int width, height;  // pixels
    // Sets the painter's scale: a facade has 256 / 6.4 = 40 pixels to a unit and is therefore 12.8
    // units wide.
    double units_high;
    void (*paint)(Easel&);
    int variants = 1;
};

void PaintPlain(Easel& easel) { easel.day.Flood(kWhite); }

// In the order of Tile, which is from the tallest down, so that they pack into rows.
constexpr TileKind kTileKinds[] = {
    {512, 256, 6.4, PaintFacade, kFacadeCount},
    {256, 256, 8, PaintRoofTiles},
    {256, 256, 8, PaintSlates},
    {256, 256, 4, PaintHedge},
    {256, 256, 8, PaintAshlar},
    {256, 256, 4, PaintBricks},
    {256, 256, 8, PaintCladding},
    {256, 256, 4, PaintPlanks},
    {256, 256, 8, PaintConcrete},
    {256, 128, 3.6, PaintShop, kShopCount},
    {256, 128, 3.6, PaintEntrance, kEntranceCount},
    {512, 128, 1, PaintCompanyLogo, Company::kNameCount},
    {256, 128, 1, PaintAdvert, kAdvertCount},
    {256, 128, 3, PaintGlazing},
    {96, 96, 1, PaintSpeedLimit, kSpeedLimitCount},
    {96, 96, 1, PaintNotice, kNoticeCount},
    {96, 96, 1, PaintPlain},
    {96, 96, kDistantFacadeCells, PaintDistantFacade},
    {64, 96, 1.5, PaintGothicBay},
    {64, 96, 1.5, PaintArcadeBay},
    {64, 96, 1.5, PaintPalaceBay},
    {96, 96, 1, PaintClock},
    {96, 96, 1, PaintRoseWindow},
    {96, 96, 1, PaintRollerDoor},
    {64, 96, 1.5, PaintPump},
    {96, 96, 1, PaintStripes},
    {96, 96, 1, PaintParcels},
    {96, 96, 1, PaintCoin},
    {96, 96, 1, PaintPriceBoard},
    {256, 64, 1, PaintCityName, kCityCount},
    {336, 64, 1, PaintBoard, kBoardCount},
    {64, 64, 1, PaintArrow, 3},
};
// This checks the number of rows only; their order has to be kept in step with Tile by hand.
static_assert(std::size(kTileKinds) == static_cast<std::size_t>(Tile::kArrow) + 1);

struct Slot {
    const TileKind* kind;
    int variant;
    Vec2i corner;
};

struct Layout {
    std::vector<Slot> slots;
    std::vector<std::size_t> first_slots;  // by Tile
    int height = 0;
};

Layout PackIntoRows() {
    Layout layout;
    Vec2i corner{};
    for (const TileKind& kind : kTileKinds) {
        layout.first_slots.push_back(layout.slots.size());
        for (int variant = 0; variant < kind.variants; ++variant) {
            // A new row starts below the tallest tile so far. Twelve facades of 512 go four to a
            // row and fill three rows, so the roof tiles begin at y 768.
            if (corner.x + kind.width > kAtlasWidth) corner = {0, layout.height};
            layout.slots.push_back({&kind, variant, corner});
            layout.height = std::max(layout.height, corner.y + kind.height);
            corner.x += kind.width;
        }
    }
    return layout;
}

const Layout& TheLayout() {
    // Built on first use, and only once even if several threads ask. Its slots point into the
    // constant table, which outlives them.
    static const Layout layout = PackIntoRows();
    return layout;
}

void Paste(const Image& tile, const Vec2i& corner, Image& atlas) {
    // Nothing is clipped, so the tile must fit inside the atlas at that corner.
    for (int y = 0; y < tile.height; ++y) std::copy_n(&tile.At(0, y), tile.width, &atlas.At(corner.x, corner.y + y));
}

void PaintSlot(const Slot& slot, std::uint64_t seed, AtlasImages& images) {
    const TileKind& kind = *slot.kind;
    const double pixels_per_unit = kind.height / kind.units_high;
    Canvas day(kind.width, kind.height, kWhite);
    Canvas night(kind.width / kNightShrink, kind.height / kNightShrink, kBlack);
    // Painters draw in units, and the halved scale lets them use the same coordinates on both
    // canvases. What they leave alone at night stays black and gives no light.
    day.Scale(Vec2{pixels_per_unit});
    night.Scale(Vec2{pixels_per_unit / kNightShrink});
    Easel easel{day, night, Vec2(kind.width, kind.height) / pixels_per_unit, slot.variant, Random(seed)};
    kind.paint(easel);
    Paste(day.ToImage(), slot.corner, images.day);
    Paste(night.ToImage(), slot.corner / kNightShrink, images.night);
}

}  // namespace

UvRect UvOf(const Swatch& swatch) {
    const Layout& layout = TheLayout();
    const auto tile = static_cast<std::size_t>(swatch.tile);
    const TileKind& kind = kTileKinds[tile];
    // A variant out of range falls back to the nearest one: arrow 7 becomes arrow 2.
    const Vec2 corner =
        layout.slots[layout.first_slots[tile] + std::clamp(swatch.variant, 0, kind.variants - 1)].corner;
    const Vec2 size(kind.width, kind.height), whole(kAtlasWidth, layout.height);
    // A single point in the middle of the white tile, so the vertex colour alone shows and no edge
    // can be reached.
    if (swatch.tile == Tile::kPlain) return UvRect::Spot((corner + size / 2) / whole);
    return {(corner + kMarginPixels) / whole, (corner + size - kMarginPixels) / whole};
}

MeshBuilder& Plain(MeshBuilder& mesh, const Color& color) { return Textured(mesh, Tile::kPlain, color); }

MeshBuilder& Textured(MeshBuilder& mesh, const Swatch& swatch, const Color& color) {
    return Luminous(mesh, swatch, color, 0);
}

MeshBuilder& Luminous(MeshBuilder& mesh, const Swatch& swatch, const Color& color, double glow) {
    return mesh.Uv(UvOf(swatch)).Surface(color, {.glow = UnitToByte(glow)});
}

AtlasImages PaintAtlas() {
    const Layout& layout = TheLayout();
    // Grey and black remain wherever the rows leave gaps.
    AtlasImages images{Image(kAtlasWidth, layout.height, Pack(Grey(0.6))),
                       Image(kAtlasWidth / kNightShrink, layout.height / kNightShrink, Pack(kBlack))};
    // Slots do not overlap, so the tasks write to separate pixels and need no lock. Seeding by
    // slot index makes the result independent of which thread paints what.
    ParallelFor(layout.slots.size(), [&](std::size_t i) { PaintSlot(layout.slots[i], i, images); });
    return images;
}

}  // namespace fw
