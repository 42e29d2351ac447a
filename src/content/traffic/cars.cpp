/*
 * Registers one builder per car kind and, when a builder runs, turns that kind's model into
 * measures, assembles the drivable object from them and then sets its speed and paint. The model
 * supplies both the physical sizes and the mesh, so the two agree.
 */
#include "content/traffic/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "game/world/traffic/ai_car.h"
#include "game/world/traffic/ai_traffic.h"

namespace fw {
namespace {

constexpr double kMassPerCubicMetre = 100;  // kg

void BuildCar(Object& root, int kind) {
    const CarModel& model = CarModels().at(kind);
    const Vec3 size = model.Size();
    // Mass follows from the outer box: 1.8 by 1.4 by 4.2 m would give about 1058 kg.
    const FourWheeler measures{.mass = kMassPerCubicMetre * size.x * size.y * size.z,
                               .center_of_mass = {0, 0.1, 0},
                               .half_width = model.half_width,
                               .height = model.height,
                               .front = model.front,
                               .back = -model.front,
                               .front_axle = model.front_axle,
                               .rear_axle = model.rear_axle,
                               .wheel_radius = model.wheel_radius,
                               .lamps = LampPlacesOf(model),
                               .engine_clip = "car_engine"};
    AI_Car& car = AssembleFourWheeler(root, measures, model.name, [&] { return CarBodyMesh(model, CarDetail::kFine); });
    car.normal_max_speed = model.town_speed;
    car.paints = model.paints;
    // Spreads the first colours over the kinds: kind 5 with four paints takes paints[1]. The list
    // must not be empty.
    car.painted->tint = model.paints[kind % model.paints.size()];
}

}  // namespace

void RegisterCars() {
    for (int kind = 0; kind < AI_Traffic::kCarKinds; ++kind)
        The<Art>().RegisterObject(fmt::format("Traffic/traffic{}", kind),
                                  [kind](Object& root) { BuildCar(root, kind); });
}

}  // namespace fw
