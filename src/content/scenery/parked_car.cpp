#include "content/scenery/parked_car.h"

#include "content/scenery/model.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr Vec2 kPlan{kParkedCarSize.x, kParkedCarSize.z};
constexpr double kSill = 0.2;
constexpr Color kTyre = Color::Hex(0x18191b);
constexpr Color kPaints[] = {Color::Hex(0xf0f0ec), Color::Hex(0xb4bac0), Color::Hex(0x44484e), Color::Hex(0xb03030),
                             Color::Hex(0x385c98), Color::Hex(0x587864), Color::Hex(0xd0bc98), Color::Hex(0x7c848c)};

// White, with the painted side projected on to it from left and right.
MeshData BodyMesh() {
    constexpr double kNoseDrop = 0.16, kBonnetStart = 0.9;
    const Vec2 half = kPlan / 2;
    const Outline plan = Symmetric({{half.x - 0.25, half.y},
                                    {half.x, half.y - 0.4},
                                    {half.x, kBonnetStart},
                                    {half.x, 0.3 - half.y},
                                    {half.x - 0.2, -half.y}});
    Ring shoulder = RingAtY(plan, kCarWaist - 0.13), waist = RingAtY(Inset(plan, 0.1), kCarWaist);
    for (Ring* ring : {&shoulder, &waist})
        for (Vec3& point : *ring) point.y -= kNoseDrop * InverseLerp(kBonnetStart, half.y, point.z);
    MeshBuilder body;
    body.Crease(70).Loft({RingAtY(plan, kSill), shoulder, waist}, kNoCaps);
    // The top folds where the bonnet starts.
    for (const double end : {-1, 1}) {
        Ring panel = waist;
        std::erase_if(panel, [&](const Vec3& point) { return (point.z - kBonnetStart) * end < -0.01; });
        body.Polygon(panel, kUp);
    }
    return body
        .Edit(0,
              [](Vertex& vertex) {
                  vertex.uv =
                      UvOf(Tile::kCarSide).At({0.5 + vertex.position.z / kPlan.y, 1 - vertex.position.y / kCarWaist});
              })
        .Take();
}

void AddBody(MeshBuilder& mesh, const Color& paint) {
    static const MeshData body = BodyMesh();
    const std::size_t first = mesh.VertexCount();
    mesh.Append(body).Edit(first, [&](Vertex& vertex) { vertex.color = Pack(paint); });
}

// Painted pillars and roof, with panes laid over them.
void AddCabin(MeshBuilder& mesh, const Color& paint, bool estate) {
    const auto level = [](double half_width, double back, double front, double y) {
        return RingAtY({{-half_width, back}, {half_width, back}, {half_width, front}, {-half_width, front}}, y);
    };
    const Ring waist = level(0.79, estate ? -1.98 : -1.55, 1.1, kCarWaist - 0.03);
    const Ring roof = level(0.62, estate ? -1.6 : -0.85, 0.25, kParkedCarSize.y);
    Plain(mesh, paint).Crease(80).Loft({waist, roof}, {.cap_start = false});
    for (std::size_t side = 0; side < waist.size(); ++side) {
        const std::size_t next = (side + 1) % waist.size();
        const Vec3 proud = Normalized(glm::cross(roof[side] - waist[side], waist[next] - waist[side])) * 0.015;
        const auto at = [&](double across, double up) {
            return Lerp(Lerp(waist[side], waist[next], across), Lerp(roof[side], roof[next], across), up) + proud;
        };
        const bool is_flank = side % 2 == 1;
        Textured(mesh, Tile::kCarGlass).Uv(UvOf(Tile::kCarGlass).Part({}, {is_flank ? 1 : 0.44, 1}));
        mesh.Quad(at(0.05, 0.1), at(0.05, 0.9), at(0.95, 0.9), at(0.95, 0.1));
    }
}

void AddWheels(MeshBuilder& mesh) {
    for (const double z : {-kCarAxleZ, kCarAxleZ}) {
        const Vec3 hub{kPlan.x / 2 + 0.015, kCarWheelRadius, z};
        Textured(mesh, Tile::kCarWheel).Disc(hub, kRight, kCarWheelRadius + 0.015, 10);
    }
}

}  // namespace

void AddStillCar(MeshBuilder& mesh, const Color& paint, bool estate) {
    const auto saved = mesh.Saved();
    AddBody(mesh, paint);
    AddCabin(mesh, paint, estate);
    mesh.Mirrored([&] { AddWheels(mesh); });
    Textured(mesh, {Tile::kCarEnd, 0}).Plate({0, 0.46, kPlan.y / 2 + 0.01}, {1.32, 0.38}, Face::kFront);
    Textured(mesh, {Tile::kCarEnd, 1}).Plate({0, 0.62, -kPlan.y / 2 - 0.01}, {1.42, 0.36}, Face::kBack);
    // The tyres' treads and the dark between them.
    Plain(mesh, kTyre)
        .Box(kUp * kSill / 2, {kPlan.x - 0.02, kSill, 2 * kCarAxleZ + 0.3},
             {Face::kTop, Face::kBottom, Face::kLeft, Face::kRight});
    mesh.Plate(kUp * 0.04, kPlan - Vec2{0.15, 0.7}, Face::kTop);
}

void AddParkedCar(MeshBuilder& mesh, std::uint64_t seed) {
    Random random(seed);
    const Color paint = random.Pick(kPaints);
    AddStillCar(mesh, paint, random.Chance(0.5));
}

}  // namespace fw
