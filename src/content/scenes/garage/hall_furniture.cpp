// What stands along the hall's walls. It is all low or flat, so that the circling camera clears it.
#include "content/scenes/garage/hall.h"
#include "content/shapes/mesh_builder.h"
#include "engine/core/random.h"

namespace fw::hall {
namespace {

constexpr Color kToolRed = Color::Hex(0xc8281e);
constexpr Color kRackBlue = Color::Hex(0x2458a8);
constexpr Color kSteel = Color::Hex(0xaab1bb);
constexpr Color kRubber = Color::Hex(0x26272b);
constexpr Color kCardboard = Color::Hex(0xb98f5c);

// A box that stands on `foot`.
void AddBlock(MeshBuilder& mesh, const Vec3& foot, const Vec3& size) { mesh.Box(foot + kUp * size.y / 2, size); }

// Stacks equal drawer fronts above a plinth, on the side towards the room. A chest 1 high with
// three drawers has a pitch of 0.3 and fronts centred at 0.25, 0.55 and 0.85.
void AddDrawers(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, int drawers) {
    constexpr double kPlinth = 0.1;
    const auto placed = mesh.At(foot);
    AddBlock(mesh.Surface(kRubber, finish::kPlastic), {}, size);
    const double pitch = (size.y - kPlinth) / drawers;
    for (int drawer = 0; drawer < drawers; ++drawer) {
        const Vec3 face{0, kPlinth + (drawer + 0.5) * pitch, -size.z / 2};
        // Fronts are slightly smaller than their share, so that the dark body shows as a gap
        // between them.
        mesh.Surface(kToolRed, finish::kEnamel).Box(face, {size.x - 0.05, pitch - 0.025, 0.04});
        mesh.Surface(kSteel, finish::kEnamel).Box(face + Vec3{0, pitch * 0.25, -0.03}, {size.x * 0.7, 0.03, 0.03});
    }
}

// Rows of spanners by size, under a lamp.
void AddToolBoard(MeshBuilder& mesh, const Vec3& middle, const Vec2& size) {
    constexpr int kSpanners = 8;
    const auto placed = mesh.At(middle);
    mesh.Surface(Color::Hex(0x77808e), {.gloss = 10, .glow = 60}).Box({}, {size.x, size.y, 0.04});
    mesh.Surface(Color::Hex(0xffe9c4), finish::kLamp).Box({0, size.y / 2, -0.12}, {size.x, 0.06, 0.2});
    // Only the right half is laid out here, and Mirrored supplies the left. Both the hook's
    // distance from the middle and the spanner's length grow with the index, so the longest hang
    // outermost.
    mesh.Surface(kRubber, finish::kPlastic).Mirrored([&] {
        for (int spanner = 0; spanner < kSpanners; ++spanner) {
            // On a board 3.6 wide the hooks run from about 0.15 to 1.63 from the middle, inside
            // its half width of 1.8.
            const Vec3 hook{size.x / 2 * (spanner + 0.7) / (kSpanners + 0.5), size.y * 0.28, -0.04};
            const Vec3 jaw = hook - kUp * (0.25 + 0.05 * spanner);
            mesh.Beam(hook, jaw, {0.035, 0.02}).Disc(jaw - kForward * 0.02, -kForward, 0.045, 6);
        }
    });
}

// About the pen.
void AddTyre(MeshBuilder& mesh, Axis axle) {
    constexpr double kRadius = 0.52, kBead = 0.29, kHalfWidth = 0.16, kShoulder = 0.06;
    // The profile gives radius and place along the axle, from one bead over the tread to the
    // other. It is left open between the beads, which makes the hole.
    mesh.Surface(kRubber.Shaded(1.5), finish::kPlastic)
        .Lathe({{kBead, -kHalfWidth},
                {kRadius - kShoulder, -kHalfWidth},
                {kRadius, kShoulder - kHalfWidth},
                {kRadius, kHalfWidth - kShoulder},
                {kRadius - kShoulder, kHalfWidth},
                {kBead, kHalfWidth}},
               14, axle);
}

void AddDrum(MeshBuilder& mesh, const Vec3& foot, const Color& color) {
    constexpr double kRadius = 0.3, kTall = 0.9;
    mesh.Surface(color, finish::kEnamel).Cylinder(foot, foot + kUp * kTall, kRadius);
    // The pale band covers the middle third. It is 0.01 wider than the drum so that it shows, and
    // needs no caps.
    mesh.Colored(kDaylight).Cylinder(foot + kUp * kTall / 3, foot + kUp * kTall * 2 / 3, kRadius + 0.01, 12, kNoCaps);
}

void AddRack(MeshBuilder& mesh, const Vec3& size, std::initializer_list<double> shelves) {
    mesh.Mirrored([&] {
        for (const double z : {-0.1, -size.z})
            AddBlock(mesh.Surface(kRackBlue, finish::kEnamel), {size.x / 2, 0, z}, {0.09, size.y, 0.09});
    });
    for (const double y : shelves)
        mesh.Surface(kAmber.Shaded(0.85), finish::kEnamel).Box({0, y - 0.05, -size.z / 2}, {size.x, 0.1, size.z});
}

}  // namespace

void AddRollerDoor(MeshBuilder& mesh) {
    constexpr Vec2 kOpening{4.5, 5.2};
    constexpr int kSlats = 10, kGlazedSlat = 6, kPanes = 4;
    constexpr double kSlat = kOpening.y / kSlats, kPane = kOpening.x / kPanes;
    // The slats grow lighter from 0.7 at the floor to 1.06 at the top.
    for (int slat = 0; slat < kSlats; ++slat)
        mesh.Surface(Color::Hex(0x5c6675).Shaded(0.7 + 0.04 * slat), finish::kPlastic)
            .BevelledBox({0, (slat + 0.5) * kSlat, -0.06}, {kOpening.x, kSlat, 0.12}, 0.04);
    for (int pane = 0; pane < kPanes; ++pane)
        mesh.Surface(Color::Hex(0x6f9ed8), finish::kLamp)
            .Plate({(pane + 0.5) * kPane - kOpening.x / 2, (kGlazedSlat + 0.5) * kSlat, -0.13},
                   {kPane * 0.75, kSlat * 0.6}, Face::kBack);
    mesh.Surface(kAmber.Shaded(0.85), finish::kEnamel).Mirrored([&] {
        AddBlock(mesh, {kOpening.x / 2, 0, -0.1}, {0.16, kOpening.y, 0.2});
    });
    AddBlock(mesh.Colored(kIron), {0, kOpening.y, -0.25}, {kOpening.x + 0.4, 0.55, 0.5});
}

void AddWorkbench(MeshBuilder& mesh) {
    constexpr Vec3 kChest{1.2, 1, 0.75}, kCupboard{1.1, 2.1, 0.7};
    // The bench is as wide as its three chests and reaches from -2.4 to 1.2, which leaves the
    // cupboard its place from 1.35 to 2.45.
    constexpr double kBenchX = -0.6, kBenchWidth = 3 * kChest.x;
    for (const int chest : {-1, 0, 1})
        AddDrawers(mesh, {kBenchX + chest * kChest.x, 0, -kChest.z / 2}, kChest, chest == 0 ? 3 : 5);
    AddBlock(mesh.Surface(kSteel, finish::kPlastic), {kBenchX, kChest.y, -0.42}, {kBenchWidth + 0.08, 0.06, 0.84});
    AddToolBoard(mesh, {kBenchX, 1.75, -0.03}, {kBenchWidth, 1.2});
    AddDrawers(mesh, {1.9, 0, -kCupboard.z / 2}, kCupboard, 8);
    // The box stands at 1.06, the upper face of the worktop, and must move with it.
    AddBlock(mesh.Surface(kRackBlue, finish::kEnamel), {-1.7, kChest.y + 0.06, -0.5}, {0.6, 0.26, 0.3});
}

void AddTyreRack(MeshBuilder& mesh) {
    constexpr Vec3 kRack{3.6, 2.6, 1};
    constexpr double kLowShelf = 0.2, kHighShelf = 1.45, kPitch = 0.4;
    const auto placed = mesh.At(Vec3{-0.7, 0, 0});
    AddRack(mesh, kRack, {kLowShelf, kHighShelf});
    for (const double shelf : {kLowShelf, kHighShelf}) {
        // The bound shrinks with the shelf's height, so the low shelf takes eight tyres and the
        // high one seven. The pitch of 0.4 leaves 0.08 between tyres 0.32 wide.
        for (double x = kPitch - kRack.x / 2; x < kRack.x / 2 - shelf / 2; x += kPitch) {
            // The 0.52 is the radius in AddTyre, which sets the tread on the shelf. The two must
            // change together.
            const auto stood = mesh.At(Vec3{x, shelf + 0.52, -kRack.z / 2});
            AddTyre(mesh, Axis::kX);
        }
    }
    for (int tyre = 0; tyre < 4; ++tyre) {
        // Lying tyres are 0.32 thick, so the first is centred at 0.16 and the stack ends at 1.28.
        // Every second one is shifted by 0.04 for an uneven look. The pen is still moved by the
        // rack's -0.7 here.
        const auto stacked = mesh.At(Vec3{2.65 + 0.04 * (tyre % 2), 0.16 + 0.32 * tyre, -0.7});
        AddTyre(mesh, Axis::kY);
    }
}

void AddStores(MeshBuilder& mesh) {
    constexpr Vec3 kRack{3.2, 2.6, 0.8};
    constexpr double kSlot = 0.75;
    const Color colors[] = {kCardboard, kCardboard.Shaded(0.8), kRackBlue, kCardboard.Shaded(1.1), kToolRed};
    const std::initializer_list<double> shelves = {0.2, 1.1, 2};
    // A generator with a fixed seed is made on each call, so the choice of boxes does not vary
    // from one bay of stores to the next.
    Random random(7);
    const auto placed = mesh.At(Vec3{0.9, 0, 0});
    AddRack(mesh, kRack, shelves);
    // Four boxes to a shelf, at -1.1, -0.35, 0.4 and 1.15. Their widths stay below the slot of
    // 0.75, so neighbours cannot touch, and their heights below the 0.8 that is free under the
    // next shelf.
    for (const double shelf : shelves)
        for (double x = 0.5 - kRack.x / 2; x < kRack.x / 2 - 0.3; x += kSlot)
            AddBlock(mesh.Surface(colors[random.Int(0, std::ssize(colors))], finish::kMatte), {x, shelf, -kRack.z / 2},
                     {random.Real(0.45, 0.7), random.Real(0.3, 0.65), 0.6});
    // The rack was moved right by 0.9 to make room for the drums on its left.
    AddDrum(mesh, {-2.25, 0, -0.45}, kRackBlue);
    AddDrum(mesh, {-2.95, 0, -0.55}, kToolRed);
}

}  // namespace fw::hall
