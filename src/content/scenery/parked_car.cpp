/*
 * Adds a car to a scenery mesh by drawing the vehicle's own still model and then adapting the new
 * vertices to the scenery's material. The seeded overload picks a model and one of its paints,
 * then calls the other.
 */
#include "content/scenery/parked_car.h"

#include "content/scenery/atlas/atlas.h"
#include "content/vehicles/cars/car_body.h"
#include "engine/core/random.h"

namespace fw {
namespace {

// Those that are about kParkedCarSize.
constexpr std::string_view kModels[] = {"hatchback", "saloon", "estate", "city_car", "crossover", "small_van"};
constexpr Color kMirroredSky = Color::Hex(0x3a4c60);  // the scenery's material reflects nothing

}  // namespace

void AddParkedCar(MeshBuilder& mesh, std::string_view model, const Color& paint) {
    // Marks where the car begins, so that the edit leaves alone what the mesh already held.
    const std::size_t first = mesh.VertexCount();
    const Vec2f plain = UvOf(Tile::kPlain).At({0.5, 0.5});
    AddStillCar(mesh, CarModelNamed(model), paint);
    // One point of the plain tile serves every vertex, so only the vertex colours show. Glass is
    // recognised by its gloss alone, and must be an exact match.
    mesh.Edit(first, [&](Vertex& vertex) {
        vertex.uv = plain;
        if (vertex.finish.gloss == kWindowGlass.finish.gloss) vertex.color = Pack(kMirroredSky);
    });
}

void AddParkedCar(MeshBuilder& mesh, std::uint64_t seed) {
    Random random(seed);
    const std::string_view model = random.Pick(kModels);
    AddParkedCar(mesh, model, random.Pick(CarModelNamed(model).paints));
}

}  // namespace fw
