#include "content/vehicles/trailers/trailer_shop.h"

namespace fw {
namespace {

constexpr Coat kFrame{Color::Hex(0x1f5fb0), finish::kEnamel};
constexpr double kUpperDeck = 2.82;

void AddHatchback(MeshBuilder& mesh, const Vec3& at, const Color& color) {
    constexpr double kHalfWidth = 0.85, kTyreRadius = 0.29;
    const Outline body{{-1.9, 0.22}, {-1.92, 0.84}, {0.85, 0.86}, {1.86, 0.68}, {1.92, 0.22}};
    const Outline glass{{-1.85, 0.8}, {-1.4, 1.3}, {0.15, 1.32}, {0.98, 0.8}};
    const auto pen = mesh.At(at);
    Use(mesh, {Color::Hex(0x18242e), finish::kGlass}).Extrude(Rounded(glass, 0.15, 2), Axis::kX, -0.74, 0.74, 0.07);
    mesh.Surface(color, finish::kEnamel).Extrude(Rounded(body, 0.16, 2), Axis::kX, -kHalfWidth, kHalfWidth, 0.08);
    mesh.BevelledBox({0, 1.315, -0.62}, {1.36, 0.05, 1.5}, 0.02);
    mesh.Mirrored([&] {
        mesh.Surface(color, finish::kEnamel).Box({0.735, 1.05, -0.5}, {0.03, 0.45, 0.1});
        Use(mesh, coat::kRedLens).Box({0.58, 0.68, -1.91}, {0.34, 0.11, 0.04});
        Use(mesh, coat::kClearLens).Box({0.56, 0.55, 1.87}, {0.36, 0.1, 0.05});
        for (const double z : {-1.2, 1.2}) {
            Use(mesh, coat::kRubber)
                .Cylinder({0.65, kTyreRadius, z}, {kHalfWidth + 0.01, kTyreRadius, z}, kTyreRadius, 10);
            Use(mesh, coat::kAluminium).Disc({kHalfWidth + 0.015, kTyreRadius, z}, kRight, 0.18, 8);
        }
    });
}

}  // namespace

void BuildCarCarrier(TrailerShop& shop) {
    constexpr std::uint32_t kColors[] = {0xc81e1e, 0xf2f2ee, 0x2a62c4, 0xf0b818, 0x2d2f33, 0x3f9a52};
    constexpr int kBays = 3;
    MeshBuilder& mesh = shop.mesh;
    const double front = shop.layout.front - 0.1, back = shop.layout.body_back + 0.1, bay = (front - back) / kBays;
    mesh.Mirrored([&] {
        for (const double deck : {kDeckTop, kUpperDeck}) {
            Use(mesh, coat::kAluminium).BoxBetween({0.45, deck - 0.05, back}, {1.15, deck, front});
            Use(mesh, kFrame).BoxBetween({1.15, deck - 0.16, back}, {kTrailerHalfWidth, deck + 0.04, front});
            for (int post = 0; post <= kBays; ++post) mesh.Box({0.6, deck - 0.1, back + post * bay}, {1.2, 0.1, 0.14});
        }
        for (int post = 0; post <= kBays; ++post) {
            const double z = back + post * bay;
            Use(mesh, kFrame).Box({1.21, (kDeckBottom + kUpperDeck) / 2, z}, {0.13, kUpperDeck - kDeckBottom, 0.16});
            if (post < kBays) mesh.Beam({1.21, kDeckTop, z}, {1.21, kUpperDeck - 0.1, z + 1.1}, {0.07, 0.07});
            Use(mesh, coat::kAluminium).Cylinder({1.21, kUpperDeck, z}, {1.21, kUpperDeck + 0.7, z}, 0.02, 5);
        }
        for (const double rail : {0.35, 0.68})
            mesh.Cylinder({1.21, kUpperDeck + rail, back}, {1.21, kUpperDeck + rail, front}, 0.012, 4);
    });
    const std::uint32_t* color = kColors;
    for (int place = 0; place < kBays; ++place)
        for (const double deck : {kDeckTop, kUpperDeck})
            AddHatchback(mesh, {0, deck, back + (place + 0.5) * bay}, Color::Hex(*color++));
}

}  // namespace fw
