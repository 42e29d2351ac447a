#include "content/scenery/parked_car.h"

#include "content/scenery/model.h"
#include "content/scenery/street_furniture.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr Vec3 kHalf{kParkedCarSize.x / 2, 0, kParkedCarSize.z / 2};
constexpr double kSill = 0.22, kWaist = 0.92;
constexpr double kWheelRadius = 0.34, kAxleZ = 1.32;
constexpr Color kPaints[] = {Color::Hex(0xe8e8e4), Color::Hex(0xa8aeb4), Color::Hex(0x30343a), Color::Hex(0xa82828),
                             Color::Hex(0x2c4c84), Color::Hex(0x4c6c58), Color::Hex(0xc8b490), Color::Hex(0x6c747c)};

void AddBody(MeshBuilder& mesh, const Color& paint) {
    const Outline side{{-kHalf.z, kSill}, {-kHalf.z, 0.8}, {-1.95, kWaist}, {1.05, kWaist},
                       {2, 0.76},         {kHalf.z, 0.55}, {kHalf.z, kSill}};
    Plain(mesh, paint).Crease(50).Extrude(side, Axis::kX, -kHalf.x, kHalf.x);
}

void AddCabin(MeshBuilder& mesh, const Color& paint, bool estate) {
    const auto level = [](double half_width, double back, double front, double y) {
        return RingAtY({{-half_width, back}, {-half_width, front}, {half_width, front}, {half_width, back}}, y);
    };
    const Ring waist = level(kHalf.x - 0.04, estate ? -1.95 : -1.5, 1.05, kWaist);
    const Ring roof = level(kHalf.x - 0.22, estate ? -1.65 : -0.9, 0.3, kParkedCarSize.y);
    Plain(mesh, palette::kDarkGlass).Loft({waist, roof}, kNoCaps);
    Plain(mesh, paint).Polygon(roof, kUp);
    for (std::size_t i = 0; i < waist.size(); ++i) {
        const Vec3 proud = kRight * (0.01 * Sign(waist[i].x)), along = kForward * (-0.16 * Sign(waist[i].z));
        mesh.Polygon({waist[i] + proud, roof[i] + proud, roof[i] + proud + along, waist[i] + proud + along}, proud);
    }
}

void AddWheelsAndLamps(MeshBuilder& mesh) {
    for (const double z : {-kAxleZ, kAxleZ}) {
        Plain(mesh, Color::Hex(0x18191b)).Disc({kHalf.x + 0.01, kWheelRadius, z}, kRight, kWheelRadius + 0.04, 8);
        Plain(mesh, palette::kGalvanised).Disc({kHalf.x + 0.02, kWheelRadius, z}, kRight, kWheelRadius * 0.6, 6);
    }
    Plain(mesh, palette::kSignRed).Plate({0.62, 0.7, -kHalf.z - 0.01}, {0.45, 0.14}, Face::kBack);
    Plain(mesh, kWhite).Quad({0.85, 0.6, 2.13}, {0.85, 0.73, 2.04}, {0.45, 0.73, 2.04}, {0.45, 0.6, 2.13});
}

}  // namespace

void AddStillCar(MeshBuilder& mesh, const Color& paint, bool estate) {
    const auto saved = mesh.Saved();
    AddBody(mesh, paint);
    AddCabin(mesh, paint, estate);
    mesh.Mirrored([&] { AddWheelsAndLamps(mesh); });
    Plain(mesh, Color::Hex(0x18191b))
        .Box(kUp * 0.2, {kParkedCarSize.x - 0.1, 0.4, 2 * kAxleZ + 0.4}, {Face::kTop, Face::kBottom});
    mesh.Plate({0, 0.42, kHalf.z + 0.01}, {1.1, 0.2}, Face::kFront);
    Plain(mesh, palette::kOffWhite).Plate({0, 0.48, -kHalf.z - 0.01}, {0.5, 0.12}, Face::kBack);
}

void AddParkedCar(MeshBuilder& mesh, std::uint64_t seed) {
    Random random(seed);
    const Color paint = random.Pick(kPaints);
    AddStillCar(mesh, paint, random.Chance(0.5));
}

}  // namespace fw
