#include "game/vehicle/parts/small_parts.h"
#include "content/world/ground_materials.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/widget.h"
#include "engine/weather/weather_system.h"
#include "game/cameras/presentation_cameras.h"
#include "game/gameplay/game_fixture.h"
#include "game/profile/level.h"
#include "game/vehicle/parts/windshield_triggers.h"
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

TEST(PresentationCameras, TravelAlongTheirOwnAxesOrRoundTheirTarget) {
    TruckPark park;
    auto& dolly = NewObject("dolly", {{}, Yaw(90)}).Add<RecordingCamera>();
    dolly.left_or_right = false;
    dolly.dir = -2;
    auto& circler = NewObject("circler", {{0, 0, -6}}).Add<VideoTemp>();
    circler.target = NewObject("subject");
    const double quarter_turn = 6 * kPi / 2 / 1.2;  // seconds
    park.Run(quarter_turn);
    EXPECT_NEAR(dolly.Owner().Position().x, -2 * quarter_turn, 0.1);
    EXPECT_LT(glm::distance(circler.Owner().Position(), Vec3{6, 0, 0}), 0.1);
}

TEST(SmallParts, AFakeWheelSpinsAndAMirrorChangesWithoutTouchingItsTwins) {
    TruckPark park;
    Vehicle& truck = park.AddTruck();
    Object& axle = truck.Owner().AddChild("lift axle");
    const Object& wheel = axle.AddChild("wheel");
    axle.Add<FakeWheel>(*truck.rigidbody);
    park.Run(2);
    const double at_rest = wheel.LocalEulerAngles().x;
    SetRolling(truck, 36);
    park.app.engine.RunFrame();
    EXPECT_NEAR(DeltaAngle(at_rest, wheel.LocalEulerAngles().x), 10, 0.5);

    const auto shared = MakeMaterial();
    auto& glass = NewObject("glass").Add<MeshRenderer>(nullptr, shared);
    auto& mirror = glass.Owner().Add<Mirror>();
    mirror.interior = std::make_shared<RenderTexture>(8, 8);
    mirror.SwitchMirrors(true);
    EXPECT_EQ(glass.SharedMaterial()->texture, mirror.interior);
    EXPECT_FALSE(shared->texture);
}

using RoadSheen = GameTest;

TEST_F(RoadSheen, ComesWithTheNightOnFastDevicesAndIsNotLeftOverForTheNextGame) {
    Level::SetGameTime(23);
    for (int device_class : {2, 1}) {
        Level::SetDeviceRange(device_class);
        Start();
        main->weather_system->changes_by_itself = false;
        Wait(5);
        EXPECT_EQ(LoadGroundMaterials().paving->sheen >= 0.05, device_class == 2);
    }
}

}  // namespace
}  // namespace fw
