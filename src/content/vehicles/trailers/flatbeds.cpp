// Open decks, and what is strapped on them.
#include "content/vehicles/trailers/trailer_shop.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr Color kPine = Color::Hex(0xdcb97e);
constexpr double kBearerHeight = 0.1;
// Height of the underside of a load that rests on one layer of bearers.
constexpr double kLoadBottom = kDeckTop + kBearerHeight;

void BuildFlatbed(TrailerShop& shop, const Color& frame) {
    BuildFlatDeck(shop, frame);
    AddHeadboard(shop, frame, 3);
}

// Takes the height of the bearer's underside, so that bearers can also go between stacked packs.
void AddBearer(MeshBuilder& mesh, double bottom, double z) {
    mesh.Surface(kPine.Shaded(0.6), finish::kMatte).Box({0, bottom + kBearerHeight / 2, z}, {2.3, kBearerHeight, 0.12});
}

// The crossbar is centred on the deck's surface, so its upper half rises 0.1 and ends level with
// kLoadBottom; logs can lie on it without bearers. The stakes taper and lean out slightly. Their
// top is a height in trailer space, not a length.
void AddStakes(MeshBuilder& mesh, const Color& color, double z, double top) {
    mesh.Surface(color, finish::kEnamel).Box({0, kDeckTop, z}, {2 * kTrailerHalfWidth, 0.2, 0.16});
    mesh.Mirrored([&] { mesh.Cone({1.21, kDeckTop, z}, {1.23, top, z}, 0.07, 0.04, 6); });
}

// Boards that lie along x.
void PaintBoards(Canvas& canvas, const Vec2& size, const Vec2& board) {
    // A fixed seed, so the shades do not depend on what was painted before.
    Random random(1);
    // Each board is drawn 0.012 short in both directions, and the ground colour shows through as
    // the joint. Boards of 2 by 0.2 on a 2 by 2 canvas make ten rows of one.
    for (double y = 0; y < size.y; y += board.y)
        for (double x = 0; x < size.x; x += board.x)
            canvas.Rect({x, y}, board - 0.012).Fill(kPine.Shaded(random.Real(0.84, 1.06)));
    canvas.Noise(0.04, 0.04);
}

// Turns of a spiral, or the rings of a tree.
void PaintRings(Canvas& canvas, int count, const Color& color) {
    // Expects a canvas one unit wide. The last ring has radius 0.5 and touches the edge.
    for (int ring = 1; ring <= count; ++ring) canvas.Circle({0.5, 0.5}, 0.5 * ring / count).Stroke(color, 0.016);
    canvas.Noise(0.1, 0.03);
}

// Lies along z, with the sheet's pattern round it and its rear on both ends.
void AddRoll(TrailerShop& shop, const Vec2& axis, double radius, double front, double back, double shade) {
    constexpr int kSides = 12;
    MeshBuilder& mesh = shop.mesh;
    const Color tint = kWhite.Shaded(shade);
    shop.Wearing(sheet::kPattern, finish::kMatte, [&] {
        // Drawn without caps, because the ends need another part of the sheet. The switch to the
        // rear picture has to follow the cylinder, or the round side would wear it too.
        mesh.Colored(tint).Cylinder({axis, back}, {axis, front}, radius, kSides, kNoCaps).Uv(sheet::kRear);
        // Uses the same number of sides as the cylinder, so that the ends meet its rim.
        const Outline section = Moved(CircleOutline(radius, kSides), axis);
        mesh.Polygon(RingAtZ(section, front), kForward).Polygon(RingAtZ(section, back), -kForward);
    });
}

void PaintStreaks(Canvas& canvas, const Color& color, const Vec2& stroke, int count) {
    Random random(2);
    for (int i = 0; i < count; ++i) {
        // The spot is the middle of the streak, so a streak is twice as long as stroke: {0, 0.05}
        // gives 0.1.
        const Vec2 at{random.Unit(), random.Unit()};
        canvas.Line(at - stroke, at + stroke).Stroke(color.Shaded(random.Real(0.6, 1.35)), 0.008);
    }
}

}  // namespace

void BuildCrateFlatbed(TrailerShop& shop) {
    BuildFlatbed(shop, Color::Hex(0x1f4f94));
    shop.Paint(sheet::kPattern, {2, 2}, kPine.Shaded(0.4), [](Canvas& canvas) {
        PaintBoards(canvas, {2, 2}, {2, 0.2});
        // The wider dark stroke goes first. The lighter one covers its middle and leaves a dark
        // edge of (0.19 - 0.15) / 2 = 0.02 on both sides of the crate's frame.
        canvas.Rect({0.07, 0.07}, {1.86, 1.86}).Stroke(kPine.Shaded(0.45), 0.19);
        canvas.Rect({0.07, 0.07}, {1.86, 1.86}).Stroke(kPine.Shaded(0.85), 0.15);
        canvas.Text("FRAGILE", {1, 1.35}, {.size = 0.26, .font = Font::kBlack}).Fill(Color::Hex(0x8e2218));
        canvas.Icon("wine_bar", {0.75, 0.8}, 0.5).Icon("upload", {1.25, 0.8}, 0.5).Fill(Color::Hex(0x2b2622));
    });
    // Front face of the next crate, moving backwards. The five crates and the gaps between them
    // take 11.5 + 4 * 0.17 = 12.18, which ends 12.53 behind the layout's front. Nothing here
    // compares that with body_back, so check it when changing a size.
    double z = shop.layout.front - 0.35;
    for (const Vec3& size : {Vec3{2.3, 2.2, 2.5}, {2.2, 1.6, 2.1}, {2.3, 2.3, 2.7}, {2, 1.4, 1.9}, {2.25, 1.9, 2.3}}) {
        const double middle = z - size.z / 2;
        shop.Wearing(sheet::kPattern, finish::kMatte, [&] {
            shop.mesh.Box({0, kLoadBottom + size.y / 2, middle}, size);
        });
        // Straps share their z with the bearers, so they pull down where the crate is supported.
        // On the first crate that is 0.9 either side of its middle.
        for (const double offset : {-0.36, 0.36}) {
            AddBearer(shop.mesh, kDeckTop, middle + offset * size.z);
            AddStrap(shop.mesh, {{size.x / 2, kLoadBottom + size.y}}, middle + offset * size.z);
        }
        z -= size.z + 0.17;
    }
}

void BuildPipeFlatbed(TrailerShop& shop) {
    constexpr Color kFrame = Color::Hex(0xb3261e);
    constexpr double kRadius = 0.38, kWall = 0.045, kFront = 1, kBack = -11.2;
    MeshBuilder& mesh = shop.mesh;
    BuildFlatbed(shop, kFrame);
    // Three touching pipes have their centres on a triangle with sides of 2 * kRadius, whose
    // height is kRadius * sqrt(3), about 0.66.
    const double rise = kRadius * std::sqrt(3.0);
    for (int row = 0; row < 3; ++row) {
        for (int pipe = 0; pipe < 3 - row; ++pipe) {
            // Each row has one pipe fewer and shifts by one radius, so it lies in the hollows
            // below. In radii, x runs -2, 0, 2, then -1, 1, then 0.
            const auto pen = mesh.At({(2 * pipe + row - 2) * kRadius, kLoadBottom + kRadius + row * rise, 0});
            const double bore = kRadius - kWall;
            // The three profiles of a pipe join end to end: a plug inside the bore, the bore, the
            // wall's end, a bare band and the painted outside up to a closed front. Keep their
            // direction when editing, as it decides which way the surface faces.
            Use(mesh, {Color::Hex(0x2e6f63), finish::kEnamel})
                .Lathe({{kRadius, kBack + 0.25}, {kRadius, kFront}, {0, kFront}}, 16, Axis::kZ);
            Use(mesh, coat::kAluminium).Lathe({{bore, kBack}, {kRadius, kBack}, {kRadius, kBack + 0.25}}, 16, Axis::kZ);
            // Marks where the bore's vertices begin, so that the edit leaves the rest of the mesh
            // alone. The plug at kBack + 1.5 turns black while the mouth at kBack keeps its
            // colour, and the bore darkens inwards between them.
            const std::size_t inside = mesh.VertexCount();
            Use(mesh, coat::kSteel).Lathe({{0, kBack + 1.5}, {bore, kBack + 1.5}, {bore, kBack}}, 16, Axis::kZ);
            mesh.Edit(inside, [](Vertex& vertex) {
                if (vertex.position.z > kBack + 1) vertex.color = Pack(kBlack);
            });
        }
    }
    // The right half of the strap's path, over the outer bottom pipe and then the top one. The
    // line through their centres leans so that its normal stands at 30 degrees; leaving one arc
    // and entering the other at that angle makes the straight run touch both pipes.
    Outline over = Arc({2 * kRadius, kLoadBottom + kRadius}, kRadius, 0, 30, 1);
    for (const Vec2& point : Arc({0, kLoadBottom + kRadius + 2 * rise}, kRadius, 30, 80, 2)) over.push_back(point);
    for (const double z : {-0.3, -3.6, -6.9, -10.2}) {
        AddStakes(mesh, kFrame, z, 2.6);
        AddStrap(mesh, over, z + 0.4);
    }
}

void BuildLogBunks(TrailerShop& shop) {
    constexpr Color kFrame = Color::Hex(0xd9561a), kBark = Color::Hex(0x6a4a32);
    constexpr double kPitch = 0.56, kLogLength = 5.9;
    AddHeadboard(shop, kFrame, 3.7);
    shop.Paint(sheet::kPattern, {1, 1}, kBark, [&](Canvas& canvas) { PaintStreaks(canvas, kBark, {0, 0.05}, 700); });
    shop.Paint(sheet::kRear, {1, 1}, Ink::Radial({0.5, 0.5}, 0.5, kPine.Shaded(0.85), kPine.Shaded(1.05)),
               [&](Canvas& canvas) {
                   PaintRings(canvas, 7, kPine.Shaded(0.7));
                   canvas.Circle({0.5, 0.5}, 0.5).Stroke(kBark, 0.12);
               });
    Random random(3);
    for (const double front : {1.0, -5.3}) {
        for (int row = 0; row < 4; ++row) {
            // Rows alternate between four logs and three, each centred on x = 0: -0.84, -0.28,
            // 0.28, 0.84, then -0.56, 0, 0.56. The factor 0.87 is about sqrt(3) / 2, which lets a
            // row settle into the one below.
            const int logs = 4 - row % 2;
            for (int log = 0; log < logs; ++log) {
                const Vec2 axis{(log - (logs - 1) / 2.0) * kPitch, kLoadBottom + kPitch / 2 + row * kPitch * 0.87};
                // Radii vary around half the pitch, from 0.258 to 0.302, so neighbours may overlap
                // a little or leave a gap. The piles are 0.4 apart; with opposite slips of 0.15
                // they still keep 0.1.
                const double slip = random.Real(-0.15, 0.15), radius = kPitch * random.Real(0.46, 0.54);
                AddRoll(shop, axis, radius, front + slip, front + slip - kLogLength, random.Real(0.8, 1));
            }
        }
        // Measured from the front of logs 5.9 long: one set in the middle and one 0.8 from either
        // end.
        for (const double offset : {0.8, 2.95, 5.1}) AddStakes(shop.mesh, kFrame, front - offset, 3.7);
    }
}

void BuildTimberFlatbed(TrailerShop& shop) {
    constexpr Vec3 kPack{2.3, 0.66, 3.9};
    BuildFlatbed(shop, Color::Hex(0x2c6a3c));
    shop.Paint(sheet::kPattern, {4, 0.66}, kPine.Shaded(0.4), [](Canvas& canvas) {
        PaintBoards(canvas, {4, 0.66}, {4, 0.11});
    });
    shop.Paint(sheet::kRear, {2.3, 0.66}, kPine.Shaded(0.35), [](Canvas& canvas) {
        PaintBoards(canvas, {2.3, 0.66}, {0.23, 0.11});
    });
    for (const double z : {-0.85, -5.0, -9.15}) {
        double bottom = kDeckTop;
        // A pack and its bearers raise bottom by 0.76. After three rounds it is 2.28 above the
        // deck, exactly the top of the last pack, which is why the strap can use it below.
        for (int pack = 0; pack < 3; ++pack, bottom += kPack.y + kBearerHeight) {
            for (const double offset : {-1.2, 1.2}) AddBearer(shop.mesh, bottom, z + offset);
            const auto pen = shop.mesh.At({0, bottom + kBearerHeight + kPack.y / 2, z});
            shop.Wearing(sheet::kRear, finish::kMatte, [&] {
                shop.mesh.Box({}, kPack, {Face::kLeft, Face::kRight, Face::kTop});
            });
            shop.Wearing(sheet::kPattern, finish::kMatte, [&] {
                // The two passes share out the pack's six faces. Here the box is turned by 90
                // degrees, so length and width trade places and boards painted along x run along
                // the trailer.
                shop.mesh.Turn(Yaw(90)).Box({}, {kPack.z, kPack.y, kPack.x},
                                            {Face::kLeft, Face::kRight, Face::kBottom});
            });
        }
        for (const double offset : {-1.2, 1.2}) AddStrap(shop.mesh, {{kPack.x / 2, bottom}}, z + offset);
    }
}

void BuildHayFlatbed(TrailerShop& shop) {
    constexpr Color kStraw = Color::Hex(0xd2ad4e);
    constexpr double kRadius = 0.62, kBaleLength = 1.3;
    BuildFlatbed(shop, Color::Hex(0x8e2a1e));
    shop.Paint(sheet::kPattern, {1, 1}, kStraw, [&](Canvas& canvas) {
        PaintStreaks(canvas, kStraw, {0.03, 0.004}, 1500);
    });
    shop.Paint(sheet::kRear, {1, 1}, kStraw, [&](Canvas& canvas) { PaintRings(canvas, 11, kStraw.Shaded(0.66)); });
    // The lower bales touch at x = 0 and the upper one rests between them, so the strap bends at
    // 30 degrees here as well.
    const Vec2 lower{kRadius, kDeckTop + kRadius}, upper{0, lower.y + kRadius * std::sqrt(3.0)};
    Outline over = Arc(lower, kRadius, 0, 30, 1);
    for (const Vec2& point : Arc(upper, kRadius, 30, 80, 2)) over.push_back(point);
    Random random(4);
    // A row is added while its rear end stays ahead of body_back, so no bale hangs over. Rows
    // follow at 1.37.
    for (double front = 1.1; front - kBaleLength > shop.layout.body_back; front -= kBaleLength + 0.07) {
        for (const Vec2& axis : {lower, Vec2{-lower.x, lower.y}, upper})
            AddRoll(shop, axis, kRadius, front, front - kBaleLength, random.Real(0.84, 1));
        AddStrap(shop.mesh, over, front - kBaleLength / 2);
    }
}

}  // namespace fw
