/*
 * Registers a maker for each picture in the tuning shop. When a maker is called it sets up a
 * temporary model through Sitter, photographs it from a fixed angle and returns the texture. The
 * model is already marked for destruction by then, so the photograph must be taken in that same
 * frame.
 */
#include "content/scenes/garage/tuning_pictures.h"

#include "content/vehicles/parts/vehicle_parts.h"
#include "content/vehicles/trucks/liveries.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/ui/pause/tuning_catalogue.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr Vec2i kPixels{224, 144};
constexpr int kBarCount = 3;
constexpr const char* kModel = "Trucks/truck0";  // everyone's first

// Out of every camera's sight, and gone at the end of the frame.
Object& Sitter(const std::string& path) {
    Object& sitter = Instantiate(path);
    // Wheels carry no Vehicle and skip this step.
    if (auto* truck = sitter.Get<Vehicle>()) truck->InitVehicle(VehicleMode::Showroom);
    sitter.SetActive(false);
    Destroy(sitter);
    return sitter;
}

std::shared_ptr<Texture> PictureOfBar(const std::string& name) {
    return Photograph(Sitter(kModel).Require(name), {.size = kPixels, .yaw = -24, .pitch = 8});
}

std::shared_ptr<Texture> PictureOfWheel(int set) {
    return Photograph(Sitter(fmt::format("Wheels/wheel_f_{}", set)), {.size = kPixels, .yaw = -76, .pitch = 4});
}

std::shared_ptr<Texture> PictureOfLivery(int paint) {
    Object& truck = Sitter(kModel);
    // The livery has to be on the truck before the photograph is taken.
    truck.Require<Vehicle>().SetTuning({.paint = paint});
    return Photograph(truck, {.size = kPixels, .yaw = -50, .pitch = 4});
}

}  // namespace

void RegisterTuningPictures() {
    const auto add = [](TuningGroup group, int part, std::function<std::shared_ptr<Texture>()> take) {
        The<Art>().Register<Texture>(TuningPicturePath(group, part), std::move(take));
    };
    for (int bar = 0; bar < kBarCount; ++bar) {
        // Parts count from 0 but the model's objects from 1: part 0 is "bullbar1".
        add(TuningGroup::kBullbar, bar, [bar] { return PictureOfBar(fmt::format("bullbar{}", bar + 1)); });
        add(TuningGroup::kTopbar, bar, [bar] { return PictureOfBar(fmt::format("topbar{}", bar + 1)); });
    }
    for (int set = 0; set < kWheelSetCount; ++set)
        add(TuningGroup::kWheels, set, [set] { return PictureOfWheel(set); });
    // Livery 0 gets no picture, and the rest move down by one: livery 1 is filed as part 0.
    for (int paint = 1; paint < kLiveryCount; ++paint)
        add(TuningGroup::kPaint, paint - 1, [paint] { return PictureOfLivery(paint); });
}

}  // namespace fw
