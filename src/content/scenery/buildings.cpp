/*
 * Builds town buildings as meshes, either in full or as a cheap block for far views. AddBuilding()
 * cuts the plan's width into houses, draws the looks of each from the plan's seed, then adds
 * walls, roof and trimmings around the middle of that house. AddDistantBuilding() starts from the
 * same seed and the same DrawHouse(), so its colours and wall height follow the first house of the
 * row. The choices come from one Random passed down by reference, so the order of the draws is
 * part of the result: one draw more or less changes what is drawn after it.
 */
#include "content/scenery/buildings.h"

#include "content/scenery/masonry.h"
#include "content/scenery/palette.h"
#include "content/scenery/town_style.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr double kBayWidth = 3.2;
constexpr double kStoreyHeight = 3.2;
constexpr double kShopWidth = 7;
constexpr double kGroundFloorHeight = 3.8;
constexpr double kFoundationDepth = 1.5;  // for houses on a slope
constexpr double kEaves = 0.4;
constexpr double kCorniceHeight = 0.45;
constexpr int kMostCottageStoreys = 2;
constexpr int kFewestTowerStoreys = 9;
constexpr Color kAwningColors[] = {Color::Hex(0xa8322c), Color::Hex(0x2c6244), Color::Hex(0x27456e),
                                   Color::Hex(0xd8a440)};

// One house of a row. Its origin is the middle of its plan.
struct House {
    Vec2 plan;
    int storeys;
    Facade facade;
    Color color;
    RoofShape roof;
    Color roof_color;
    bool has_shops;

    // The ground floor is taller than the rest: 4 storeys give 3.8 + 3 * 3.2 = 13.4. It needs at
    // least one storey, which DrawHouse() sees to.
    double WallHeight() const { return kGroundFloorHeight + (storeys - 1) * kStoreyHeight; }
    // Roofs sit on top of the cornice, not on the wall. Only the street gable has no cornice and
    // starts at WallHeight().
    Vec3 RoofFoot() const { return {0, WallHeight() + kCorniceHeight, 0}; }
    // The eaves reach out on both sides: a plan of 8 by 14 gets a roof of 8.8 by 14.8.
    Vec2 RoofPlan() const { return plan + 2 * kEaves; }
    Color TrimColor() const { return Lerp(color, palette::kOffWhite, 0.6); }
    // Bricks and glass bring their own colour; plaster takes the house's.
    Color WallColor() const;
};

// For surfaces that don't show the façade's tile, such as blank walls, gable ends and the cheeks
// of an oriel. The tint stands in for the tile's own colour there; surfaces with the tile take the
// raw `color` instead.
Color House::WallColor() const {
    switch (facade) {
        case Facade::kRedBrick: return color * Color::Hex(0xa85c46);
        case Facade::kDarkBrick: return color * Color::Hex(0x705044);
        case Facade::kYellowBrick: return color * Color::Hex(0xb59e78);
        case Facade::kCurtainWall: return color * Color::Hex(0x7490a8);
        default: return color.Shaded(0.85);
    }
}

// Rounds to the nearest number of units but never to 0, so callers can divide by it. A length of
// 16 holds 5 bays of 3.2, or 2 shops of 7, which are then stretched to 8 each.
int Count(double length, double unit) { return std::max(1, static_cast<int>(std::lround(length / unit))); }

// Height outranks the city: from 9 storeys up the city doesn't matter. It goes by the plan's
// storeys, so a house that AddBuilding() raises by one keeps the style of its row.
const TownStyle& StyleOf(const BuildingPlan& plan) {
    return plan.storeys >= kFewestTowerStoreys ? TowerStyle() : TownStyleOf(plan.city_id);
}

int HousesIn(const BuildingPlan& plan) {
    return plan.storeys <= kMostCottageStoreys ? 1 : Count(plan.width, StyleOf(plan).frontage);
}

// Draws the looks of one house. A braced list is evaluated from left to right, which fixes the
// order of the draws; arguments in parentheses would not promise that. A low plan skips the draw
// for shops. A plan with 0 storeys still gets its ground floor.
House DrawHouse(const BuildingPlan& plan, double width, Random& random) {
    const TownStyle& style = StyleOf(plan);
    const TownStyle::Front& front = random.Pick(style.fronts);
    House house{{width, plan.depth},
                std::max(1, plan.storeys),
                front.facade,
                random.Pick(front.colors),
                random.Pick(style.roofs),
                random.Pick(style.roof_colors),
                plan.storeys > kMostCottageStoreys && random.Chance(0.7)};
    // These corrections follow the draws instead of steering them, so snow, for one, changes the
    // colour of the roof but nothing else about the building.
    if (house.facade == Facade::kPanel || house.facade == Facade::kOffice) house.roof = RoofShape::kFlat;
    // A street gable rises by 0.7 of the width, so at 11 it is already 7.7 high. Wider houses turn
    // their ridge along the street.
    if (house.roof == RoofShape::kStreetGable && width > 11) house.roof = RoofShape::kGable;
    if (plan.snowy) house.roof_color = palette::kFreshSnow;
    return house;
}

// The storeys above the ground floor of the wall that looks towards -z, cut from the façade's tile.
void AddUpperStoreys(MeshBuilder& mesh, const House& house, double width, double z, Random& random) {
    // Whole bays only, stretched or squeezed to fill the wall: a width of 14 gives 4 bays of 3.5.
    const int bays = Count(width, kBayWidth);
    const double bay_width = width / bays;
    mesh.Colored(house.color);
    // Storey 0 is the ground floor, so a house of one storey adds nothing here. Each plate covers
    // as many cells as one façade tile holds.
    for (int storey = 1; storey < house.storeys; storey += kFacadeStoreys)
        for (int bay = 0; bay < bays; bay += kFacadeBays) {
            // The last plate of a row or column takes what is left. Were a tile 4 bays wide, 5
            // bays would make one plate of 4 and one of 1.
            const Vec2 cells(std::min(kFacadeBays, bays - bay), std::min(kFacadeStoreys, house.storeys - storey));
            const Vec2 share = cells / Vec2(kFacadeBays, kFacadeStoreys);
            const Vec2 size = cells * Vec2{bay_width, kStoreyHeight};
            const Vec2 corner{bay * bay_width - width / 2, kGroundFloorHeight + (storey - 1) * kStoreyHeight};
            // The uv is cut by the same share as the plate, so windows keep their size on a
            // partial plate. A low plate keeps the end of the tile at v = 1.
            const UvRect part = UvOf(house.facade).Part({0, 1 - share.y}, {share.x, 1});
            // Flipping it lights other windows by night.
            mesh.Uv(random.Chance(0.5) ? part : part.FlippedX()).Plate({corner + size / 2, z}, size, Face::kBack);
        }
}

// Two quads: the cloth slopes from 2.75 at the wall down to 2.3 at its outer edge, and the hem
// hangs from there to 2.1. `z` is the wall's plane, and the awning reaches out towards -z.
void AddAwning(MeshBuilder& mesh, double x, double width, double z, const Color& color) {
    constexpr double kTop = 2.75, kEdge = 2.3, kHem = 2.1, kReach = 1.1;
    const double left = x - width / 2, right = x + width / 2, out = z - kReach;
    Textured(mesh, Tile::kCladding, color)
        .Quad({left, kEdge, out}, {left, kTop, z}, {right, kTop, z}, {right, kEdge, out});
    mesh.Quad({left, kHem, out}, {left, kEdge, out}, {right, kEdge, out}, {right, kHem, out});
}

void AddGroundFloor(MeshBuilder& mesh, const House& house, double width, double z, bool shops, Random& random) {
    // Shops and entrances share one grid. A wall of 16 has 2 units of 8, with their middles at x =
    // -4 and 4.
    const int units = Count(width, kShopWidth);
    const double unit_width = width / units;
    int shop = random.Int(0, kShopCount);
    for (int unit = 0; unit < units; ++unit) {
        const double x = (unit + 0.5) * unit_width - width / 2;
        const bool is_shop = shops && random.Chance(0.8);
        // Steps on from the last shop instead of drawing afresh, so that neighbours differ as long
        // as Int() leaves out its upper bound. It also moves on under an entrance, which keeps the
        // draw independent of `is_shop`.
        shop = (shop + random.Int(1, kShopCount)) % kShopCount;
        if (is_shop)
            Textured(mesh, {Tile::kShop, shop}, Lerp(house.color, kWhite, 0.6));
        else
            Textured(mesh, {Tile::kEntrance, random.Int(0, kEntranceCount)},
                     Lerp(house.color, house.WallColor(), 0.35));
        mesh.Plate({x, kGroundFloorHeight / 2, z}, {unit_width, kGroundFloorHeight}, Face::kBack);
        if (is_shop && random.Chance(0.4)) AddAwning(mesh, x, unit_width * 0.9, z, random.Pick(kAwningColors));
    }
}

// A wall that a neighbour hides is one blank quad.
void AddHouseWalls(MeshBuilder& mesh, const House& house, bool open_left, bool open_right, Random& random) {
    // In the order of the quarter turns below: street, left, back, right. Street and back are open
    // in any row.
    const bool open[] = {true, open_left, true, open_right};
    for (int side = 0; side < 4; ++side) {
        // Each wall is built as if it looked towards -z and is turned into place. The angle counts
        // from the house, not from the last wall, so `turned` must end with each pass.
        const auto turned = mesh.At(Vec3{}, 90 * side);
        // Odd sides swap the two measures. With a plan of 8 by 14, the street side is 8 wide at z
        // = -7 and the left side 14 wide at z = -4.
        const double width = house.plan[side % 2], z = -house.plan[1 - side % 2] / 2;
        if (open[side]) {
            // Side 2 is the back, which gets entrances but no shops.
            AddGroundFloor(mesh, house, width, z, house.has_shops && side != 2, random);
            AddUpperStoreys(mesh, house, width, z, random);
        } else {
            // It can't be left out: the neighbour may be one storey lower, and then the top of
            // this wall shows.
            Textured(mesh, Tile::kConcrete, house.WallColor());
            mesh.Plate({0, house.WallHeight() / 2, z}, {width, house.WallHeight()}, Face::kBack);
        }
    }
}

// A bay of windows that stands out of the street front, from the first floor up.
void AddOriel(MeshBuilder& mesh, const House& house, Random& random) {
    // Needs more than 3 storeys and at least 3 bays, which AddBuilding() checks first. With fewer
    // bays the range for the random bay below would be empty.
    constexpr double kReach = 0.9;
    // Two storeys less than the house leave the ground floor and the top floor free: 5 storeys
    // give an oriel of 3, unless the façade's tile holds fewer.
    const int bays = Count(house.plan.x, kBayWidth), storeys = std::min(house.storeys - 2, kFacadeStoreys);
    const Vec3 size{house.plan.x / bays, storeys * kStoreyHeight, kReach};
    const Vec3 middle{(random.Int(1, bays - 1) + 0.5) * size.x - house.plan.x / 2, kGroundFloorHeight + size.y / 2,
                      -(house.plan.y + kReach) / 2};
    const UvRect bay = UvOf(house.facade).Part({}, Vec2(1, storeys) / Vec2(kFacadeBays, kFacadeStoreys));
    // The windows go on the outer side only. The box then leaves out that side and the one against
    // the wall.
    Textured(mesh, house.facade, house.color).Uv(bay).Plate(middle - kForward * (kReach / 2), Vec2(size), Face::kBack);
    Plain(mesh, house.WallColor()).Box(middle, size, {Face::kBack, Face::kFront});
}

// The ledge over the ground floor, along the street.
void AddStringCourse(MeshBuilder& mesh, const House& house) {
    constexpr double kReach = 0.25;
    Plain(mesh, house.TrimColor());
    // Centred on the joint between ground floor and first floor. Of the box only the street side
    // and the underside remain, which are what shows from the pavement.
    mesh.Box({0, kGroundFloorHeight, -(house.plan.y + kReach) / 2}, {house.plan.x, 0.25, kReach},
             {Face::kFront, Face::kTop, Face::kLeft, Face::kRight});
}

void AddCornice(MeshBuilder& mesh, const House& house) {
    Plain(mesh, house.TrimColor());
    // Flares from the wall's plan to the roof's, so its upper edge meets the eaves at RoofFoot().
    AddSlopes(mesh, kUp * house.WallHeight(), house.plan, house.RoofPlan(), kCorniceHeight);
}

// Windows that stand out of the street side of a roof, starting `inset` behind the wall.
void AddDormers(MeshBuilder& mesh, const House& house, double inset, double lift) {
    constexpr Vec3 kSize{1.5, 1.7, 2.2};
    // A width of 16 gives 3 dormers, at x = -5.33, 0 and 5.33.
    const int count = Count(house.plan.x, 1.6 * kBayWidth);
    for (int i = 0; i < count; ++i) {
        const auto placed =
            mesh.At(house.RoofFoot() + Vec3{((i + 0.5) / count - 0.5) * house.plan.x, lift, inset - house.plan.y / 2});
        // Each dormer takes its window from the next bay of the tile. Without the cast this would
        // be an integer division and always 0.
        const double bay = static_cast<double>(i % kFacadeBays) / kFacadeBays;
        mesh.Colored(kWhite).Uv(UvOf(Facade::kPlaster).Part({bay + 0.05, 0.06}, {bay + 0.2, 0.4}));
        mesh.Plate({0, kSize.y / 2, 0}, {kSize.x, kSize.y}, Face::kBack);
        // The cheeks are triangles because the slope of the roof closes their lower edge.
        Plain(mesh, house.roof_color.Shaded(0.8)).Mirrored([&] {
            mesh.Triangle({kSize.x / 2, 0, 0}, {kSize.x / 2, kSize.y, 0}, {kSize.x / 2, kSize.y, kSize.z});
        });
        mesh.Plate({0, kSize.y, kSize.z / 2}, OnMap(kSize), Face::kTop);
    }
}

void AddChimney(MeshBuilder& mesh, const House& house, double rise, Random& random) {
    const Vec3 offset{(random.Chance(0.5) ? 0.3 : -0.3) * house.plan.x, 0, random.Real(-0.15, 0.15) * house.plan.y};
    // It starts at the foot of the roof, so no gap shows below it wherever it meets the slope.
    AddSlab(Textured(mesh, Tile::kBricks, Lerp(house.WallColor(), palette::kBrick, 0.4).Shaded(0.85)),
            house.RoofFoot() + offset, {0.8, rise + 1, 1.5});
}

// A stepped or bell-shaped wall that hides the end of the roof, with a hoist window.
void AddStreetGable(MeshBuilder& mesh, const House& house, double rise, Random& random) {
    // Right halves of the outlines, in shares of half the width and of the rise. Their points lie
    // on or outside the line from {1, 0} to {0, 1}, which is the slope of the roof behind; for
    // {0.72, 0.3} the sum is 1.02. A point inside that line would let the roof show.
    const Outline stepped{{1, 0},      {1, 0.3},     {0.72, 0.3}, {0.72, 0.6},
                          {0.45, 0.6}, {0.45, 0.88}, {0.2, 0.88}, {0.2, 1.15}};
    const Outline bell{{1, 0}, {1, 0.16}, {0.66, 0.42}, {0.48, 0.75}, {0.44, 1.05}, {0, 1.22}};
    const Outline shape = Scaled(Symmetric(random.Chance(0.5) ? stepped : bell), {house.plan.x / 2, rise});
    const auto placed = mesh.At(Vec3{0, house.WallHeight(), -house.plan.y / 2});
    const bool is_brick = house.facade == Facade::kRedBrick || house.facade == Facade::kDarkBrick;
    Textured(mesh, is_brick ? Tile::kBricks : Tile::kPlain, house.WallColor().Shaded(is_brick ? 1.12 : 1));
    // Three layers. The face lies in front, a white outline grown by 0.18 peeps out behind it as a
    // coping, and the last one closes the back, which is seen over the roof.
    mesh.Polygon(RingAtZ(shape, -0.06), -kForward);
    Plain(mesh, palette::kOffWhite).Polygon(RingAtZ(Inset(shape, -0.18), -0.02), -kForward);
    Plain(mesh, house.WallColor()).Polygon(RingAtZ(shape, 0), kForward);
    mesh.Colored(kWhite).Uv(UvOf(Facade::kDarkBrick).Part({0.045, 0.085}, {0.205, 0.445}));
    // At -0.1 it clears the face at -0.06.
    mesh.Plate({0, rise * 0.42, -0.1}, {1.3, 1.6}, Face::kBack);
}

void AddFlatRoof(MeshBuilder& mesh, const House& house, Random& random) {
    Textured(mesh, Tile::kConcrete, Lerp(house.roof_color, palette::kRoofFelt, 0.5))
        .Plate(house.RoofFoot(), house.RoofPlan(), Face::kTop);
    // Sized in shares of the house, so it stays smaller than a small roof too.
    const Vec3 plant_room{house.plan.x * random.Real(0.25, 0.5), 2.4, house.plan.y * random.Real(0.25, 0.45)};
    AddSlab(Textured(mesh, Tile::kCladding, palette::kPaleConcrete), house.RoofFoot() + kRight * random.Real(-2, 2),
            plant_room);
}

// Returns how far it rises.
double AddPitchedRoof(MeshBuilder& mesh, const House& house, Random& random) {
    constexpr double kMansardRise = 3, kMansardLean = 1.2;
    const Vec2 plan = house.RoofPlan();
    // With a roof plan 14.8 deep, a hip rises 2.96, while a gable's 5.62 is cut to 5.5.
    const double rise = std::min(5.5, (house.roof == RoofShape::kHip ? 0.2 : 0.38) * plan.y);
    Textured(mesh, house.roof == RoofShape::kMansard ? Tile::kSlates : Tile::kRoofTiles, house.roof_color);
    if (house.roof == RoofShape::kHip) {
        AddHipRoof(mesh, house.RoofFoot(), plan, rise);
    } else if (house.roof == RoofShape::kMansard) {
        // Steep slopes first, then a shallow hip on the plan they end in. Both must use the same
        // smaller plan or a gap opens between them.
        AddSlopes(mesh, house.RoofFoot(), plan, plan - 2 * kMansardLean, kMansardRise);
        AddHipRoof(mesh, house.RoofFoot() + kUp * kMansardRise, plan - 2 * kMansardLean, 1.2);
        AddDormers(mesh, house, -0.3, 0.3);
    } else if (house.roof == RoofShape::kStreetGable) {
        const double gable_rise = 0.7 * house.plan.x;
        // The ridge has to run away from the street, so width and depth change places. Pop() ends
        // the turn before the gable wall is added, which is laid out along the street.
        mesh.Push().Turn(Yaw(90));
        // Shorter than the house by 0.05 at each end, which keeps the roof's end behind the gable
        // wall.
        AddGableRoof(mesh, kUp * house.WallHeight(), {house.plan.y - 0.1, house.plan.x}, gable_rise, house.WallColor());
        AddStreetGable(mesh.Pop(), house, gable_rise, random);
    } else {
        AddGableRoof(mesh, house.RoofFoot(), plan, rise, house.WallColor());
        // The front stands 0.6 behind the wall and so 1 behind the eaves. There the slope has
        // climbed 2 * rise / plan.y, which is just the lift it needs: 0.74 for a rise of 5.5 over
        // 14.8.
        if (random.Chance(0.6)) AddDormers(mesh, house, 0.6, 2 * rise / plan.y);
    }
    return rise;
}

void AddRoof(MeshBuilder& mesh, const House& house, Random& random) {
    // A street gable goes on straight from the wall, so a ledge would cut it off.
    if (house.roof != RoofShape::kStreetGable) AddCornice(mesh, house);
    if (house.roof == RoofShape::kFlat) return AddFlatRoof(mesh, house, random);
    const double rise = AddPitchedRoof(mesh, house, random);
    if (house.roof != RoofShape::kStreetGable) AddChimney(mesh, house, rise, random);
}

}  // namespace

double AddBuilding(MeshBuilder& mesh, const BuildingPlan& plan) {
    Random random(plan.seed);
    const bool is_cottage = plan.storeys <= kMostCottageStoreys;
    const int count = HousesIn(plan);
    // The height of the origin under the placements already on the mesh, so that the shading
    // starts at this building's foot.
    const double width = plan.width / count, ground = mesh.Placed({}).y;
    // Marks where this building begins, so the shading leaves earlier vertices alone.
    const std::size_t first = mesh.VertexCount();
    double height = 0;
    for (int i = 0; i < count; ++i) {
        House house = DrawHouse(plan, width, random);
        if (i % 2 == 1 && random.Chance(0.6)) ++house.storeys;
        // From the middle of the street front to the middle of one house: two houses in a width of
        // 16 stand at x = -4 and 4, half the depth back.
        const auto placed = mesh.At(Vec3{(i + 0.5) * width - plan.width / 2, 0, plan.depth / 2});
        AddHouseWalls(mesh, house, i == 0, i == count - 1, random);
        AddRoof(mesh, house, random);
        if (!is_cottage) AddStringCourse(mesh, house);
        // More than 3 * 3.2 = 9.6 wide means at least 3 bays, as AddOriel() needs.
        if (house.storeys > 3 && width > 3 * kBayWidth && house.roof != RoofShape::kFlat && random.Chance(0.4))
            AddOriel(mesh, house, random);
        if (is_cottage)
            AddWalls(Plain(mesh, palette::kPaleConcrete), RectangleOutline(house.plan), -kFoundationDepth, 0,
                     Vec2{INFINITY});
        height = std::max(height, house.WallHeight());
    }
    // Less of the sky reaches the bottom of a street.
    mesh.ShadeByHeight(first, ground, 0.9, ground + 10);
    return height;
}

void AddDistantBuilding(MeshBuilder& mesh, const BuildingPlan& plan) {
    constexpr double kHiddenBy = 0.6;
    Random random(plan.seed);
    // Nothing may be drawn before this, or the colours would no longer match the near building. It
    // uses the full width, so in a row the roof's shape can still differ.
    const House house = DrawHouse(plan, plan.width, random);
    const Vec2 size = house.plan - 2 * kHiddenBy;
    // The share of the tile that the walls fill, at most all of it; larger walls stretch the tile.
    const Vec2 cells = glm::min(Vec2(Count(size.x, kBayWidth), house.storeys) / kDistantFacadeCells, 1.0);
    const auto placed = mesh.At(Vec3{0, 0, plan.depth / 2});
    Textured(mesh, Tile::kDistantFacade, house.WallColor().Shaded(1.15)).Uv(UvOf(Tile::kDistantFacade).Part({}, cells));
    AddWalls(mesh, RectangleOutline(size), 0, house.WallHeight(), Vec2{INFINITY});
    // Over a row of houses it must stay down in the valleys between their roofs.
    const bool is_low = house.roof == RoofShape::kFlat || HousesIn(plan) > 1;
    // 0.4 stays below the cornice of 0.45, and so under a flat roof. Otherwise a plan of 16 by 14
    // gives 0.22 * 12.8 = 2.8.
    const double rise = is_low ? 0.4 : 0.22 * std::min(size.x, size.y);
    AddSlopes(Plain(mesh, house.roof_color.Shaded(0.78)), kUp * house.WallHeight(), size, {}, rise);
}

}  // namespace fw
