/*
 * Reads the list of cars from data into CarModel records, turning distances from the nose or tail
 * into z about the car's middle. CarModels does this on its first call and then hands out the same
 * list. CarModelNamed searches that list, so the reference it returns stays good as long as the
 * list does.
 */
#include "content/vehicles/cars/car_model.h"

#include "engine/core/data_file.h"
#include "engine/core/error.h"

namespace fw {
namespace {

// In the order of their enums.
constexpr std::string_view kFaces[] = {"slim", "round", "square", "bold"};
constexpr std::string_view kExtras[] = {"roof_rails", "cladding",   "taxi_sign",   "load_bed",
                                        "spoiler",    "black_roof", "spare_wheel", "stripe"};

template <typename Enum>
Enum OneOf(const DataNode& word, const auto& words) {
    // The place in the list becomes the enum's value: "round" is at 1 and gives CarFace::kRound. A
    // word added in one place only would shift the meaning of those after it.
    const auto found = std::ranges::find(words, word.As<std::string>());
    if (found == std::end(words)) word.Fail("is not among the words that may stand here");
    return static_cast<Enum>(found - std::begin(words));
}

CarModel ReadCar(const DataNode& car, const DataNode& paints) {
    const Vec3 size = car.Get<Vec3>("size"), lines = car.Get<Vec3>("lines");
    const Vec2 overhangs = car.Get<Vec2>("axles");
    const double front = size.z / 2;
    const auto z_of = [&](const DataNode& from_nose) { return front - from_nose.As<double>(); };
    const DataNode& cabin = car["cabin"];
    // The first overhang counts from the nose and the second from the tail: a car 4.4 long with
    // 0.8 and 0.9 has its axles at 1.4 and -1.3. Without "glazed_to" the limit falls on the tail
    // itself, at -2.2.
    CarModel model{.name = car.Key(),
                   .half_width = size.x / 2,
                   .height = size.y,
                   .front = front,
                   .front_axle = front - overhangs.x,
                   .rear_axle = overhangs.y - front,
                   .wheel_radius = car.Get<double>("wheel"),
                   .sill = lines.x,
                   .nose = lines.y,
                   .belt = lines.z,
                   .cowl = z_of(cabin.At(0)),
                   .roof_front = z_of(cabin.At(1)),
                   .roof_back = z_of(cabin.At(2)),
                   .cabin_back = z_of(cabin.At(3)),
                   .glazed_to = front - car.Get("glazed_to", size.z),
                   .face = OneOf<CarFace>(car["face"], kFaces),
                   .paints = paints[car.Get<std::string>("paints")].AsList<Color>(),
                   .town_speed = car.Get<double>("speed")};
    if (car.Has("pillars"))
        for (const DataNode& pillar : car["pillars"]) model.pillars.push_back(z_of(pillar));
    if (car.Has("extras"))
        for (const DataNode& extra : car["extras"]) model.extras.push_back(OneOf<CarExtra>(extra, kExtras));
    return model;
}

}  // namespace

const std::vector<CarModel>& CarModels() {
    // The language lets one thread fill a local static while others wait. If reading throws,
    // nothing is kept and the next call tries again.
    static const std::vector<CarModel> models = [] {
        const DataNode& data = LoadData("vehicles/cars.yaml");
        std::vector<CarModel> read;
        for (const DataNode& car : data["cars"]) read.push_back(ReadCar(car, data["paints"]));
        return read;
    }();
    return models;
}

const CarModel& CarModelNamed(std::string_view name) {
    const auto found = std::ranges::find(CarModels(), name, &CarModel::name);
    if (found == CarModels().end()) throw Error("vehicles/cars.yaml has no car \"{}\"", name);
    return *found;
}

}  // namespace fw
