/*
 * Turns plain measurements into tiled quads, triangles and lathed profiles on a MeshBuilder.
 * AddTiledQuad does the tiling for walls and sloping roofs: AddBlock and AddDrum make an outline,
 * pass it to AddWalls and close it with AddBareTop, while AddSlopes works round a roof side by
 * side. Spires, domes and columns are Lathe profiles instead. Texture and colour come from the pen
 * as the caller left it, apart from the few shapes that set their own.
 */
#include "content/scenery/masonry.h"

namespace fw {
namespace {

constexpr Vec2 kRoofTile{9, 9};  // metres

// Rounds to whole tiles, which are then stretched to fit: 20 m with a 9 m tile gives 2 repeats of
// 10 m. The minimum of 1 keeps a short wall from vanishing and lets an infinite tile mean a single
// repeat.
int Repeats(double length, double tile) { return std::max(1, static_cast<int>(std::lround(length / tile))); }

void AddBareTop(MeshBuilder& mesh, const Outline& plan, double y) {
    // Keeps the plain tile to this one polygon, so that the caller's texture is back for the next
    // shape.
    const auto saved = mesh.Saved();
    mesh.Uv(UvOf(Tile::kPlain)).Polygon(RingAtY(plan, y), kUp);
}

}  // namespace

void AddTiledQuad(MeshBuilder& mesh, const Vec3& bottom_left, const Vec3& top_left, const Vec3& top_right,
                  const Vec3& bottom_right, const Vec2& tile) {
    // Counted along the bottom and left edges only, so a side that narrows upwards keeps its
    // columns and squeezes them.
    const int columns = Repeats(glm::distance(bottom_left, bottom_right), tile.x);
    const int rows = Repeats(glm::distance(bottom_left, top_left), tile.y);
    const auto at = [&](double column, double row) {
        return Lerp(Lerp(bottom_left, bottom_right, column / columns), Lerp(top_left, top_right, column / columns),
                    row / rows);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.Quad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
}

void AddWalls(MeshBuilder& mesh, const Outline& plan, double bottom, double top, const Vec2& tile) {
    const bool clockwise = IsClockwise(plan);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        Vec2 left = plan[i], right = plan[(i + 1) % plan.size()];
        // Outlines may wind either way; without the swap, the walls of a clockwise one would face
        // inwards.
        if (clockwise) std::swap(left, right);
        AddTiledQuad(mesh, AtHeight(left, bottom), AtHeight(left, top), AtHeight(right, top), AtHeight(right, bottom),
                     tile);
    }
}

void AddBlock(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, const Vec2& tile) {
    const Outline plan = Moved(RectangleOutline(OnMap(size)), OnMap(foot));
    AddWalls(mesh, plan, foot.y, foot.y + size.y, tile);
    AddBareTop(mesh, plan, foot.y + size.y);
}

void AddDrum(MeshBuilder& mesh, const Vec3& foot, double radius, double height, int sides, int tiers) {
    const Outline plan = Moved(CircleOutline(radius, sides), OnMap(foot));
    // The infinite width gives each side one column. A height of 12 with 3 tiers makes the tile 4
    // m high, hence 3 rows.
    AddWalls(mesh, plan, foot.y, foot.y + height, {INFINITY, height / tiers});
    AddBareTop(mesh, plan, foot.y + height);
}

void AddSlab(MeshBuilder& mesh, const Vec3& foot, const Vec3& size) {
    mesh.Box(foot + kUp * (size.y / 2), size, {Face::kBottom});
}

void AddSlopes(MeshBuilder& mesh, const Vec3& foot, const Vec2& plan, const Vec2& top, double rise) {
    for (int side = 0; side < 4; ++side) {
        const auto turned = mesh.At(foot, 90 * side);
        // Each side is drawn at the -z edge of a turned frame, so the odd sides swap width and
        // depth.
        const Vec2 low = (side % 2 ? Vec2{plan.y, plan.x} : plan) / 2, high = (side % 2 ? Vec2{top.y, top.x} : top) / 2;
        // A top edge without length would collapse a quad's corners into one, so the side becomes
        // a single triangle, which is not tiled.
        if (high.x <= 0)
            mesh.Triangle({-low.x, 0, -low.y}, {0, rise, -high.y}, {low.x, 0, -low.y});
        else
            AddTiledQuad(mesh, {-low.x, 0, -low.y}, {-high.x, rise, -high.y}, {high.x, rise, -high.y},
                         {low.x, 0, -low.y}, kRoofTile);
    }
}

void AddHipRoof(MeshBuilder& mesh, const Vec3& foot, const Vec2& plan, double rise) {
    // Taking the shorter side off both extents makes all four slopes run in equally far. A 12 by 8
    // plan gets a top of 4 by 0, hence two quads and two triangles; a square one becomes a
    // pyramid.
    AddSlopes(mesh, foot, plan, plan - std::min(plan.x, plan.y), rise);
}

void AddGableRoof(MeshBuilder& mesh, const Vec3& foot, const Vec2& plan, double rise, const Color& gable_color) {
    const Vec2 half = plan / 2;
    const auto placed = mesh.At(foot);
    mesh.Around(kUp, 2, [&] {
        AddTiledQuad(mesh, {-half.x, 0, -half.y}, {-half.x, rise, 0}, {half.x, rise, 0}, {half.x, 0, -half.y},
                     kRoofTile);
        mesh.Uv(UvOf(Tile::kPlain))
            .Colored(gable_color)
            .Triangle({half.x, 0, -half.y}, {half.x, rise, 0}, {half.x, 0, half.y});
    });
}

void AddSpire(MeshBuilder& mesh, const Vec3& foot, double radius, double height, int sides) {
    const auto placed = mesh.At(foot);
    // The profile starts on the axis, which closes the base. AddDome starts at its rim and stays
    // open below.
    mesh.Crease(0).Lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

void AddDome(MeshBuilder& mesh, const Vec3& foot, double radius, double height, int sides) {
    const auto placed = mesh.At(foot);
    mesh.Crease(90).Lathe(Scaled(Arc({}, 1, 0, 90, 4), {radius, height}), sides);
}

void AddOnionDome(MeshBuilder& mesh, const Vec3& foot, double radius, double height) {
    const Outline bulb{{0.75, 0}, {1, 0.14}, {0.9, 0.3}, {0.45, 0.46}, {0.12, 0.62}, {0, 1}};
    const auto placed = mesh.At(foot);
    mesh.Crease(90).Lathe(Scaled(bulb, {radius, height}), 10);
}

void AddColumn(MeshBuilder& mesh, const Vec3& foot, double radius, double height) {
    const auto placed = mesh.At(foot);
    // The shaft narrows up to one radius below the top, then flares into a capital, so the height
    // must exceed the radius.
    mesh.Crease(65).Lathe({{radius * 1.1, 0}, {radius * 0.85, height - radius}, {radius * 1.4, height}}, 6);
}

void AddColonnade(MeshBuilder& mesh, const Vec3& first_foot, const Vec3& last_foot, int count, double height) {
    constexpr double kSlenderness = 15;  // height over radius
    // Both ends get a column, so the count must be at least 2. With 5, the columns stand at 0,
    // 0.25, 0.5, 0.75 and 1 of the way; the double index keeps these fractions from being cut to
    // 0.
    for (double i = 0; i < count; ++i)
        AddColumn(mesh, Lerp(first_foot, last_foot, i / (count - 1)), height / kSlenderness, height);
}

void AddStrut(MeshBuilder& mesh, const Vec3& from, const Vec3& to, double width, const Vec3& facing) {
    // The bar must not run parallel to `facing`, or the cross product has no direction to
    // normalise.
    const Vec3 across = Normalized(glm::cross(to - from, facing)) * (width / 2);
    mesh.Quad(from - across, to - across, to + across, from + across);
    mesh.Quad(from + across, to + across, to - across, from - across);
}

}  // namespace fw
