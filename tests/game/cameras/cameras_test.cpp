/*
 * Runs the engine on a small truck park and checks where the cameras, the minimap and its route
 * line end up. The Cameras fixture hands the truck's camera anchors to the controller; its tests
 * choose a mode, run some frames and mostly compare the camera's place in the truck's own space.
 * MinimapRoute supplies its own road graph and reads the corners of the line that the minimap
 * draws over it. The pause, photo and go flags are static, so whatever sets them here has to put
 * them back for the tests that follow.
 */
#include "content/scenes/camera_rig.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/polyline.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/cameras/cam_pinch_zoom.h"
#include "game/cameras/cam_touch_garage.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/cameras/orbit_cameras.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/ui/pause/garage_camera.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/world/road_graph.h"
#include "support/truck_park.h"

namespace fw {
namespace {

class Cameras : public testing::Test {
protected:
    // The two seconds let the view settle, so that a test which measures the usual place of the
    // camera first gets a resting one.
    void SetUp() override {
        switcher.SwitchVehicle(truck.Owner().Require<VehicleCameras>());
        park.Run(2);
    }
    // The flag is static and would otherwise carry over into the next test.
    void TearDown() override { MainGameplay::global_go = false; }

    // In the truck's space a camera that keeps up perfectly stands still, however far the truck
    // has driven.
    Vec3 SeenFromTruck() const { return truck.Owner().InverseTransformPoint(camera.Position()); }
    // Measured from 0, the angle gets a sign: an Euler angle of 350 reads as -10, so pitches can
    // be subtracted and compared.
    double Pitch(const Object& object) const { return DeltaAngle(0, object.EulerAngles().x); }
    // Press, move and lift come a frame apart, so that the cameras see a movement between two
    // frames. The five seconds afterwards let any smoothing run out before the test measures.
    void Drag(const Vec2& pixels) {
        const Vec2 start{640, 360};
        for (const auto& finger : {input_event::Finger{0, start, true}, input_event::Finger{0, start + pixels, true},
                                   input_event::Finger{0, start + pixels, false}}) {
            The<Input>().Post(finger);
            park.app.engine.RunFrame();
        }
        park.Run(5);
    }

    // The order of these members matters: the park makes the truck, and the camera object is taken
    // from the controller built just before it.
    TruckPark park;
    Vehicle& truck = park.AddTruck();
    CameraController& switcher = BuildMainCamera();
    Object& camera = switcher.Owner();
};

TEST_F(Cameras, TheButtonCyclesSixModesOrTwoForAPhoto) {
    // The view starts in mode 0, so the first press gives 1 and the sixth wraps round to 0.
    for (int mode : {1, 2, 3, 4, 5, 0}) {
        switcher.NextCamera();
        EXPECT_EQ(Level::GetGameCamera(), mode);
        EXPECT_EQ(truck.ref_interior->IsActive(), mode == kCameraInterior);
        EXPECT_EQ(switcher.cam->orthographic, mode == kCameraTopDown);
    }
    MainGameplay::photomode = true;
    // From mode 0 the first press gives 1 and the second goes straight back to 0, skipping the
    // other four.
    for (int mode : {1, 0}) {
        switcher.NextCamera();
        EXPECT_EQ(switcher.curr_cam, mode);
    }
    MainGameplay::photomode = false;
}

TEST_F(Cameras, AllButTheDropCameraKeepUpSmoothlyAtAnyFrameRate) {
    // The drop camera is missing here because it stays where it is put, which the end of the test
    // checks.
    for (CameraMode mode : {kCameraExterior, kCameraInterior, kCameraFixedTop, kCameraTopDown, kCameraFront}) {
        SCOPED_TRACE(mode);
        switcher.Enter(mode);
        PlaceRig(truck.Owner(), {});
        SetRolling(truck, 100);
        park.Run(0.1);
        truck.CruiseControl(true);
        park.Run(8);
        const Vec3 settled = SeenFromTruck();
        // Long and short frames are mixed on purpose. The settled view must stay within 2 cm in
        // the truck's space, so a lag that depended on the length of the frame would show at once.
        for (double frame : {1.0 / 144, 1.0 / 20, 1.0 / 60, 1.0 / 13, 1.0 / 240, 1.0 / 30}) {
            park.app.engine.RunFrame(frame);
            EXPECT_LT(glm::distance(SeenFromTruck(), settled), 0.02) << frame;
        }
        truck.CruiseControl(false);
    }
    switcher.Enter(kCameraDrop);
    park.Run(0.2);
    // Exact equality is right below: this camera does not follow the truck at all once it has been
    // dropped.
    const Vec3 dropped = camera.Position();
    park.Run(1);
    EXPECT_EQ(camera.Position(), dropped);
}

TEST_F(Cameras, OverATrailerTheChaseCameraCirclesTheMiddleOfTheRigButFromAheadTheCab) {
    ParkTrailerBehind(truck, TruckPark::kBareTrailer, 4);
    // A negative speed rolls the truck back onto the trailer parked behind it, so that the two
    // couple. The assertion below stops the test if they did not.
    SetRolling(truck, -6);
    park.Run(3);
    ASSERT_TRUE(truck.trailer);
    switcher.ZoomTrailer(true);
    truck.PedalBrake(true);
    // Counts the finger as being on the touch area; without this the drags below would leave the
    // view where it is.
    switcher.RestrictPressed(true);
    const Object& centre = *switcher.veh_cameras->CameraLookAtPoint;
    // Undragged, the orbit's centre lies 9.5 behind the look-at point and 2.7 above it, over the
    // middle of the rig. A drag of 600 pixels brings the camera round to the front, where the
    // centre is the look-at point itself.
    const struct {
        double drag;
        Vec3 offset;  // of the orbit's centre, in the truck's space
    } views[] = {{0, {0, 2.7, -9.5}}, {600, {}}};
    for (const auto& view : views) {
        Drag({view.drag, 0});
        const Vec3 middle = centre.Position() + truck.Owner().TransformDirection(view.offset);
        EXPECT_NEAR(glm::distance(camera.Position(), middle), switcher.cam_exterior->distance, 0.05) << view.drag;
        // The camera must also look at that centre: a dot product of 0.9999 allows an error of
        // about 0.8 degrees.
        EXPECT_GT(glm::dot(Normalized(middle - camera.Position()), camera.Forward()), 0.9999) << view.drag;
    }
}

TEST_F(Cameras, TheTopDownViewSlidesBetweenItsAnchorsAndKeepsUpAbove72Kmh) {
    const VehicleCameras& anchors = *switcher.veh_cameras;
    const auto from_anchor = [&](const Object& anchor) {
        return glm::distance(SeenFromTruck(), truck.Owner().InverseTransformPoint(anchor.Position()));
    };
    switcher.Enter(kCameraTopDown);
    PlaceRig(truck.Owner(), {});
    truck.vehicleController->GearForward();
    SetRolling(truck, 110);
    park.Run(0.1);
    truck.CruiseControl(true);
    park.Run(4);
    EXPECT_GT(truck.vehicleController->vehicleSpeed_Km, 90);
    EXPECT_LT(from_anchor(*anchors.topDownCameraForward), 0.5);

    truck.CruiseControl(false);
    // Back at the start and without cruise control, the view gets a second to rest at the forward
    // anchor before the gear changes.
    PlaceRig(truck.Owner(), {});
    park.Run(1);
    truck.vehicleController->GearReverse();
    park.Run(0.25);
    // Five metres in a quarter of a second make 20 m/s, which is 72 km/h. One more second at that
    // rate is enough to reach the reverse anchor.
    EXPECT_NEAR(from_anchor(*anchors.topDownCameraForward), 5, 0.4);
    park.Run(1);
    EXPECT_LT(from_anchor(*anchors.topDownCameraReverse), 0.5);

    // Chosen again, it starts over the truck, wherever it was left.
    switcher.Enter(kCameraExterior);
    // The gear changes while another mode is on, so the top-down view was last left at the reverse
    // anchor. A single frame after it is chosen again it must already be at the middle one.
    truck.vehicleController->GearForward();
    switcher.Enter(kCameraTopDown);
    park.app.engine.RunFrame();
    EXPECT_LT(from_anchor(*anchors.topDownCamera), 0.5);
}

TEST_F(Cameras, AfterARescueNoViewIsLeftBehindOrSweepsAfterTheTruck) {
    // This is 5 km from the origin, as 4000 and 3000 are the sides of a right angle. A camera that
    // glided there would still be far outside the 50 m allowed after one frame.
    const Pose far_away{{4000, 0, -3000}, Yaw(135)};
    for (CameraMode mode : {kCameraExterior, kCameraFront, kCameraDrop, kCameraTopDown}) {
        SCOPED_TRACE(mode);
        PlaceRig(truck.Owner(), {});
        switcher.Enter(mode);
        park.Run(2);
        PlaceRig(truck.Owner(), far_away);
        switcher.RescueRefresh();
        park.app.engine.RunFrame(1.0 / 60);
        EXPECT_LT(glm::distance(camera.Position(), truck.Owner().Position()), 50);
    }
    // The loop ends in the top-down mode, which has to stand on its anchor from that very first
    // frame.
    EXPECT_LT(glm::distance(SeenFromTruck(),
                            truck.Owner().InverseTransformPoint(switcher.veh_cameras->topDownCamera->Position())),
              0.05);
}

TEST_F(Cameras, TheChaseCameraStaysOutOfAWall) {
    const Vec3 usual = SeenFromTruck();
    Object& wall = NewObject("wall");
    wall.SetLayer(kLayerBuildings);
    // The box is 2 m thick around z = -10, so its near face is at -9. A camera with a greater z is
    // on the truck's side of it.
    wall.Add<BoxCollider>(Vec3{20, 12, 2}, Vec3{0, 6, -10});
    park.Run(4);
    EXPECT_GT(SeenFromTruck().z, -9);
    Destroy(&wall);
    // With the wall gone the camera has to find its old place again, so being pushed in leaves no
    // lasting change.
    park.Run(8);
    EXPECT_LT(glm::distance(SeenFromTruck(), usual), 0.05);
}

TEST_F(Cameras, TheChaseCameraFallsBackWithSpeedOnceTheGameRuns) {
    const Object& centre = *switcher.veh_cameras->CameraLookAtPoint;
    const double set = switcher.cam_exterior->distance;
    for (const bool runs : {true, false}) {
        MainGameplay::global_go = runs;
        PlaceRig(truck.Owner(), {});
        SetRolling(truck, 50);
        park.Run(0.1);
        truck.CruiseControl(true);
        park.Run(8);
        // The speed is the same in both runs. The flag alone decides whether it adds 0.53 to the
        // distance that is set.
        EXPECT_NEAR(glm::distance(camera.Position(), centre.Position()), set + (runs ? 0.53 : 0), 0.01) << runs;
        truck.CruiseControl(false);
    }
}

TEST_F(Cameras, BackOutsideTheViewAndItsFieldGlideFromTheCab) {
    MainGameplay::global_go = true;
    switcher.Enter(kCameraInterior);
    park.Run(1);
    EXPECT_EQ(switcher.cam->field_of_view, 60);
    const double cab_pitch = Pitch(camera);
    switcher.Enter(kCameraExterior);
    park.app.engine.RunFrame(1.0 / 60);
    // One frame after leaving the cab the field of view has hardly moved from 60 and the pitch is
    // within 2 degrees of the cab's. A jump to the outside values, 50 and viewHeight, would fail
    // here; six seconds later they must be reached.
    EXPECT_GT(switcher.cam->field_of_view, 59);
    EXPECT_LT(std::abs(Pitch(camera) - cab_pitch), 2);
    park.Run(6);
    EXPECT_NEAR(switcher.cam->field_of_view, 50, 0.1);
    EXPECT_NEAR(Pitch(camera), switcher.veh_cameras->viewHeight, 0.5);
}

TEST_F(Cameras, TheCabViewTurnsTenTimesTheFramesShareOfTheWayToTheDriversEyes) {
    park.Run(3);
    const double seat = Pitch(*switcher.veh_cameras->interiorCamera);
    // With less than 5 degrees between the two pitches, the steps measured below would be too
    // small to tell a right rate from a wrong one.
    ASSERT_GT(std::abs(Pitch(camera) - seat), 5);
    switcher.Enter(kCameraInterior);
    for (double frame : {0.05, 0.01}) {
        const double before = Pitch(camera);
        park.app.engine.RunFrame(frame);
        // A frame of 0.05 s covers 10 * 0.05 = half of the way that is left, and one of 0.01 s a
        // tenth of it.
        EXPECT_NEAR(Pitch(camera), Lerp(before, seat, 10 * frame), 0.05) << frame;
    }
}

TEST_F(Cameras, AFingerTurnsTheViewWithinItsLimitsOnlyOnTheTouchArea) {
    const Vec3 behind = SeenFromTruck();
    // No touch area is pressed yet, so this drag must change nothing.
    Drag({300, 0});
    EXPECT_LT(glm::distance(SeenFromTruck(), behind), 0.05);

    switcher.RestrictPressed(true);
    // The drags are long enough to meet the limits: 600 pixels down stop at a pitch of 80, and
    // -2000 across in the cab stop at a heading of 325, which is -35.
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
    // The last case leaves the cab view on, so the wheel works the interior zoom. Even a turn as
    // large as 100 leaves the stored value at 0.15.
    The<Input>().Post(input_event::Wheel{100});
    park.Run(0.1);
    EXPECT_NEAR(Level::GetInteriorZoom(), 0.15, 1e-6);
}

// With the HUD's mirrors off, the cab switches them on and leaving it switches them off.
TEST_F(Cameras, TheCabSwitchesTheMirrorsOn) {
    truck.RearCamL->target = truck.RearCamR->target = std::make_shared<RenderTexture>(8, 8);
    // Counts, over 60 frames, those in which each mirror camera is live. The test asks for more
    // than none, not for 60, so a mirror may skip frames.
    const auto pictures_a_second = [&] {
        park.Run(0.1);
        std::pair<int, int> count;
        for (int frame = 0; frame < 60; ++frame) {
            park.app.engine.RunFrame();
            count.first += truck.RearCamL->IsLive();
            count.second += truck.RearCamR->IsLive();
        }
        return count;
    };
    Level::SetDeviceRange(1);
    EXPECT_EQ(pictures_a_second(), std::pair(0, 0));
    switcher.Enter(kCameraInterior);
    const auto [left, right] = pictures_a_second();
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    switcher.Enter(kCameraExterior);
    EXPECT_EQ(pictures_a_second(), std::pair(0, 0));
}

TEST_F(Cameras, ThePauseCamerasAnswerOnlyWhilePausedAndStayInBounds) {
    Object& garage = NewObject("garage");
    garage.Add<CamTouchGarage>().target = truck.Owner();
    Minimap& minimap = BuildMinimap();
    Camera& map = minimap.Owner().Require<Camera>("map_camera");
    // Ten short of the map's edge at 12000, so that the drag below would carry the map past it if
    // nothing held it back.
    map.Owner().SetPosition({11990, CamPinchZoom::kHeight, 0});
    map.Owner().SetActive(true);
    // The same wheel turn and drag are sent twice. Unpaused they must leave the garage's pitch at
    // 18 and the map where it was; paused they take the pitch to 30, the map to its edge and its
    // size to 500.
    for (bool paused : {false, true}) {
        MainGameplay::paused = paused;
        The<Input>().Post(input_event::Wheel{100});
        Drag({-200, 100});
        EXPECT_NEAR(Pitch(garage), paused ? 30 : 18, 0.5);
        EXPECT_EQ(map.Owner().Position().x, paused ? 12000 : 11990);
        EXPECT_EQ(map.orthographic_size == 500, paused);
    }
    // It opens again where it was left, wherever the truck has gone.
    map.Owner().SetActive(false);
    minimap.MoveTruck({-5000, 0, -5000}, 0);
    map.Owner().SetActive(true);
    park.app.engine.RunFrame();
    EXPECT_EQ(OnMap(map.Owner().Position()).x, 12000);
    MainGameplay::paused = false;
}

TEST_F(Cameras, TheGarageCameraGoesHomeAStraightTwentiethOfTheWayAFrame) {
    const Vec3 home{0, 3, -9};
    Object& garage = NewObject("GarageCamera", {home});
    Assemble([&] {
        garage.Add<Camera>();
        garage.Add<CamTouchGarage>().target = truck.Owner();
        garage.Add<GarageCamera>();
    });
    park.app.engine.RunFrame();
    // The straight way home from here leads through the truck, so a camera that swung round it
    // would miss the expected points.
    const Vec3 left{0, 3, 9};  // on the far side of the truck
    garage.SetPosition(left);
    for (double frame : {1.0 / 60, 1.0 / 20}) {
        const Vec3 before = garage.Position();
        park.app.engine.RunFrame(frame);
        // The share is per frame, not per second: from z = 9 towards -9 the first frame covers 18
        // * 0.05 = 0.9 and ends at 8.1, and the second, three times as long, again covers a
        // twentieth of the rest.
        EXPECT_LT(glm::distance(garage.Position(), Lerp(before, home, 0.05)), 1e-6) << frame;
    }
}

TEST_F(Cameras, TheMapMarksNeitherCoverTheMinimapNorVanishOnTheBigMap) {
    Minimap& minimap = BuildMinimap();
    minimap.MoveTruck({100, 0, 100}, 0);
    minimap.SetTrailerPickupPos({300, 0, 300});
    Object& other_icon = minimap.AddRemoteIcon(NewObject("other player", {{50, 0, 0}}));
    const Camera& small_view = minimap.Owner().Require<Camera>("minimap_camera");
    Camera& big_view = minimap.Owner().Require<Camera>("map_camera");
    // Of the height that the view shows.
    const auto share = [](const Object& mark, const Camera& view) {
        // orthographic_size is half the height of the view, hence the factor of 2.
        return ShownBounds(mark).Size().x / (2 * view.orthographic_size);
    };
    const Object& own = minimap.Owner().Require("gps_vehicle");
    const Object& destination = *minimap.trailer_pickup;
    for (int zoom : {0, 1}) {
        park.app.engine.RunFrame();
        SCOPED_TRACE(zoom);
        // Outside the pause screen a scale of 5 would make the truck's mark wider than the whole minimap.
        for (const Object* mark : {&own, &destination}) {
            EXPECT_GT(share(*mark, small_view), 0.1);
            EXPECT_LT(share(*mark, small_view), 0.3);
        }
        EXPECT_NEAR(ShownBounds(other_icon).Size().x, 85, 0.5);
        minimap.ChangeZoom();
    }
    // The minimap has two zoom levels, so the second change has come back to the first.
    EXPECT_EQ(minimap.zoom, 0);

    MainGameplay::paused = true;
    big_view.Owner().SetActive(true);
    // The truck's own mark keeps a twentieth of the view's height at each size. The other player's
    // icon grows in step with the view from 85 at 750: it measures 68 at 600 and 340 at 3000.
    for (double view : {600.0, 3000.0, 11000.0}) {
        SCOPED_TRACE(view);
        big_view.orthographic_size = view;
        park.app.engine.RunFrame();
        EXPECT_NEAR(share(own, big_view), 0.05, 0.001);
        EXPECT_NEAR(ShownBounds(other_icon).Size().x, 85 * view / 750, 0.5);
    }
    MainGameplay::paused = false;
}

class MinimapRoute : public testing::Test {
protected:
    void SetUp() override {
        // The function returns the fixture's graph itself and not a copy, so a test can fill in
        // the lanes afterwards.
        Provide<Roads>([this]() -> const RoadGraph& { return roads; });
    }

    // Of the line that the minimap has drawn after so many frames.
    std::vector<Vec2i> RouteTo(const Vec3& gate, const Vec3& bay, int frames = 1) {
        minimap.NewDestination(gate, bay);
        for (int frame = 0; frame < frames; ++frame) park.app.engine.RunFrame();
        std::vector<Vec2i> corners;
        // Rounded to whole metres, the corners can be compared exactly. The list is empty while a
        // search still needs more frames than were run.
        for (const Vec3& point : minimap.RoutePoints()) corners.emplace_back(glm::round(OnMap(point)));
        return corners;
    }

    // A straight road north, of so many lanes of 10 m.
    void LayLongRoad(int lane_count) {
        // Lane i covers 10 * i to 10 * (i + 1) and leads to lane i + 1. These indices count from
        // 0, so the graph must be empty before the call.
        for (int i = 0; i < lane_count; ++i)
            roads.lanes.push_back({.path = Path({{0, 0, 10.0 * i}, {0, 0, 10.0 * (i + 1)}}), .next = {i + 1}});
        // The last lane would point one past the end of the list. This needs at least one lane to
        // be there.
        roads.lanes.back().next.clear();
    }

    // Declared first so that the roads outlive the park and the minimap that search them.
    RoadGraph roads;
    TruckPark park;
    Minimap& minimap = BuildMinimap();
};

TEST_F(MinimapRoute, TurnsWhereTheRoadsDoAndEndsAtTheMarker) {
    roads.lanes = {{.path = Path({{0, 0, 0}, {0, 0, 200}, {0, 0, 500}}), .next = {1}},
                   {.path = Path({{0, 0, 500}, {100, 0, 500}, {900, 0, 500}})}};
    // The truck stands 3 m beside the road, and the line begins at the nearest point on it, (0,
    // 100). It bends at (0, 500), leaves the road at (600, 500) abreast of the gate and ends at
    // the bay. The road's points at 200 and at (100, 500) lie on straights and are not corners.
    minimap.MoveTruck({3, 0, 100}, 0);
    EXPECT_EQ(RouteTo({600, 0, 510}, {600, 0, 550}), (std::vector<Vec2i>{{0, 100}, {0, 500}, {600, 500}, {600, 550}}));
    EXPECT_TRUE(minimap.trailer_pickup->IsActive());
    EXPECT_EQ(OnMap(minimap.trailer_pickup->Position()), Vec2(600, 550));

    minimap.MoveTruck({800, 0, 500}, 90);
    // Each search comes no nearer than where the truck is.
    EXPECT_TRUE(RouteTo({0, 0, 0}, {9, 0, 0}, Minimap::kMostLegs - 1).empty());
    // This frame uses up the last leg allowed. The search then gives up and draws a plain line of
    // two points that ends at the bay.
    park.app.engine.RunFrame();
    EXPECT_EQ(minimap.RoutePoints().size(), 2u) << "no road leads back";
    EXPECT_EQ(OnMap(minimap.RoutePoints().back()), Vec2(9, 0));
    minimap.DestroyLine();
    EXPECT_TRUE(minimap.RoutePoints().empty());
}

TEST_F(MinimapRoute, ALongWayIsFoundALegAFrameAndItsRestDrawnStraight) {
    // The corners below are worked out for this limit: the first full leg ends at 20010 and each
    // later one 20000 m further on.
    static_assert(Minimap::kLanesPerLeg == 2000);
    const struct {
        int lanes;
        std::vector<Vec2i> line;
        int frames;
    } cases[] = {
        {1500, {{0, 5}, {0, 14990}, {0, 15000}}, 1},  // in one leg
        {2010, {{0, 5}, {0, 20010}, {0, 20100}}, 1},  // the first leg stops 90 m short
        {16000,
         {{0, 5}, {0, 20010}, {0, 40010}, {0, 60010}, {0, 80010}, {0, 100010}, {0, 120010}, {0, 140010}, {0, 160000}},
         Minimap::kMostLegs},
    };
    for (const auto& c : cases) {
        roads.lanes.clear();
        LayLongRoad(c.lanes);
        minimap.MoveTruck({0, 0, 5}, 0);
        const Vec3 bay{0, 0, 10.0 * c.lanes};
        EXPECT_EQ(RouteTo(bay - Vec3{0, 0, 10}, bay).empty(), c.frames > 1) << c.lanes;
        // RouteTo has already run the first frame, so the count starts at 1.
        for (int frame = 1; frame < c.frames; ++frame) park.app.engine.RunFrame();
        std::vector<Vec2i> line;
        for (const Vec3& point : minimap.RoutePoints()) line.emplace_back(glm::round(OnMap(point)));
        EXPECT_EQ(line, c.line) << c.lanes;
        // The count of attempts stays 0 when the first leg reaches the gate, as with 1500 lanes.
        // It is 1 for 2010 lanes, where the rest is drawn straight, and kMostLegs for the longest
        // road.
        EXPECT_EQ(minimap.attempt, c.frames == 1 && c.lanes < 2000 ? 0 : c.frames) << c.lanes;
    }
}

TEST_F(MinimapRoute, TheSceneTestGoesFiveLegsWithoutTheStraightEnd) {
    LayLongRoad(16000);
    Object& from = NewObject("start", {{0, 0, 5}});
    // The end stands 30 m beside the road; the search moves it onto the road, to (0, 159990), as
    // checked below.
    Object& to = NewObject("end", {{30, 0, 159990}});
    auto& search = NewObject("route_test").Add<MinimapTest>();
    search.start = from;
    search.end = to;
    search.line_renderer_mat = MakeMaterial({.shader = Shader::kUnlit});
    // The frames beyond the limit would show a sixth leg if the search did not stop.
    for (int frame = 0; frame < MinimapTest::kMostLegs + 2; ++frame) park.app.engine.RunFrame();
    ASSERT_TRUE(search.myLine);
    std::vector<Vec2i> line;
    for (const Vec3& point : search.myLine->Points()) line.emplace_back(glm::round(OnMap(point)));
    EXPECT_EQ(line, (std::vector<Vec2i>{{0, 5}, {0, 20010}, {0, 40010}, {0, 60010}, {0, 80010}, {0, 100010}}));
    EXPECT_EQ(OnMap(to.Position()), Vec2(0, 159990));
    // The start object travels with the search and is left where the fifth leg stopped.
    EXPECT_EQ(OnMap(from.Position()), Vec2(0, 100010));
}

TEST_F(MinimapRoute, WithNoRoadNearNoLineIsDrawnAndTheMarkerStays) {
    LayLongRoad(10);
    minimap.SetTrailerPickupPos({40, 0, 40});
    // The road is just 100 m long, so the truck is far from any lane. The search has to end
    // without a line, and the marker must keep its earlier place and not jump to the new bay.
    minimap.MoveTruck({2000, 0, 2000}, 0);
    EXPECT_TRUE(RouteTo({0, 0, 50}, {0, 0, 60}).empty());
    EXPECT_EQ(OnMap(minimap.trailer_pickup->Position()), Vec2(40, 40));
    EXPECT_FALSE(minimap.search_path);
}

}  // namespace
}  // namespace fw
