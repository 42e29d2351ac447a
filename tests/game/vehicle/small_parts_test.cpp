/*
 * Exercises the smaller fittings of a truck one by one: windscreen effects, presentation cameras,
 * wheels that only look driven, mirrors, lamps, wipers and reflections. The first tests put bare
 * components on new objects in a TruckPark and call or run them directly. The last two start the
 * whole game through GameTest, because they follow what becomes of a reflection or a ground
 * material when the truck changes or a new game begins.
 */
#include "game/vehicle/parts/small_parts.h"
#include "content/world/ground_materials.h"
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "engine/weather/weather_system.h"
#include "game/cameras/presentation_cameras.h"
#include "game/gameplay/game_fixture.h"
#include "game/profile/level.h"
#include "game/vehicle/effects/vehicle_realtime_reflection.h"
#include "game/vehicle/parts/vehicle_light.h"
#include "game/vehicle/parts/windshield_triggers.h"
#include "game/vehicle/parts/wipers.h"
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
    // All three triggers sit on one object, so a single visit reaches each of them: one hides an
    // object, one starts the spray and one fades the picture.
    zone.Add<Trigger_Off>().particula = hidden;
    zone.Add<Trigger_Particle>();
    zone.Add<alpha_object>();
    auto& visitor = NewObject("visitor").Add<SphereCollider>(1);

    // The wrong tag goes first, because the windscreen's visit leaves the picture at half alpha
    // and the other pass expects it untouched at 1.
    for (bool is_windscreen : {false, true}) {
        visitor.Owner().tag = is_windscreen ? "Windshield" : "Car";
        for (auto* trigger : zone.AllInTree<WindshieldTrigger>()) trigger->OnTriggerEnter(visitor);
        EXPECT_EQ(hidden.IsActive(), !is_windscreen);
        EXPECT_EQ(spray.emitting, is_windscreen);
        for (auto* trigger : zone.AllInTree<WindshieldTrigger>()) trigger->OnTriggerExit(visitor);
        // By now the exit must have undone the hiding and the spray, while the fade remains.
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
        // After four seconds the camera has swung to 60 degrees on class 2 and has not turned at
        // all on class 1.
        EXPECT_NEAR(camera.Heading(), device_class == 2 ? 60 : 0, 0.1);
    }
}

TEST(PresentationCameras, TravelAlongTheirOwnAxesOrRoundTheirTarget) {
    TruckPark park;
    auto& dolly = NewObject("dolly", {{}, Yaw(90)}).Add<RecordingCamera>();
    // With this off the dolly travels along its forward axis. Yaw(90) points that along world x,
    // so a dir of -2 carries it towards negative x at 2 m/s.
    dolly.left_or_right = false;
    dolly.dir = -2;
    auto& circler = NewObject("circler", {{0, 0, -6}}).Add<VideoTemp>();
    circler.target = NewObject("subject");
    // A quarter of a circle of radius 6 is about 9.42 m, which takes some 7.85 seconds at 1.2 m/s.
    // The circler then stands at (6, 0, 0), having started at (0, 0, -6).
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
    // At 36 km/h the wheel turns about 10 degrees in this one frame, which is a sixtieth of a
    // second.
    EXPECT_NEAR(DeltaAngle(at_rest, wheel.LocalEulerAngles().x), 10, 0.5);

    const auto shared = MakeMaterial();
    auto& glass = NewObject("glass").Add<MeshRenderer>(nullptr, shared);
    auto& mirror = glass.Owner().Add<Mirror>();
    mirror.interior = std::make_shared<RenderTexture>(8, 8);
    mirror.SwitchMirrors(true);
    EXPECT_EQ(glass.SharedMaterial()->texture, mirror.interior);
    // The picture must land on the glass's own copy of the material. Written into the shared one,
    // it would show on everything else that uses it.
    EXPECT_FALSE(shared->texture);
}

TEST(SmallParts, ALampSwapsItsMaterialsAHaloOnlyItsFlaresAndACabLampItsColour) {
    TruckPark park;
    const auto on = MakeMaterial();
    const auto off = MakeMaterial();
    using Materials = std::vector<std::shared_ptr<Material>>;
    // Each row sets the lamp's flags and names the materials expected when lit and when dark. The
    // twin lamp expects both of its slots to change together.
    const struct {
        const char* kind;
        bool doubleMat, has_flares, halo, interior_light;
        Materials lit, dark;  // none: it keeps its own
    } cases[] = {
        {"lamp", false, false, false, false, {on}, {off}},
        {"twin lamp", true, true, false, false, {on, on}, {off, off}},
        {"halo", false, true, true, false, {}, {}},
        {"cab lamp", false, true, false, true, {}, {}},
    };
    for (const auto& c : cases) {
        Object& lamp = NewObject(c.kind);
        auto& renderer = lamp.Add<MeshRenderer>(nullptr, MakeMaterial({.color = kBlack}));
        // Kept only to compare identity: a halo must still hold this very material after
        // switching.
        const Material* own = renderer.SharedMaterial().get();
        Object& flare = lamp.AddChild("flare");
        auto& light = lamp.Add<VehicleLight>();
        light.matOn = on;
        light.matOff = off;
        light.doubleMat = c.doubleMat;
        light.has_flares = c.has_flares;
        light.halo = c.halo;
        light.interior_light = c.interior_light;
        light.interior_color_on = kWhite;
        light.flares = {flare};
        for (bool lit : {true, false}) {
            light.TurnLight(lit);
            const Materials& expected = lit ? c.lit : c.dark;
            if (!expected.empty()) EXPECT_EQ(renderer.materials, expected) << c.kind << lit;
            if (c.halo) EXPECT_EQ(renderer.SharedMaterial().get(), own);
            if (c.interior_light)
                EXPECT_EQ(renderer.SharedMaterial()->color, lit ? kWhite : light.interior_color_normal);
            // Flares follow the light only where the lamp has them and is not a cab light. In the
            // other rows the flare stays active even when dark, as for the plain lamp.
            const bool flare_follows = c.has_flares && !c.interior_light;
            EXPECT_EQ(flare.IsActive(), !flare_follows || lit) << c.kind << lit;
        }
    }
}

TEST(SmallParts, WipersSweepInStepWithTheClockAndStopNearTheirRestOnceSwitchedOff) {
    TruckPark park;
    Object& arm = NewObject("arm");
    Object& second = NewObject("second arm");
    auto& wipers = NewObject("wipers").Add<Wipers>();
    wipers.wipers = {arm, second};
    park.Run(1);
    EXPECT_EQ(arm.LocalEulerAngles().z, 0);

    wipers.wipering = WiperSpeed::kFast;
    park.Run(0.5);
    // The angle is a triangle wave of the clock: phase runs from 0 to 180 at 150 degrees a second,
    // and the arm rises to 90 and falls back. A phase of 120 gives 60 degrees. The margin of 3.1
    // is the sweep of about 0.02 seconds.
    const double phase = std::fmod(Now() * 150, 180);
    EXPECT_NEAR(arm.LocalEulerAngles().z, 90 - std::abs(phase - 90), 3.1);  // as it stood at the last step
    EXPECT_EQ(second.LocalEulerAngles().z, arm.LocalEulerAngles().z);
    EXPECT_FALSE(wipers.returned_wipers);

    // Off on the way up: it sweeps on, over the top and down, and stays where it came to rest.
    const auto run_until = [&](const auto& done) {
        // The cap of 200 frames is over three seconds, more than two full sweeps of 1.2 seconds,
        // and keeps a stuck arm from hanging the test.
        for (int frame = 0; frame < 200 && !done(); ++frame) park.app.engine.RunFrame();
    };
    // First waits for the arm to be near the bottom, then for it to pass 30 degrees, so that it is
    // certainly rising when the wipers are switched off.
    run_until([&] { return DeltaAngle(0, arm.LocalEulerAngles().z) < 5; });
    run_until([&] { return DeltaAngle(0, arm.LocalEulerAngles().z) > 30; });
    wipers.wipering = WiperSpeed::kOff;
    park.Run(0.3);
    EXPECT_GT(arm.LocalEulerAngles().z, 10);
    // From 30 degrees the arm needs about 0.4 seconds to the top and 0.6 back down, so 1.5 seconds
    // in all is enough to come to rest.
    park.Run(1.2);
    EXPECT_TRUE(wipers.returned_wipers);
    const double resting = arm.LocalEulerAngles().z;
    // The arm may stop anywhere within 5 degrees of zero, but once stopped it must not move again.
    EXPECT_LE(DeltaAngle(0, resting), 5);
    park.Run(2);
    EXPECT_EQ(arm.LocalEulerAngles().z, resting);
}

using TruckReflection = GameTest;

TEST_F(TruckReflection, IsDrawnOnFastDevicesAndFollowsTheTruckThatTheDriverChangesTo) {
    // Reads the truck afresh at each call, so the same check serves after the change of vehicle.
    // It would also hold for an empty list, hence the assertion that there are renderers.
    const auto mirrors = [&](const std::shared_ptr<CubeMap>& cube) {
        return std::ranges::all_of(main->truck->reflection_renderers, [&](const MeshRenderer* renderer) {
            return renderer->SharedMaterial()->reflection_map == cube;
        });
    };
    for (int device_class : {1, 2}) {
        Level::SetDeviceRange(device_class);
        Start();
        Wait(2);
        ASSERT_FALSE(main->truck->reflection_renderers.empty());
        const std::shared_ptr<CubeMap> cube =
            main->truck->reflection_renderers.front()->SharedMaterial()->reflection_map;
        if (device_class == 1) {
            // Class 1 mirrors only the game's own sky, never a picture of what stands around.
            EXPECT_EQ(cube, main->hdr_cubemap);
            continue;
        }
        ASSERT_TRUE(cube);
        EXPECT_NE(cube, main->hdr_cubemap);
        EXPECT_TRUE(mirrors(cube));
        // A handle rather than a reference, because the object might be destroyed along with the
        // old truck, and the handle can be tested for that.
        const Handle<Object> reflection = FindAll<VehicleRealtimeReflection>().at(0)->Owner();
        EXPECT_EQ(reflection->Parent(), &main->truck->Owner());
        EXPECT_EQ(RequireObject("CubemapCamera").Require<Camera>().far_clip, 500) << "the buildings down the street";
        Press("Escape");
        Level::SetVehicle(2);
        main->ChangeVehicle();
        Press("Escape");
        Wait(4);
        // The new truck has to show the same cube map as the old one.
        EXPECT_TRUE(mirrors(cube));
        ASSERT_TRUE(reflection) << "gone with the old truck";
        EXPECT_EQ(reflection->Parent(), &main->truck->Owner());
        EXPECT_EQ(reflection->LocalPosition(), Vec3{});
    }
}

using RoadSheen = GameTest;

TEST_F(RoadSheen, ComesWithTheNightOnFastDevicesAndIsNotLeftOverForTheNextGame) {
    Level::SetGameTime(23);
    // The fast device plays first, so sheen left behind on the ground materials would fail the
    // second, slower pass.
    for (int device_class : {2, 1}) {
        Level::SetDeviceRange(device_class);
        Start();
        // Holds the weather still, leaving the hour and the device class to decide the sheen.
        main->weather_system->changes_by_itself = false;
        Wait(5);
        EXPECT_EQ(LoadGroundMaterials().paving->sheen >= 0.05, device_class == 2);
    }
}

}  // namespace
}  // namespace fw
