/*
 * Supplies the parts from which the facilities are put together. Most methods take a foot or
 * centre, add coloured or textured faces there and, for what should stop a vehicle, a collision
 * box. Fronts look towards -z, so callers turn the model first if a part must face another way.
 * Larger parts are made of smaller ones: totem and gantry both combine pillars with name boards.
 * Blinking lights differ, as they need an object and not only a mesh.
 */
#include "content/scenery/facilities/fittings.h"

#include "content/scenery/street_furniture.h"
#include "engine/render/halo.h"
#include "engine/scene/object.h"
#include "game/world/props/blink_light.h"

namespace fw {
namespace {

// Keeps the faces apart; in the same plane they would flicker.
constexpr double kProud = 0.08;  // of whatever is fixed to a wall
constexpr double kBoardGlow = 0.55;

void AddTwoSidedBoard(Model& model, Board board, const Vec3& center, double width) {
    const auto placed = model.At(center);
    // The boards stand back to back. Each one extends from the centre towards its own front, so
    // the half turn puts the second on the other side.
    model.Around(kUp, 2, [&] { AddNameBoard(model, board, {}, width); });
}

}  // namespace

void AddHall(Model& model, const Vec3& size, const Color& walls, const Color& band) {
    constexpr double kPlinth = 0.9, kBand = 1.1;
    const Outline plan = RectangleOutline(OnMap(size));
    const std::size_t first = model.VertexCount();
    // The walls begin 1 below the ground, so the hall can stand on uneven land. Plinth and
    // cladding meet at 0.9.
    AddWalls(Textured(model, Tile::kConcrete, palette::kPaleConcrete), plan, -1, kPlinth, {16, 8});
    AddWalls(Textured(model, Tile::kCladding, walls), plan, kPlinth, size.y - kBand, {9, 9});
    // Must come before the band and the roof, which are not meant to be darkened.
    model.ShadeByHeight(first, 0, 0.8, size.y - kBand);
    // Its top is left open because the roof plate covers the same area. In a hall 7 high it runs
    // from 5.9 to 7.
    Plain(model, band).Box(kUp * (size.y - kBand / 2), {size.x + 0.5, kBand, size.z + 0.5}, {Face::kTop});
    Textured(model, Tile::kConcrete, palette::kRoofFelt.Shaded(1.3)).Plate(kUp * size.y, OnMap(size) + 0.5, Face::kTop);
    for (const double x : {-0.3, 0.25})
        AddSlab(Textured(model, Tile::kRollerDoor, palette::kGalvanised), {x * size.x, size.y, 0.15 * size.z},
                {2, 1.1, 1.6});
    model.Solid({}, size);
}

void AddCanopy(Model& model, const Vec3& foot, const Vec2& plan, const Color& edge) {
    constexpr double kThickness = 1.2, kLampSpacing = 8;
    // `foot` is the level of the underside, so a canopy at kHeadroom leaves that much height below
    // it.
    const auto placed = model.At(foot);
    Luminous(model, Tile::kPlain, edge, 0.45)
        .Box(kUp * (kThickness / 2), AtHeight(plan, kThickness), {Face::kTop, Face::kBottom});
    Luminous(model, Tile::kPlain, palette::kOffWhite, 0.4).Box({}, AtHeight(plan + 0.1, 0.2), {Face::kTop});
    Textured(model, Tile::kCladding, palette::kOffWhite).Plate(kUp * kThickness, plan, Face::kTop);
    // Rounded down, but at least one: a canopy 14 long has one lamp in its middle, one 24 long has
    // three at z = -8, 0 and 8.
    const int lamps = std::max(1, static_cast<int>(plan.y / kLampSpacing));
    for (int i = 0; i < lamps; ++i) {
        const Vec3 lamp{0, -0.15, ((i + 0.5) / lamps - 0.5) * plan.y};
        Luminous(model, Tile::kPlain).Plate(lamp, {plan.x * 0.5, 0.5}, Face::kBottom);
        // Below the panel, so the fixture itself isn't in the way of the light.
        model.Lamp(lamp - kUp * 0.2, 10);
    }
}

void AddPillar(Model& model, const Vec3& foot, double height, const Color& color) {
    const Vec3 size{0.45, height, 0.45};
    AddSlab(Plain(model, color), foot, size);
    model.Solid(foot, size);
}

void AddIsland(Model& model, const Vec3& foot, const Vec2& plan) {
    const auto placed = model.At(foot);
    // A corner radius of half the width makes the ends round. The underside lies on the ground and
    // is left out.
    Plain(model, palette::kPaleConcrete)
        .Extrude(RoundedRectangleOutline(plan, plan.x / 2, 2), Axis::kY, 0, 0.2, 0, {.cap_start = false});
    model.Around(kUp, 2, [&] { AddSlab(Textured(model, Tile::kStripes), {0, 0.2, plan.y / 2 - 0.8}, {0.7, 1, 0.4}); });
    // Higher than the kerb of 0.2, and square where the ends are round.
    model.Solid({}, AtHeight(plan, 1));
}

void AddBooth(Model& model, const Vec3& foot, const Vec2& plan, const Color& color) {
    constexpr double kSill = 1.3, kHeight = 2.9;
    const auto placed = model.At(foot);
    AddWalls(Textured(model, Tile::kCladding, color), RectangleOutline(plan), 0, kSill, {8, 8});
    // Sets the part of the glazing tile that the walls on the next line use, so the two must stay
    // together.
    Textured(model, Tile::kGlazing).Uv(UvOf(Tile::kGlazing).Part({}, {0.5, 0.45}));
    AddWalls(model, RectangleOutline(plan), kSill, kHeight, {2.6, 3});
    // The slab's underside lies 0.005 below the top of the glass, which closes the joint.
    Plain(model, palette::kOffWhite).Box(kUp * (kHeight + 0.12), AtHeight(plan + 0.3, 0.25));
    model.Solid({}, AtHeight(plan, kHeight));
}

void AddNameBoard(Model& model, const Swatch& face, const Vec3& center, double width) {
    constexpr double kDepth = 0.2;
    // The caller gives the width, and the height follows from the shape of the picture, which
    // differs between boards and logos.
    const Vec2 size{width, width / (face.tile == Tile::kBoard ? kBoardAspect : kLogoAspect)};
    // `center` is the middle of the back, which touches the wall and is left out. The frame shows
    // 0.08 around the picture.
    Plain(model, palette::kOffWhite).Box(center - kForward * (kDepth / 2), {size + 0.16, kDepth}, {Face::kFront});
    Luminous(model, face, kWhite, kBoardGlow).Plate(center - kForward * (kDepth + kProud), size, Face::kBack);
}

void AddTotem(Model& model, Board board, const Vec3& foot) {
    constexpr double kHeight = 9.5, kWidth = 7;
    AddPillar(model, foot, kHeight - 0.6, palette::kCharcoal);
    AddTwoSidedBoard(model, board, foot + kUp * kHeight, kWidth);
}

void AddGantry(Model& model, Board board, double z) {
    // The lower beam, 0.4 below the middle, still clears kHeadroom by more than 0.4.
    constexpr double kHalfSpan = kLaneHalfWidth + 0.6, kBeamY = kHeadroom + 0.9;
    model.Mirrored([&] { AddPillar(model, {kHalfSpan, 0, z}, kBeamY + 0.5, palette::kGalvanised); });
    for (const double y : {-0.4, 0.4})
        Plain(model, palette::kGalvanised).Box({0, kBeamY + y, z}, {2 * kHalfSpan, 0.16, 0.16});
    AddTwoSidedBoard(model, board, {0, kBeamY, z}, 8);
}

void AddRollerDoor(Model& model, const Vec3& foot, const Vec2& size, const Color& color) {
    Textured(model, Tile::kRollerDoor, color).Plate(foot + Vec3{0, size.y / 2, -kProud}, size, Face::kBack);
    // The posts' inner edges line up with the door's: for a width of 4 their middles are at 2.15
    // and they are 0.3 thick.
    for (const double side : {-0.5, 0.5})
        AddSlab(Textured(model, Tile::kStripes), foot + Vec3{side * (size.x + 0.3), 0, -0.2}, {0.3, 1.2, 0.3});
}

void AddGlazing(Model& model, const Vec3& foot, const Vec2& size) {
    const Vec3 left = foot + Vec3{-size.x / 2, 0, -kProud}, right = left + kRight * size.x;
    // Tiled every 6 by 3, so panes keep their size on a wide front instead of stretching.
    AddTiledQuad(Textured(model, Tile::kGlazing), left, left + kUp * size.y, right + kUp * size.y, right, {6, 3});
}

void AddWallLamp(Model& model, const Vec3& at) {
    Luminous(model, Tile::kPlain, palette::kLampLight).Box(at - kForward * 0.2, {0.6, 0.15, 0.4}, {Face::kFront});
    // Well in front of the fixture, which ends at 0.4, so that the light also falls on the wall.
    model.Lamp(at - kForward * 0.8, 13);
}

void AddFloodlight(Model& model, const Vec3& foot) {
    const auto placed = model.At(foot);
    AddStreetLamp(model);
    model.Lamp(kStreetLampHead, 15);
}

void AddParcels(Model& model, const Vec3& foot, int tiers) {
    constexpr Vec3 kSize{1.2, 1.25, 1.2};
    const Vec3 stack{kSize.x, tiers * kSize.y, kSize.z};
    // The tile is as high as one tier, so the picture repeats for each: 3 tiers are 3.75 high. The
    // outline has to be moved by hand because no placement is set here.
    AddWalls(Textured(model, Tile::kParcels), Moved(RectangleOutline(OnMap(kSize)), OnMap(foot)), foot.y,
             foot.y + stack.y, Vec2(kSize));
    Plain(model, Color::Hex(0xc49a62)).Plate(foot + kUp * stack.y, OnMap(kSize), Face::kTop);
    model.Solid(foot, stack);
}

void AddBarrel(Model& model, const Vec3& foot, const Color& color) {
    // No collision box, unlike the parcels and the container.
    Plain(model, color).Cylinder(foot, foot + kUp * 0.9, 0.3, 8, {.cap_start = false});
}

void AddContainer(Model& model, const Vec3& foot, const Color& color) {
    constexpr Vec3 kSize{6.1, 2.6, 2.45};
    AddSlab(Textured(model, Tile::kCladding, color), foot, kSize);
    // The rims lie within the container's height and stand out by 0.03, so containers can be
    // stacked at steps of 2.6.
    for (const double y : {0.08, kSize.y - 0.08})
        Plain(model, color.Shaded(0.7))
            .Box(foot + kUp * y, {kSize.x + 0.06, 0.16, kSize.z + 0.06}, {Face::kTop, Face::kBottom});
    model.Solid(foot, kSize);
}

void AddCarRow(Model& model, const Vec3& first_foot, int count) {
    constexpr double kSpacing = 3;
    for (int i = 0; i < count; ++i) {
        const auto placed = model.At(first_foot + kRight * (i * kSpacing));
        // The count grows with each car, which gives each a different number to pick its looks
        // from. It also means that adding parts before the row can change the cars.
        AddParkedCar(model, model.VertexCount());
        model.Solid({}, kParkedCarSize);
    }
}

void AddFlasher(Object& parent, const Vec3& at, const Color& color, double size) {
    Object& lamp = parent.AddChild("flasher", at);
    lamp.Add<Halo>(color, size);
    // The blinker sits on the parent and drives the halo on the child.
    parent.Add<BlinkLight>().halos = {lamp};
}

}  // namespace fw
