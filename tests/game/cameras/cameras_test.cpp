#include "content/scenes/camera_rig.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/cameras/cam_touch_garage.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/world/road_graph.h"
#include "support/truck_park.h"

namespace fw {
namespace {

class Cameras : public testing::Test {
protected:
    void SetUp() override {
        switcher.SwitchVehicle(truck.Owner().Require<VehicleCameras>());
        park.Run(2);
    }

    Vec3 SeenFromTruck() const { return truck.Owner().InverseTransformPoint(camera.Position()); }
    double Pitch(const Object& object) const { return DeltaAngle(0, object.EulerAngles().x); }
    void Drag(const Vec2& pixels) {
        const Vec2 start{640, 360};
        for (const auto& finger : {input_event::Finger{0, start, true}, input_event::Finger{0, start + pixels, true},
                                   input_event::Finger{0, start + pixels, false}}) {
            The<Input>().Post(finger);
            park.app.engine.RunFrame();
        }
        park.Run(5);
    }

    TruckPark park;
    Vehicle& truck = park.AddTruck();
    CameraController& switcher = BuildMainCamera();
    Object& camera = switcher.Owner();
};

TEST_F(Cameras, TheButtonCyclesSixModesOrTwoForAPhoto) {
    for (int mode : {1, 2, 3, 4, 5, 0}) {
        switcher.NextCamera();
        EXPECT_EQ(Level::GetGameCamera(), mode);
        EXPECT_EQ(truck.ref_interior->IsActive(), mode == kCameraInterior);
        EXPECT_EQ(switcher.cam->orthographic, mode == kCameraTopDown);
    }
    MainGameplay::photomode = true;
    for (int mode : {1, 0}) {
        switcher.NextCamera();
        EXPECT_EQ(switcher.curr_cam, mode);
    }
    MainGameplay::photomode = false;
}

TEST_F(Cameras, AllButTheDropCameraKeepUpSmoothlyAtAnyFrameRate) {
    for (CameraMode mode : {kCameraExterior, kCameraInterior, kCameraFixedTop, kCameraTopDown, kCameraFront}) {
        SCOPED_TRACE(mode);
        switcher.Enter(mode);
        PlaceRig(truck.Owner(), {});
        SetRolling(truck, 100);
        park.Run(0.1);
        truck.CruiseControl(true);
        park.Run(8);
        const Vec3 settled = SeenFromTruck();
        for (double frame : {1.0 / 144, 1.0 / 20, 1.0 / 60, 1.0 / 13, 1.0 / 240, 1.0 / 30}) {
            park.app.engine.RunFrame(frame);
            EXPECT_LT(glm::distance(SeenFromTruck(), settled), 0.02) << frame;
        }
        truck.CruiseControl(false);
    }
    switcher.Enter(kCameraDrop);
    park.Run(0.2);
    const Vec3 dropped = camera.Position();
    park.Run(1);
    EXPECT_EQ(camera.Position(), dropped);
}

TEST_F(Cameras, TheChaseCameraDucksUnderARoofAndStaysOutOfAWall) {
    const Vec3 usual = SeenFromTruck();
    const auto seen_beside = [&](int layer, const Vec3& centre, const Vec3& size) {
        Object& obstacle = NewObject("obstacle");
        obstacle.SetLayer(layer);
        obstacle.Add<BoxCollider>(size, centre);
        park.Run(4);
        const Vec3 seen = SeenFromTruck();
        Destroy(&obstacle);
        park.Run(8);
        EXPECT_LT(glm::distance(SeenFromTruck(), usual), 0.05);
        return seen;
    };
    EXPECT_LT(seen_beside(kLayerLowRoofs, {0, 6.5, 15}, {10, 1, 10}).y, 5.1);
    EXPECT_GT(seen_beside(kLayerBuildings, {0, 6, -10}, {20, 12, 2}).z, -9);
}

TEST_F(Cameras, AFingerTurnsTheViewWithinItsLimitsOnlyOnTheTouchArea) {
    const Vec3 behind = SeenFromTruck();
    Drag({300, 0});
    EXPECT_LT(glm::distance(SeenFromTruck(), behind), 0.05);

    switcher.RestrictPressed(true);
    const struct {
        CameraMode mode;
        Vec2 drag;
        double heading, pitch;
    } cases[] = {{kCameraExterior, {300, 600}, 90, 80},
                 {kCameraFront, {300, 0}, 220, 6},
                 {kCameraInterior, {-2000, 0}, 325, Pitch(*switcher.veh_cameras->interiorCamera)}};
    for (const auto& c : cases) {
        switcher.Enter(c.mode);
        Drag(c.drag);
        EXPECT_NEAR(camera.Heading(), c.heading, 1) << c.mode;
        EXPECT_NEAR(Pitch(camera), c.pitch, 1) << c.mode;
    }
    The<Input>().Post(input_event::Wheel{100});
    park.Run(0.1);
    EXPECT_NEAR(Level::GetInteriorZoom(), 0.15, 1e-6);
}

TEST_F(Cameras, MirrorsDrawOnlyWhileSeenAndNeverBothInOneFrame) {
    Level::SetDeviceRange(2);
    truck.RearCamL->target = truck.RearCamR->target = std::make_shared<RenderTexture>(8, 8);
    const auto pictures_a_second = [&] {
        park.Run(0.1);
        std::pair<int, int> count;
        for (int frame = 0; frame < 60; ++frame) {
            park.app.engine.RunFrame();
            EXPECT_FALSE(truck.RearCamL->IsLive() && truck.RearCamR->IsLive());
            count.first += truck.RearCamL->IsLive();
            count.second += truck.RearCamR->IsLive();
        }
        return count;
    };
    EXPECT_EQ(pictures_a_second(), std::pair(0, 0));
    for (int visit = 0; visit < 5; ++visit) switcher.Enter(kCameraInterior);
    EXPECT_EQ(pictures_a_second(), std::pair(15, 15));
    switcher.Enter(kCameraExterior);
    truck.SwitchMirrors(true);
    truck.rearcamdelayer_l->render_camera = false;
    EXPECT_EQ(pictures_a_second(), std::pair(0, 15));

    Level::SetRenderMirrors(false);
    truck.SwitchMirrors(true);
    switcher.Enter(kCameraInterior);
    EXPECT_EQ(pictures_a_second(), std::pair(0, 0));
}

TEST_F(Cameras, ThePauseCamerasAnswerOnlyWhilePausedAndStayInBounds) {
    Object& garage = NewObject("garage");
    garage.Add<CamTouchGarage>().target = truck.Owner();
    Minimap& minimap = BuildMinimap();
    minimap.MoveTruck({11990, 0, 0}, 0);
    Camera& map = minimap.Owner().Require<Camera>("map_camera");
    map.Owner().SetActive(true);
    for (bool paused : {false, true}) {
        MainGameplay::paused = paused;
        The<Input>().Post(input_event::Wheel{100});
        Drag({-200, 100});
        EXPECT_NEAR(Pitch(garage), paused ? 30 : 18, 0.5);
        EXPECT_EQ(map.Owner().Position().x, paused ? 12000 : 11990);
        EXPECT_EQ(map.orthographic_size == 500, paused);
    }
    MainGameplay::paused = false;
}

TEST(Minimap, TheRouteTurnsWhereTheRoadsDoAndEndsAtTheMarker) {
    TruckPark park;
    static RoadGraph roads;
    roads.lanes = {{.path = Path({{0, 0, 0}, {0, 0, 200}, {0, 0, 500}}), .next = {1}},
                   {.path = Path({{0, 0, 500}, {100, 0, 500}, {900, 0, 500}})}};
    Provide<Roads>([]() -> const RoadGraph& { return roads; });
    Minimap& minimap = BuildMinimap();
    const auto route_to = [&](const Vec3& gate, const Vec3& bay) {
        minimap.NewDestination(gate, bay);
        std::vector<Vec2i> corners;
        for (const Vec3& point : minimap.RoutePoints()) corners.emplace_back(glm::round(OnMap(point)));
        return corners;
    };

    minimap.MoveTruck({3, 0, 100}, 0);
    EXPECT_EQ(route_to({600, 0, 510}, {600, 0, 550}), (std::vector<Vec2i>{{0, 100}, {0, 500}, {600, 500}, {600, 550}}));
    EXPECT_TRUE(minimap.trailer_pickup->IsActive());
    EXPECT_EQ(OnMap(minimap.trailer_pickup->Position()), Vec2(600, 550));

    minimap.MoveTruck({800, 0, 500}, 90);
    EXPECT_EQ(route_to({0, 0, 0}, {9, 0, 0}), (std::vector<Vec2i>{{800, 500}, {9, 0}})) << "no road leads back";
    minimap.DestroyLine();
    EXPECT_TRUE(minimap.RoutePoints().empty());
}

}  // namespace
}  // namespace fw
