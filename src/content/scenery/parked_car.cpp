#include "content/scenery/parked_car.h"

#include "content/scenery/atlas/atlas.h"
#include "content/vehicles/cars/car_body.h"
#include "engine/core/random.h"

namespace fw {
namespace {

// Those that are about kParkedCarSize.
constexpr std::string_view kModels[] = {"hatchback", "saloon", "estate", "city_car", "crossover", "small_van"};

}  // namespace

void AddParkedCar(MeshBuilder& mesh, std::string_view model, const Color& paint) {
    const std::size_t first = mesh.VertexCount();
    const Vec2f plain = UvOf(Tile::kPlain).At({0.5, 0.5});
    AddStillCar(mesh, CarModelNamed(model), paint);
    mesh.Edit(first, [&](Vertex& vertex) { vertex.uv = plain; });
}

void AddParkedCar(MeshBuilder& mesh, std::uint64_t seed) {
    Random random(seed);
    const std::string_view model = random.Pick(kModels);
    AddParkedCar(mesh, model, random.Pick(CarModelNamed(model).paints));
}

}  // namespace fw
