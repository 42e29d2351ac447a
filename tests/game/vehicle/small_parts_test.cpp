#include "engine/render/particle_system.h"
#include "engine/ui/widget.h"
#include "game/cameras/presentation_cameras.h"
#include "game/profile/level.h"
#include "game/vehicle/windshield_triggers.h"
#include "support/truck_park.h"

namespace fw {
namespace {

TEST(WindshieldTriggers, AnswerOnlyToTheWindscreen) {
    TruckPark park;
    Object& zone = NewObject("zone");
    Object& hidden = NewObject("hidden");
    auto& spray = zone.Add<ParticleSystem>();
    spray.emitting = false;
    const auto& image = zone.Add<ui::Widget>();
    zone.Add<Trigger_Off>().particula = hidden;
    zone.Add<Trigger_Particle>();
    zone.Add<alpha_object>();
    auto& visitor = NewObject("visitor").Add<SphereCollider>(1);

    for (bool is_windscreen : {false, true}) {
        visitor.Owner().tag = is_windscreen ? "Windshield" : "Car";
        for (auto* trigger : zone.AllInTree<WindshieldTrigger>()) trigger->OnTriggerEnter(visitor);
        EXPECT_EQ(hidden.IsActive(), !is_windscreen);
        EXPECT_EQ(spray.emitting, is_windscreen);
        for (auto* trigger : zone.AllInTree<WindshieldTrigger>()) trigger->OnTriggerExit(visitor);
        park.Run(2.5);
        EXPECT_TRUE(hidden.IsActive() && !spray.emitting);
        EXPECT_NEAR(image.alpha, is_windscreen ? 0.5 : 1, 0.01);
    }
}

TEST(PresentationCameras, TiltSwaysOnlyTheCamerasOfFasterDevices) {
    TruckPark park;
    for (int device_class : {1, 2}) {
        Level::SetDeviceRange(device_class);
        const Object& camera = NewObject("camera").Add<AccelerometerCam>().Owner();
        park.Run(4);
        EXPECT_NEAR(camera.Heading(), device_class == 2 ? 60 : 0, 0.1);
    }
}

}  // namespace
}  // namespace fw
