/*
 * Stacks buildings from pieces whose returned top is the next piece's foot. Stages set their own
 * facing and restore the caller's pen, so they can be nested in other calls, whereas finials,
 * pinnacles, naves and porticoes leave their last pen behind. A stage also makes itself solid when
 * its foot is at y 0.
 */
#include "content/scenery/landmarks/stonework.h"

namespace fw {
namespace {

constexpr double kCornice = 0.6;  // its height, and how far it stands out

}  // namespace

Vec3 AddStage(Model& model, const Facing& facing, const Vec3& foot, const Vec3& size) {
    const Vec3 top = foot + kUp * size.y;
    const auto saved = model.Saved();
    Textured(model, facing.swatch, facing.color);
    // The walls stop 0.6 m short and the cornice fills the rest, so the height must be more than
    // 0.6.
    AddWalls(model, Moved(RectangleOutline(OnMap(size)), OnMap(foot)), foot.y, top.y - kCornice, facing.tile);
    Plain(model, facing.color.Shaded(0.95))
        .Box(top - kUp * (kCornice / 2), {size.x + kCornice, kCornice, size.z + kCornice});
    // The test is exact and uses the current frame's y, so a foot slightly off zero gives no
    // solid.
    if (foot.y == 0) model.Solid(foot, size);
    return top;
}

Vec3 AddRoundStage(Model& model, const Facing& facing, const Vec3& foot, double radius, double height, int sides) {
    // Whole rows of tiles only: 32 m of 10 m tiles gives 3, and a low drum still gets 1.
    const int tiers = std::max(1, static_cast<int>(std::lround(height / facing.tile.y)));
    const auto saved = model.Saved();
    AddDrum(Textured(model, facing.swatch, facing.color), foot, radius, height, sides, tiers);
    if (foot.y == 0) model.Solid(foot, {1.6 * radius, height, 1.6 * radius});
    return foot + kUp * height;
}

Vec3 AddClockStage(Model& model, const Color& color, const Vec3& foot, double width) {
    // The extra height goes to the cornice, which leaves a square wall for the clock face.
    return AddStage(model, {Tile::kClock, color, Vec2{INFINITY}}, foot, {width, width + kCornice, width});
}

void AddPinnacles(Model& model, const Vec3& foot, const Vec2& plan, double radius, double height, const Color& shaft,
                  const Color& spire) {
    constexpr double kShaftShare = 0.4;
    for (const Vec2& corner : RectangleOutline(plan)) {
        const Vec3 base = foot + AtHeight(corner, 0), neck = base + kUp * (height * kShaftShare);
        Plain(model, shaft).Cylinder(base, neck, radius, 4, kNoCaps);
        // The spire is a quarter wider than the shaft and covers its open top.
        AddSpire(Plain(model, spire), neck, radius * 1.25, height * (1 - kShaftShare), 4);
    }
}

void AddFinial(Model& model, const Vec3& foot, double height) {
    Plain(model, palette::kGold).Cone(foot - kUp, foot + kUp * height, 0.3, 0.05, 3, kNoCaps);
    model.Sphere(foot + kUp * (height * 0.35), height * 0.14, 5);
}

void AddNave(Model& model, const Facing& facing, const Vec3& foot, const Vec3& size, const Color& roof) {
    // The frame is turned by 90 degrees to bring the ridge along z, which is why the roof's plan
    // swaps x and z.
    const auto eaves = model.At(AddStage(model, facing, foot, size), 90);
    AddGableRoof(Textured(model, Tile::kRoofTiles, roof), {}, {size.z, size.x}, size.x * 0.62,
                 facing.color.Shaded(0.85));
}

void AddPortico(Model& model, const Color& color, const Vec3& foot, const Vec2& size, int columns) {
    constexpr double kDepth = 4;
    const double half = size.x / 2;
    const auto placed = model.At(foot);
    AddColonnade(Plain(model, color), {1 - half, 0, 1 - kDepth}, {half - 1, 0, 1 - kDepth}, columns, size.y);
    // Runs from 4 m in front of the wall to 1 m inside it, so no gap shows. For a width of 12 and
    // a height of 9 the peak is at 9 + 1.4 + 2.1 = 12.5.
    model.Extrude(Symmetric({{half, size.y}, {half, size.y + 1.4}, {0, size.y + 1.4 + half * 0.35}}), Axis::kZ, -kDepth,
                  1);
}

}  // namespace fw
