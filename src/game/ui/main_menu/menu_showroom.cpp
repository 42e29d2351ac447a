/*
 * Draws a truck with a camera of its own into a texture that a picture in the menu shows. The
 * career's truck is kept and merely hidden while the chooser is open, whereas the chooser's truck
 * is destroyed and spawned anew at each step. Changes of truck or screen size end in
 * RefreshTruckImage, which switches the camera on for a moment; OnFrame switches it off again.
 */
#include "game/ui/main_menu/menu_showroom.h"

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "game/cameras/camera_motion.h"
#include "game/profile/level.h"
#include "game/ui/main_menu/unscaled_time_particle.h"
#include "game/ui/stepped.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_art.h"

namespace fw {
namespace {

constexpr double kExposureTime = 0.1;  // seconds for which the camera runs
constexpr int kHighDeviceClass = 2;
constexpr double kFieldOfView = 27;  // on a screen of 16:9 or wider
// Up to this height the picture is taken at twice the size, which smooths its edges.
constexpr int kTallestDoubled = 1200;

}  // namespace

void MenuShowroom::OnCreate() {
    truck_camera_ = RequireObject("TruckCamera").Require<Camera>();
    enable_on_high_ = RequireObject("enableOnHigh");
    display_truck_ = RequireObject("display_truck");
    multiplayer_truck_choose_spawn_ = RequireObject("multiplayer_truck_choose_spawn");
    truck_image_ = Owner().Require<ui::Picture>("truck_image");
    ApplyQuality();
}

void MenuShowroom::OnFrame() {
    // pictured_for_ starts at zero, so the first frame with a real screen size also takes a
    // picture.
    if (The<Screen>().size != pictured_for_) RefreshTruckImage();
    const Renderer* renderer = FindService<Renderer>();
    if (renderer && renderer->suspended) return;  // the picture has yet to be taken
    if (Now() > camera_off_at_) truck_camera_->Owner().SetActive(false);
}

void MenuShowroom::ShowDisplayTruck() {
    Destroy(spawned_truck_);
    display_truck_->SetActive(true);
    // An existing truck is reused, so a change of the career's truck shows only after
    // ForgetTrucks. The clamp turns a stored -1 into 0 and a number past the end into the last
    // truck.
    if (!displayed_)
        displayed_ = Spawn(std::clamp(Level::GetVehicle(), 0, Level::total_trucks - 1), *display_truck_).Owner();
    RefreshTruckImage();
}

void MenuShowroom::ForgetTrucks() {
    Destroy(std::exchange(displayed_, nullptr));
    // SpawnFirstTruck reads the purchases only while this list is empty. The index goes back to 0
    // with it, or it could point past a shorter list.
    owned_trucks_.clear();
    currVehicle_ = 0;
}

// On the scale that Options offers, -1 to 3, the details appear from 2, "High".
void MenuShowroom::ApplyQuality() { enable_on_high_->SetActive(Level::GetDeviceRange() >= kHighDeviceClass); }

void MenuShowroom::SpawnFirstTruck() {
    display_truck_->SetActive(false);
    Level::SetMultiplayerMap("0");
    if (owned_trucks_.empty())
        for (int truck = 0; truck < Level::total_trucks; ++truck)
            if (Level::GetPurchasedVehicle(truck)) owned_trucks_.push_back(truck);
    ShowChosenTruck();
}

void MenuShowroom::ChangeTruck(bool next) {
    const int count = std::ssize(owned_trucks_);
    // With one truck there is nothing to change to, and with none there is nothing to step
    // through.
    if (count < 2) return;
    currVehicle_ = Stepped(currVehicle_, next, count);
    ShowChosenTruck();
}

void MenuShowroom::ShowChosenTruck() {
    Destroy(spawned_truck_);
    spawned_truck_ = Spawn(ChosenTruck(), *multiplayer_truck_choose_spawn_).Owner();
    Level::SetMultiplayerVehicle(ChosenTruck());
    RefreshTruckImage();
}

Vehicle& MenuShowroom::Spawn(int truck_id, Object& parent) const {
    Object& object = Instantiate(TruckArt(truck_id), parent);
    Vehicle& truck = object.Require<Vehicle>();
    truck.InitVehicle(VehicleMode::Showroom);
    truck.ApplyTuning();
    truck.Headlights(kLowBeam);
    // Lets the smoke move even while the game's clock stands still.
    for (ParticleSystem* smoke : object.AllInTree<ParticleSystem>()) smoke->Owner().Add<UnscaledTimeParticle>();
    return truck;
}

void MenuShowroom::RefreshTruckImage() {
    const Screen& screen = The<Screen>();
    if (std::exchange(pictured_for_, screen.size) != screen.size) {
        // A screen of 1920x1080 gets a texture of 3840x2160, while one of 2560x1440 is over the
        // limit and keeps its own size.
        const Vec2i size = screen.size * (screen.size.y <= kTallestDoubled ? 2 : 1);
        // Camera and picture share one texture: what the first draws, the second shows. It is
        // replaced only when the screen's size changes.
        truck_image_->texture = truck_camera_->target = std::make_shared<RenderTexture>(size.x, size.y);
        truck_camera_->field_of_view = FieldOfViewFor(kFieldOfView, screen.Aspect());
    }
    truck_camera_->Owner().SetActive(true);
    // A further change during the exposure moves the end back, so the newest truck gets its full
    // time.
    camera_off_at_ = Now() + kExposureTime;
}

}  // namespace fw
