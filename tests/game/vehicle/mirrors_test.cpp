#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/profile/level.h"
#include "support/truck_park.h"

namespace fw {
namespace {

class Mirrors : public testing::Test {
protected:
    void SetUp() override {
        truck.RearCamL->target = truck.RearCamR->target = std::make_shared<RenderTexture>(8, 8);
        park.Run(0.1);
    }

    // Frames in which the left mirror draws, over a second at 60 frames.
    int LeftPicturesASecond() {
        int count = 0;
        for (int frame = 0; frame < 60; ++frame) {
            park.app.engine.RunFrame();
            count += truck.RearCamL->IsLive();
        }
        return count;
    }

    TruckPark park;
    Vehicle& truck = park.AddTruck();
    RearCameraDelayer& left = *truck.rearcamdelayer_l;
};

// Each visit to the cab asks again; were every call another loop, the mirror would soon draw every frame.
TEST_F(Mirrors, ALaterCallTakesTheLoopsPlaceUntilTheFlagIsCleared) {
    left.DelayRendering(0.25);
    const int one_loop = LeftPicturesASecond();
    EXPECT_NEAR(one_loop, 4, 1);
    for (int call = 0; call < 5; ++call) {
        park.Run(0.1);
        left.DelayRendering(0.25);
    }
    EXPECT_NEAR(LeftPicturesASecond(), one_loop, 1);
    left.DelayRendering(0.05);
    EXPECT_NEAR(LeftPicturesASecond(), 17, 3) << "the latest pause holds";

    left.render_camera = false;
    park.Run(0.5);
    EXPECT_EQ(LeftPicturesASecond(), 0);
    truck.RearCamL->SetEnabled(true);
    left.DelayRendering(0.25);
    EXPECT_EQ(LeftPicturesASecond(), 60);
}

// Switched off, a mirror goes dark; on the faster devices its loops go on, and it draws again.
TEST_F(Mirrors, SwitchingOffStopsTheLoopsOnSlowDevicesOnly) {
    const struct {
        int device_range;
        bool stops;
    } devices[] = {{1, true}, {2, false}};
    for (const auto& device : devices) {
        SCOPED_TRACE(device.device_range);
        Level::SetDeviceRange(device.device_range);
        left.render_camera = true;
        truck.SwitchMirrors(true);
        EXPECT_GT(LeftPicturesASecond(), 0);
        truck.SwitchMirrors(false);
        EXPECT_FALSE(truck.RearCamL->IsLive());
        EXPECT_EQ(left.render_camera, !device.stops);
        park.Run(1);
        EXPECT_EQ(LeftPicturesASecond() > 0, !device.stops);
    }
}

TEST_F(Mirrors, WithoutMirrorRenderingEachKeepsOneStillPicture) {
    truck.SwitchMirrors(true);
    park.Run(0.5);
    Level::SetRenderMirrors(false);
    truck.SwitchMirrors(true);
    EXPECT_TRUE(truck.RearCamL->IsLive() && truck.RearCamR->IsLive());
    park.app.engine.RunFrame();
    EXPECT_EQ(LeftPicturesASecond(), 0);
    EXPECT_FALSE(truck.RearCamR->IsLive());
    EXPECT_FALSE(truck.rearcamdelayer_l->render_camera || truck.rearcamdelayer_r->render_camera);
}

// A mirror camera with no picture to draw into would draw over the whole screen instead.
TEST_F(Mirrors, AMirrorWithoutItsPictureNeverDraws) {
    truck.RearCamL->target = nullptr;
    truck.SwitchMirrors(true);
    EXPECT_FALSE(truck.RearCamL->IsLive());
    EXPECT_TRUE(truck.RearCamR->IsLive());
    EXPECT_EQ(LeftPicturesASecond(), 0);
    left.RenderOnce();
    EXPECT_EQ(LeftPicturesASecond(), 0);
}

}  // namespace
}  // namespace fw
