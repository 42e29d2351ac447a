// Closed bodies: curtain-siders, boxes, the livestock van and shipping containers.
#include "content/vehicles/trailers/trailer_shop.h"

namespace fw {
namespace {

// Side and door pictures use the units of the geometry, with y running down from the roof edge, so
// an offset such as size.y - 0.52 is measured up from the bottom.
constexpr double kWallHeight = kTrailerRoof - kDeckBottom;
constexpr Vec2 kDoorSize{2 * kTrailerHalfWidth, kWallHeight};
constexpr Color kSeam = kBlack.WithAlpha(0.45);
constexpr Color kCream = Color::Hex(0xf6edd2);

// The ground colour serves the walls and also the icon, which therefore looks cut out of the
// accent-coloured badge. The lettering colour is shared by the name and the slogan.
struct Brand {
    const char *name, *slogan, *icon;
    Color ground, accent, lettering;
};

Vec2 SideSize(const TrailerShop& shop) { return {shop.layout.BodyLength(), kWallHeight}; }

void PaintBadge(Canvas& canvas, const Brand& brand, const Vec2& center, double radius) {
    canvas.Circle(center, radius).Fill(brand.accent).Icon(brand.icon, center, radius * 1.3).Fill(brand.ground);
}

void PaintLivery(Canvas& canvas, const Brand& brand, const Vec2& size) {
    // The wave starts left of the picture and ends right of it, so the fill shows no edge at
    // either side. It comes in at 86% of the height and climbs to 30% at the right.
    canvas.MoveTo({-1, size.y * 0.86})
        .CurveTo(size * Vec2{0.45, 0.98}, size * Vec2{0.75, 0.85}, {size.x + 1, size.y * 0.3});
    canvas.LineTo(size + 1.0).LineTo({-1, size.y + 1}).Fill(brand.accent);
    PaintBadge(canvas, brand, {1.45, 1.2}, 0.78);
    // Lettering starts at 2.6 and may run to 80% of the length: a side 10 long leaves 8 - 2.6 =
    // 5.4. A side shorter than 3.25 would leave no width at all.
    const double width = size.x * 0.8 - 2.6;
    canvas.Text(brand.name, {2.6, 1.02},
                {.size = 1.2, .font = Font::kBlack, .align = Lettered::kFromLeft, .max_width = width});
    canvas.Text(
        brand.slogan, {2.65, 1.85},
        {.size = 0.36, .font = Font::kMedium, .align = Lettered::kFromLeft, .max_width = width, .spacing = 0.12});
    // Neither text above has a fill of its own, so this one colours both.
    canvas.Fill(brand.lettering);
}

// Call this after the livery, so that the shading of the folds falls across the lettering too. The
// last fold may run past the end of the side, where the picture cuts it off.
void PaintCurtainFolds(Canvas& canvas, const Vec2& size) {
    constexpr double kPitch = 0.62;
    for (double x = 0; x < size.x; x += kPitch) {
        canvas.Rect({x, 0}, {kPitch, size.y});
        // Each fold is darkest at its two edges and clear between 30% and 80%, so where two folds
        // meet the dark edges join into one crease.
        canvas.Fill(Ink::Linear(
            {x, 0}, {x + kPitch, 0},
            {{0, kBlack.WithAlpha(0.13)}, {0.3, kTransparent}, {0.8, kTransparent}, {1, kBlack.WithAlpha(0.07)}}));
        // Strap and buckle are both centred on the crease: 0.05 wide from x - 0.025, and 0.07 wide
        // from x - 0.035.
        canvas.Rect({x - 0.025, size.y - 0.52}, {0.05, 0.52}).Fill(Color::Hex(0x202124));
        canvas.Rect({x - 0.035, size.y - 0.36}, {0.07, 0.1}).Fill(coat::kAluminium.color);
    }
}

void PaintDoors(TrailerShop& shop, const Brand& brand) {
    shop.Paint(sheet::kRear, kDoorSize, brand.ground, [&](Canvas& canvas) {
        const double middle = kDoorSize.x / 2;
        canvas.Rect({-1, kWallHeight - 0.6}, {5, 1}).Fill(brand.accent);
        PaintBadge(canvas, brand, {middle, 0.85}, 0.46);
        canvas.Text(brand.name, {middle, 1.66}, {.size = 0.36, .font = Font::kBlack, .max_width = 2.1})
            .Fill(brand.lettering);
        canvas.Line({middle, 0}, {middle, kWallHeight}).Stroke(kSeam, 0.025);
        // Subtracting 0.38 from the height after starting at 0.16 leaves 0.22 free at the bottom,
        // while the sides keep 0.12 each.
        canvas.Rect({0.12, 0.16}, kDoorSize - Vec2{0.24, 0.38}).Stroke(Color::Hex(0xd8261c), 0.04);
    });
}

// Takes the z of the door's face and builds outwards from it, towards -z. Only the right half is
// described and the mirror supplies the left, giving four lock bars. The x positions are fixed and
// not scaled, so they suit bodies about as wide as the vans and containers that share this.
void AddDoorGear(MeshBuilder& mesh, double back, double bottom, double top) {
    Use(mesh, coat::kAluminium).Mirrored([&] {
        for (const double x : {0.2, 0.8}) {
            mesh.Cylinder({x, bottom + 0.05, back - 0.03}, {x, top - 0.05, back - 0.03}, 0.016, 5, kNoCaps);
            mesh.Box({x + 0.13, bottom + 0.45, back - 0.035}, {0.3, 0.035, 0.025});
        }
        for (const double share : {0.14, 0.38, 0.62, 0.86})
            mesh.Box({1.15, Lerp(bottom, top, share), back - 0.015}, {0.2, 0.06, 0.03});
    });
}

// The walls wear the sheet's side and rear.
void BuildVan(TrailerShop& shop, const Color& front_wall, const Finish& walls) {
    // The caller has to paint the side and rear of the sheet; only the roof's pattern is painted
    // here. Walls lie kInset inside the outer measurements, so that the frame of thickness kPost
    // stands proud of them.
    constexpr double kPost = 0.13, kInset = 0.025;
    MeshBuilder& mesh = shop.mesh;
    const TrailerLayout& layout = shop.layout;
    // Posts and rails are placed by their centres, so half a post is taken off to keep their outer
    // faces at the trailer's half width.
    const double middle_y = (kDeckBottom + kTrailerRoof) / 2, edge = kTrailerHalfWidth - kPost / 2;
    shop.Paint(sheet::kPattern, SideSize(shop), Color::Hex(0xdfe1e2), [](Canvas& canvas) {
        canvas.Noise(0.05, 0.5);
        // The bound is a fixed 14 because the lambda captures nothing. It gives 23 roof bows, the
        // last at 13.64; a longer body would have a plain stretch after that.
        for (double bow = 0; bow < 14; bow += 0.62)
            canvas.Line({bow, 0}, {bow, kWallHeight}).Stroke(kBlack.WithAlpha(0.1), 0.04);
    });
    // Panels are 0.04 smaller than the body, a gap of 0.02 at each edge that the frame covers.
    shop.SidePictures(sheet::kSide, {kTrailerHalfWidth - kInset, middle_y, layout.BodyMiddle()}, SideSize(shop) - 0.04,
                      walls);
    shop.Wearing(sheet::kRear, finish::kEnamel, [&] {
        mesh.Plate({0, middle_y, layout.body_back + kInset}, kDoorSize - 0.04, Face::kBack);
    });
    shop.Wearing(sheet::kPattern, finish::kPlastic, [&] {
        // Turned by 90 degrees, the plate's x runs along the body, so the bows painted at steps of
        // x cross the roof from side to side. The placement holds while pen lives.
        const auto pen = mesh.At({0, kTrailerRoof - kInset, layout.BodyMiddle()}, 90);
        mesh.Plate({}, {layout.BodyLength() - 0.04, kDoorSize.x - 0.04}, Face::kTop);
    });
    // Forward is +z, so the inset is subtracted here and added at the rear.
    mesh.Surface(front_wall, finish::kEnamel)
        .Plate({0, middle_y, layout.front - kInset}, kDoorSize - 0.04, Face::kFront);
    Use(mesh, coat::kFrame)
        .Plate({0, kDeckBottom + kInset, layout.BodyMiddle()}, {2 * edge, layout.BodyLength() - 0.04}, Face::kBottom);

    Use(mesh, coat::kAluminium).Mirrored([&] {
        for (const double y : {kDeckBottom + kPost / 2, kTrailerRoof - kPost / 2})
            mesh.BevelledBox({edge, y, layout.BodyMiddle()}, {kPost, kPost, layout.BodyLength()}, 0.025);
        for (const double z : {layout.front - kPost / 2, layout.body_back + kPost / 2}) {
            // Posts are 0.01 thicker than the rails that run into them, which keeps their faces
            // from lying in one plane and flickering.
            mesh.BevelledBox({edge, middle_y, z}, {kPost + 0.01, kWallHeight + 0.01, kPost + 0.01}, 0.03);
            for (const double y : {kDeckBottom + kPost / 2, kTrailerRoof - kPost / 2})
                mesh.Box({edge / 2, y, z}, {edge, kPost, kPost});
        }
    });
    // This is the plane of the door plate. The lock bars, 0.03 further out, get their axes 0.005
    // beyond the body's back.
    AddDoorGear(mesh, layout.body_back + kInset, kDeckBottom, kTrailerRoof);
    Use(mesh, {Color::Hex(0xff2a1a), finish::kLamp}).Mirrored([&] {
        // A drop of 0.065 is half of kPost, which centres the lamp on the top rail.
        mesh.Box({1.05, kTrailerRoof - 0.065, layout.body_back}, {0.12, 0.05, 0.03});
    });
}

// Paints the side and the doors that BuildVan then puts on the walls. The curtains flag decides
// two things together: whether folds are drawn, and whether the walls shine like plastic or
// enamel.
void BuildBrandedVan(TrailerShop& shop, const Brand& brand, bool curtains) {
    const Vec2 size = SideSize(shop);
    shop.Paint(sheet::kSide, size, Ink::Linear({}, {0, size.y}, brand.ground, brand.ground.Shaded(0.85)),
               [&](Canvas& canvas) {
                   PaintLivery(canvas, brand, size);
                   if (curtains) PaintCurtainFolds(canvas, size);
               });
    PaintDoors(shop, brand);
    BuildVan(shop, brand.ground, curtains ? finish::kPlastic : finish::kEnamel);
}

// The point given is the middle of the trunk, and the cow faces right. It reaches from 0.62 left
// of that point to 0.99 right of it.
void PaintCow(Canvas& canvas, const Vec2& at, const Color& hide) {
    canvas.Ellipse(at, {0.62, 0.3}).Ellipse(at + Vec2{0.74, -0.08}, {0.22, 0.16}).Fill(hide);
    // The patches are left unfilled here and take the dark colour of the eye on the next line.
    canvas.Ellipse(at + Vec2{-0.2, -0.08}, {0.2, 0.14}).Ellipse(at + Vec2{0.28, 0.06}, {0.13, 0.12});
    canvas.Circle(at + Vec2{0.78, -0.12}, 0.03).Fill(Color::Hex(0x2a211c));
    canvas.Ellipse(at + Vec2{0.92, -0.03}, {0.07, 0.08}).Fill(Color::Hex(0xd9a093));
}

// Cattle look out between the bars.
void PaintPens(Canvas& canvas, const Vec2& size, double top) {
    // Pens repeat every 2.05, of which 1.91 is opening and 0.14 the wall between. The loop draws
    // whole pens only, so a remainder at the end of the side stays plain.
    constexpr double kHeight = 0.55, kPen = 2.05;
    for (double x = 0.3; x + kPen < size.x; x += kPen) {
        // The clip cuts off the cow's belly, which reaches 0.66 below the top of an opening 0.55
        // high, and the ends of the bars. Without the Pop below, the next pen would still be
        // clipped to this one.
        canvas.Push().RoundedRect({x, top}, {kPen - 0.14, kHeight}, 0.05).Clip().Flood(Color::Hex(0x15120f));
        PaintCow(canvas, {x + 0.75, top + 0.36},
                 Repeat(x + top, 3) < 1.5 ? Color::Hex(0xd8d2c6) : Color::Hex(0x8c5a34));
        for (const double bar : {0.17, 0.37}) canvas.Rect({x, top + bar}, {kPen, 0.035}).Fill(Color::Hex(0xc4c8cc));
        canvas.Pop();
    }
}

// Stands one container on the deck, centred lengthwise on middle_z. The given part of the sheet
// and the corrugated pattern must be painted by the caller.
void AddContainer(TrailerShop& shop, double middle_z, const UvRect& side, const Color& color) {
    constexpr Vec3 kSize{2.44, 2.59, 6.06};
    constexpr double kPost = 0.15;
    MeshBuilder& mesh = shop.mesh;
    const Vec3 center{0, kDeckTop + kSize.y / 2, middle_z};
    shop.SidePictures(side, center + kRight * (kSize.x / 2 - 0.03), {kSize.z - 0.1, kSize.y - 0.1}, finish::kPlastic);
    shop.Wearing(sheet::kPattern, finish::kPlastic, [&] {
        mesh.Colored(color).Box(center, kSize - 0.06, {Face::kLeft, Face::kRight, Face::kTop});
        const auto pen = mesh.At(center + kUp * (kSize.y / 2 - 0.03), 90);
        mesh.Plate({}, {kSize.z - 0.06, kSize.x - 0.06}, Face::kTop);
    });
    mesh.Surface(color.Shaded(0.85), finish::kPlastic).Mirrored([&] {
        // These are the centres of the corner posts, (1.145, 1.22, 2.955) from the middle.
        // Multiplying by signs picks a corner, a zero centres a bar along that axis, and 0.5 gives
        // a half crosspiece that the mirror completes.
        const Vec3 corner = (kSize - kPost) / 2;
        for (const double sign : {-1, 1}) {
            mesh.Box(center + corner * Vec3{1, 0, sign}, {kPost, kSize.y, kPost});
            mesh.Box(center + corner * Vec3{1, sign, 0}, {kPost - 0.01, kPost - 0.01, kSize.z - kPost});
            for (const double end : {-1, 1})
                mesh.Box(center + corner * Vec3{0.5, sign, end}, {corner.x, kPost - 0.01, kPost - 0.01});
        }
    });
    AddDoorGear(mesh, middle_z - kSize.z / 2, kDeckTop, kDeckTop + kSize.y);
}

// Each ridge is a dark line and, half a pitch on, a light one. On the container sides it goes over
// the lettering, so the text looks painted on the metal.
void PaintCorrugation(Canvas& canvas, const Vec2& size) {
    for (double x = 0; x < size.x; x += 0.28) {
        canvas.Rect({x, 0}, {0.05, size.y}).Fill(kBlack.WithAlpha(0.3));
        canvas.Rect({x + 0.14, 0}, {0.05, size.y}).Fill(kWhite.WithAlpha(0.14));
    }
    canvas.Noise(0.06, 0.3);
}

}  // namespace

void BuildBeerCurtainSider(TrailerShop& shop) {
    BuildBrandedVan(
        shop,
        {"HOPFELDER", "GOLDEN LAGER SINCE 1874", "sports_bar", Color::Hex(0x14552f), Color::Hex(0xe9b632), kCream},
        true);
}

void BuildImportedBeerCurtainSider(TrailerShop& shop) {
    BuildBrandedVan(shop, {"TRES FAROS", "IMPORTED BEER", "sports_bar", Color::Hex(0x9c1b20), kCream, kCream}, true);
}

void BuildElectronicsBox(TrailerShop& shop) {
    BuildBrandedVan(shop, {"VOLTHAUS", "HOME ELECTRONICS", "tv", Color::Hex(0x15336e), Color::Hex(0x2fc3e8), kWhite},
                    false);
}

void BuildPhoneReefer(TrailerShop& shop) {
    BuildBrandedVan(shop,
                    {"pocketa", "MOBILE PHONES FOR EVERYONE", "smartphone", Color::Hex(0xf3f4f6), Color::Hex(0x8a34c9),
                     Color::Hex(0x26203a)},
                    false);
    // The unit is 0.4 deep, so its back lies 0.04 behind the front of the body and no gap shows at
    // the wall.
    const Vec3 cooler{0, 3.15, shop.layout.front + 0.16};
    Use(shop.mesh, {Color::Hex(0xe6e8ea), finish::kEnamel}).BevelledBox(cooler, {1.7, 1.4, 0.4}, 0.12);
    for (const double y : {-0.1, 0.1, 0.3})
        Use(shop.mesh, coat::kHollow).Box(cooler + Vec3{0, y, 0.2}, {1.2, 0.1, 0.02});
}

// The brand lends its colours and the picture on the doors. The sides are painted here instead of
// by PaintLivery, to leave room for the pens.
void BuildLivestockVan(TrailerShop& shop) {
    constexpr Brand kFarm{"LIVE ANIMALS", "", "pets", Color::Hex(0xc9cdd0), Color::Hex(0x2f7a3a), Color::Hex(0x1d4a25)};
    const Vec2 size = SideSize(shop);
    shop.Paint(sheet::kSide, size, kFarm.ground, [&](Canvas& canvas) {
        for (double y = 0.2; y < size.y; y += 0.2)
            canvas.Line({0, y}, {size.x, y}).Stroke(kBlack.WithAlpha(0.12), 0.015);
        canvas.Rect({0, 1.02}, {size.x, 0.5}).Fill(kFarm.accent);
        canvas.Text("MEADOWBROOK LIVESTOCK", {size.x / 2, 1.27}, {.size = 0.44, .spacing = 0.15}).Fill(kCream);
        // The rows cover 0.33 to 0.88 and 1.68 to 2.23, clear of the green band from 1.02 to 1.52.
        for (const double top : {0.33, 1.68}) PaintPens(canvas, size, top);
    });
    PaintDoors(shop, kFarm);
    BuildVan(shop, kFarm.ground, finish::kEnamel);
}

void BuildContainerCarrier(TrailerShop& shop) {
    constexpr Vec2 kSide{6, 2.5};
    // Two containers share the side of the sheet, with 2% left between their parts so that
    // filtering does not mix their colours. Their centres are 6.5 apart, which leaves 0.44 between
    // boxes 6.06 long.
    const struct {
        const char* line;
        Color color;
        UvRect side;
        double z;
    } containers[] = {{"NORDHAV", Color::Hex(0x1f6fae), sheet::kSide.Part({0, 0}, {0.49, 1}), -1.8},
                      {"CORALINE", Color::Hex(0xc2481f), sheet::kSide.Part({0.51, 0}, {1, 1}), -8.3}};
    // One white pattern serves both containers, since AddContainer brings in the colour.
    shop.Paint(sheet::kPattern, kSide, kWhite, [&](Canvas& canvas) { PaintCorrugation(canvas, kSide); });
    for (const auto& container : containers) {
        shop.Paint(container.side, kSide, container.color, [&](Canvas& canvas) {
            canvas.Text(container.line, kSide / 2, {.size = 0.85, .font = Font::kBlack}).Fill(kWhite);
            canvas.Text("FWTU 210 540 7", {5.7, 0.3}, {.size = 0.17, .align = Lettered::kToRight}).Fill(kWhite);
            PaintCorrugation(canvas, kSide);
        });
        AddContainer(shop, container.z, container.side, container.color);
        // Bearers fill the height of the deck under the middle and near both ends of each
        // container.
        for (const double offset : {-2.95, 0.0, 2.95})
            Use(shop.mesh, coat::kFrame)
                .Box({0, (kDeckBottom + kDeckTop) / 2, container.z + offset}, {2.5, kDeckTop - kDeckBottom, 0.2});
    }
}

}  // namespace fw
