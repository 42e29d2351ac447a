/*
 * Builds a trailer with two decks and parks a hatchback in each bay of both. The frame is modelled
 * on the right side and mirrored, and the cars are then added along the centre line. Frame and
 * cars share the same division of the length into bays, so they stay in step when the layout
 * changes.
 */
#include "content/vehicles/cars/car_body.h"
#include "content/vehicles/trailers/trailer_shop.h"

namespace fw {
namespace {

constexpr Coat kFrame{Color::Hex(0x1f5fb0), finish::kEnamel};
constexpr double kUpperDeck = 2.82;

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
        // Runs to kBays inclusive, as three bays need four posts. The brace leans forward into the
        // bay ahead, so the last post has none.
        for (int post = 0; post <= kBays; ++post) {
            const double z = back + post * bay;
            Use(mesh, kFrame).Box({1.21, (kDeckBottom + kUpperDeck) / 2, z}, {0.13, kUpperDeck - kDeckBottom, 0.16});
            if (post < kBays) mesh.Beam({1.21, kDeckTop, z}, {1.21, kUpperDeck - 0.1, z + 1.1}, {0.07, 0.07});
            Use(mesh, coat::kAluminium).Cylinder({1.21, kUpperDeck, z}, {1.21, kUpperDeck + 0.7, z}, 0.02, 5);
        }
        for (const double rail : {0.35, 0.68})
            mesh.Cylinder({1.21, kUpperDeck + rail, back}, {1.21, kUpperDeck + rail, front}, 0.012, 4);
    });
    // Read once per car without a bounds check: 3 bays * 2 decks use up the six colours, so
    // another bay needs two more.
    const std::uint32_t* color = kColors;
    for (int place = 0; place < kBays; ++place)
        for (const double deck : {kDeckTop, kUpperDeck}) {
            const auto pen = mesh.At({0, deck, back + (place + 0.5) * bay});
            AddStillCar(mesh, CarModelNamed("hatchback"), Color::Hex(*color++));
        }
}

}  // namespace fw
