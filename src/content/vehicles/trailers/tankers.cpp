/*
 * Builds four tank bodies from one description of a shell. Each public builder fills in a Tank and
 * passes it to BuildTanker, which lofts the shell and then dresses it with hoops, saddles, pipes,
 * a walkway, a ladder and pictures. Geometry goes into shop.mesh and the pictures into fixed parts
 * of the shop's one texture, so a second tank built in the same shop would paint over the first.
 * In the helpers, front and back are z positions and front is the larger.
 */
#include "content/vehicles/trailers/trailer_shop.h"

namespace fw {
namespace {

constexpr int kSides = 24;
constexpr double kTankBottom = 1.36;

struct Tank {
    Vec2 radii;
    double dome;  // how far each end bulges
    Coat shell;
    const char* name;
    const char* icon;
    Color band, lettering;
    const char* hazard_code = nullptr;

    double AxisHeight() const { return kTankBottom + radii.y; }
    double Top() const { return kTankBottom + 2 * radii.y; }
    // Scales about the tank's axis, so a ring with a scale above 1 stands out from the shell on
    // each side and also dips below kTankBottom.
    Ring RingAt(double z, double scale = 1) const {
        return RingAtZ(Moved(EllipseOutline(radii * scale, kSides), {0, AxisHeight()}), z);
    }
};

void AddShell(MeshBuilder& mesh, const Tank& tank, double front, double back) {
    // Angles along a quarter ellipse, from the tip of a dome to the barrel. At 88 the ring sits
    // almost at the tank's end with about 3.5% of the radius, so it never shrinks to a point; at 0
    // it lies one dome length inwards at full size.
    constexpr double kDomeAngles[] = {88, 65, 42, 20, 0};
    std::vector<Ring> rings;
    for (const double angle : kDomeAngles)
        rings.push_back(tank.RingAt(front - tank.dome * (1 - std::sin(Radians(angle))), std::cos(Radians(angle))));
    // Walks the same angles backwards, so that the rings run in one order from the front tip to
    // the back tip. The long gap between the two full-size rings becomes the barrel.
    for (auto angle = std::rbegin(kDomeAngles); angle != std::rend(kDomeAngles); ++angle)
        rings.push_back(tank.RingAt(back + tank.dome * (1 - std::sin(Radians(*angle))), std::cos(Radians(*angle))));
    const auto pen = mesh.Saved();
    Use(mesh, tank.shell).Crease(60).Loft(rings);
}

// A band that follows the shell's curve along each side.
void AddNameBand(TrailerShop& shop, const Tank& tank, double front, double back) {
    constexpr double kHalfAngle = 30;
    // The height is the length of a 60 degree arc, so the picture is not squashed when it is bent
    // round the shell. With a radius of 1.08 that is 1.13 m; on an elliptical tank it is an
    // approximation.
    const Vec2 size{front - back, tank.radii.y * Radians(2 * kHalfAngle)};
    shop.Paint(sheet::kSide, size, tank.band, [&](Canvas& canvas) {
        const Lettering lettering{.size = 0.8, .font = Font::kBlackItalic};
        // The icon is placed from the measured name, so names of different lengths keep the same
        // gap: 0.5 + 0.15 less half the icon's 0.85 leaves about 0.23 m.
        const double half_name = TextWidth(tank.name, lettering) / 2;
        canvas.Text(tank.name, size / 2 + Vec2{0.5, 0}, lettering)
            .Icon(tank.icon, size / 2 - Vec2{half_name + 0.15, 0}, 0.85);
        canvas.Rect({0, 0.05}, {size.x, 0.035}).Rect({0, size.y - 0.085}, {size.x, 0.035}).Fill(tank.lettering);
    });
    std::vector<Ring> rings;
    // At 1.02 the band lies just outside the shell and covers the inner hoops, which stand out by
    // only 1.006.
    for (const Vec2& outward : Arc({}, 1.02, -kHalfAngle, kHalfAngle, 4)) {
        const Vec2 at = outward * tank.radii + Vec2{0, tank.AxisHeight()};
        rings.push_back({{at, -size.x / 2}, {at, size.x / 2}});
    }
    shop.Wearing(sheet::kSide, finish::kEnamel, [&] {
        // The sheet is centred on z = 0 before it is moved, so the copy turned half way round
        // covers the same stretch of the tank. Turning rather than mirroring keeps the name
        // readable on both sides.
        shop.mesh.Move({0, 0, (front + back) / 2}).Around(kUp, 2, [&] { shop.mesh.Loft(rings, kOpenSheet); });
    });
}

void AddWalkway(MeshBuilder& mesh, const Tank& tank, double front, double back) {
    const double top = tank.Top();
    for (double z = front - 0.8; z > back; z -= 2.4) {
        Use(mesh, coat::kAluminium).Cylinder({0, top - 0.05, z}, {0, top + 0.1, z}, 0.28, 10);
        Use(mesh, coat::kSteel).Box({0, top + 0.12, z}, {0.5, 0.04, 0.06});
    }
    Use(mesh, coat::kSteel).BoxBetween({-0.78, top - 0.06, back - 0.4}, {-0.36, top - 0.02, front});
    Use(mesh, coat::kAluminium).Cylinder({-0.8, top + 0.2, back}, {-0.8, top + 0.2, front}, 0.018, 5);
    // These posts keep the aluminium chosen for the rail above. The last one may stand up to 1.5 m
    // short of the rail's end.
    for (double z = front; z >= back; z -= 1.5)
        mesh.Cylinder({-0.8, top - 0.3, z}, {-0.8, top + 0.2, z}, 0.015, 4, kNoCaps);
}

void AddLadder(MeshBuilder& mesh, double z, double top) {
    constexpr double kLeft = -0.78, kRight = -0.38;
    Use(mesh, coat::kAluminium);
    for (const double x : {kLeft, kRight})
        mesh.Tube(RoundedPath({{x, 1.05, z}, {x, top + 0.05, z}, {x, top + 0.05, z + 0.9}}, 0.3), 0.02, 5);
    // Rungs stop 0.2 m below the top, where the rails bend forwards over the tank. A top of 3.52
    // gives seven, from 1.3 to 3.1.
    for (double y = 1.3; y < top - 0.2; y += 0.3) mesh.Cylinder({kLeft, y, z}, {kRight, y, z}, 0.014, 4, kNoCaps);
}

void AddHazardPlate(TrailerShop& shop, const char* code, double z) {
    constexpr Vec2 kSize{0.5, 0.36};
    shop.Paint(sheet::kDetail, kSize, Color::Hex(0xf07f13), [&](Canvas& canvas) {
        canvas.Rect({}, kSize).Line({0, kSize.y / 2}, {kSize.x, kSize.y / 2}).Stroke(kBlack, 0.025);
        // The upper number is the same on each plate; only the lower one comes from the tank.
        canvas.Text("33", kSize * Vec2{0.5, 0.26}, {.size = 0.15})
            .Text(code, kSize * Vec2{0.5, 0.74}, {.size = 0.15})
            .Fill(kBlack);
    });
    shop.Wearing(sheet::kDetail, finish::kEnamel, [&] { shop.mesh.Box({0.8, 1.3, z}, {kSize, 0.02}); });
}

void AddRearBadge(TrailerShop& shop, const Tank& tank, double z) {
    shop.Paint(sheet::kRear, {1, 1}, tank.band, [&](Canvas& canvas) {
        canvas.Icon(tank.icon, {0.5, 0.5}, 0.6)
            .Fill(tank.lettering)
            .Circle({0.5, 0.5}, 0.43)
            .Stroke(tank.lettering, 0.03);
    });
    shop.Wearing(sheet::kRear, finish::kEnamel, [&] {
        // Taken before the cylinder is added, so that the edit below touches the badge's vertices
        // and nothing built earlier.
        const std::size_t first = shop.mesh.VertexCount();
        constexpr double kRadius = 0.34;
        // The disc reaches 0.2 m into the dome, which curves away from it, and shows 1 cm behind
        // the tip.
        shop.mesh.Cylinder({0, tank.AxisHeight(), z + 0.2}, {0, tank.AxisHeight(), z - 0.01}, kRadius, 20);
        shop.mesh.Edit(first, [&](Vertex& vertex) {
            // Projects the picture straight on from behind. Offsets of -0.34 to 0.34 become 0 to 1
            // across the part, and y is flipped because pictures are measured from the top.
            vertex.uv =
                sheet::kRear.At(0.5 + Vec2{vertex.position.x, tank.AxisHeight() - vertex.position.y} / (2 * kRadius));
        });
    });
}

void BuildTanker(TrailerShop& shop, const Tank& tank) {
    MeshBuilder& mesh = shop.mesh;
    const double front = shop.layout.front, back = shop.layout.body_back + 0.15;
    // The extra 0.25 keeps the end hoops on the straight barrel, clear of the domes. The milk
    // tank's barrel hoops run from 0.75 to -10.6.
    const double barrel_front = front - tank.dome - 0.25, barrel_back = back + tank.dome + 0.25;
    AddShell(mesh, tank, front, back);
    AddNameBand(shop, tank, barrel_front - 0.3, barrel_back + 0.3);
    for (int hoop = 0; hoop <= 4; ++hoop) {
        const double z = Lerp(barrel_front, barrel_back, hoop / 4.0);
        // Hoops 0 and 4 are the heavy end ones. The name band stops 0.3 m short of them, so it
        // need not clear their greater height.
        const double scale = hoop % 4 == 0 ? 1.03 : 1.006;
        Use(mesh, tank.shell.Shaded(0.85)).Loft({tank.RingAt(z - 0.05, scale), tank.RingAt(z + 0.05, scale)});
        // The saddle's top corners lie just inside the narrowest shell: at that height the milk
        // tank is 0.855 m wide from its middle, against 0.85 here.
        Use(mesh, coat::kFrame)
            .Extrude(Symmetric({{0.55, kDeckBottom}, {0.85, kTankBottom + 0.42}}), Axis::kZ, z - 0.1, z + 0.1);
    }
    Use(mesh, coat::kAluminium).Mirrored([&] { mesh.Cylinder({1.1, 1.3, -2.6}, {1.1, 1.3, barrel_back}, 0.1, 8); });
    Use(mesh, coat::kChrome).Cylinder({0, 1.25, back + 0.9}, {0, 1.25, back - 0.08}, 0.1, 8);
    AddWalkway(mesh, tank, barrel_front, barrel_back);
    AddLadder(mesh, back - 0.1, tank.Top());
    AddRearBadge(shop, tank, back);
    if (tank.hazard_code) AddHazardPlate(shop, tank.hazard_code, back - 0.1);
}

}  // namespace

void BuildMilkTanker(TrailerShop& shop) {
    BuildTanker(shop, {{1.08, 1.08}, 0.4, coat::kChrome, "FRESH MILK", "local_drink", Color::Hex(0x2470c4), kWhite});
}

void BuildFuelTanker(TrailerShop& shop) {
    BuildTanker(shop, {{1.24, 1},
                       0.3,
                       {Color::Hex(0xeeeeea), finish::kEnamel},
                       "PETRALIS",
                       "local_gas_station",
                       Color::Hex(0xc8201c),
                       Color::Hex(0xffd83a),
                       "1203"});
}

void BuildGasTanker(TrailerShop& shop) {
    BuildTanker(shop, {{1.2, 1.2},
                       1.1,
                       {Color::Hex(0xf0c419), finish::kEnamel},
                       "AZURA GAS",
                       "local_fire_department",
                       Color::Hex(0x16305e),
                       kWhite,
                       "1965"});
}

void BuildCementSilo(TrailerShop& shop) {
    const Tank silo{{1.22, 1.22},        0.9,          {Color::Hex(0xb4b6b4), finish::kPlastic},
                    "GRANITA CEMENT",    "foundation", Color::Hex(0x3a3d42),
                    Color::Hex(0xf59a23)};
    BuildTanker(shop, silo);
    // Each cone starts 0.59 m above the tank's bottom, so that it overlaps the shell. The first
    // pipe ends at -5.2, under the middle of the second hopper, whose own pipe carries the line on
    // to -6.9.
    for (const double z : {-3.5, -5.2}) {
        Use(shop.mesh, silo.shell).Cone({0, 1.95, z}, {0, 0.55, z}, 1.1, 0.16, 14);
        Use(shop.mesh, coat::kChrome).Cylinder({0, 0.5, z + 0.2}, {0, 0.5, z - 1.7}, 0.08, 8);
    }
}

}  // namespace fw
