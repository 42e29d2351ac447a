/*
 * Checks in a running game how the truck's glass, paint and wipers answer to the sky and the rain.
 * The device class is set before Start, and the weather is then steered by hand.
 */
#include "../gameplay/game_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/weather/weather_system.h"
#include "game/vehicle/parts/wipers.h"

namespace fw {
namespace {

using WeatheredTruck = GameTest;

const Material& LookOf(const Vehicle& truck, std::string_view part) {
    return *truck.Owner().Require<MeshRenderer>(part).SharedMaterial();
}

TEST_F(WeatheredTruck, OnlyDevicesOfClassOneMirrorTheGamesOwnSky) {
    for (int device_class : {1, 2}) {
        SCOPED_TRACE(device_class);
        Level::SetDeviceRange(device_class);
        Start();
        ASSERT_TRUE(main->hdr_cubemap);
        // Compares the map by identity, so any other reflection counts as not being the game's own
        // sky.
        EXPECT_EQ(LookOf(*main->truck, "windscreen").reflection_map == main->hdr_cubemap, device_class == 1);
        EXPECT_EQ(LookOf(*main->truck, "cabin").reflection_map == main->hdr_cubemap, device_class == 1);
    }
}

TEST_F(WeatheredTruck, RainRunsDownTheWindscreenAndTheWipersClearItsArcs) {
    Level::SetDeviceRange(2);
    Start();
    Vehicle& truck = *main->truck;
    WeatherSystem& weather = *main->weather_system;
    // Otherwise the weather could change of its own accord between two checks.
    weather.changes_by_itself = false;
    // True only when both wipers have their masks on.
    const auto masks_shown = [&] {
        return truck.wipers_masker_l->Require<WiperMask>().IsEnabled() &&
               truck.wipers_masker_r->Require<WiperMask>().IsEnabled();
    };

    truck.WiperSwitch();
    Wait(0.2);
    truck.WiperSwitch();
    EXPECT_FALSE(masks_shown());  // dry

    weather.state = Weather::kDownpour;
    weather.Settle();
    ASSERT_TRUE(Await([&] { return main->IsRaining(); }));
    // Gives the truck a moment to take up the change that the game has just reported.
    Wait(0.1);
    EXPECT_TRUE(truck.wipers_particles_main->IsPlaying());
    EXPECT_FALSE(masks_shown());  // the wipers are off
    truck.WiperSwitch();
    EXPECT_TRUE(masks_shown());

    weather.state = Weather::kClear;
    weather.Settle();
    ASSERT_TRUE(Await([&] { return !main->IsRaining(); }));
    Wait(0.1);
    EXPECT_FALSE(truck.wipers_particles_main->IsPlaying());
    // The wipers are still switched on here, so it is the end of the rain that takes the masks
    // away.
    EXPECT_FALSE(masks_shown());
}

}  // namespace
}  // namespace fw
