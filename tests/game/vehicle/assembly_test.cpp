/*
 * Builds trucks and trailers in a TruckPark and checks what the assembled objects look like and
 * how they hold together. The Assembly tests go through the truck ids, the three forms and the
 * cargo trailers, and the Tuning tests go through paint, parts, flags and wheels. Choices reach a
 * truck in two ways: through the static Level profile, which has to be filled in before the truck
 * is added, or through calls on the finished truck. The small helpers at the top look parts up by
 * name under the truck's owner.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/animator.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "support/truck_park.h"

namespace fw {
namespace {

const Material& PaintOf(const Vehicle& truck) { return *truck.Owner().Require<MeshRenderer>("cabin").SharedMaterial(); }
bool Shows(const Vehicle& truck, std::string_view part) { return truck.Owner().Require(part).IsActiveInHierarchy(); }
// Takes the wheel to be the last child of the first front pivot, so anything added to that pivot
// after the wheel would change the answer.
std::string FrontWheelOf(const Vehicle& truck) { return truck.ref_wheel_pivots_f[0]->Children().back()->name; }

// Expects a truck fresh from assembly: the lamp groups must exist and still be off, so call it
// before anything switches a light on.
void ExpectForm(Vehicle& truck, VehicleMode mode) {
    const bool driven = mode == VehicleMode::Driven;
    const std::size_t sounds = truck.Owner().AllInTree<AudioSource>().size();
    EXPECT_EQ(truck.rigidbody->IsKinematic(), !driven);
    EXPECT_EQ(static_cast<bool>(truck.RearCamL), driven);
    EXPECT_EQ(static_cast<bool>(truck.driver_anim), mode != VehicleMode::Showroom);
    EXPECT_EQ(truck.Owner().Require("gps").Children().size(), driven ? 2 : 1);  // the screen, and the device
    // The comparison turns the bool into a count: a remote truck must have exactly 1 source, a
    // showroom truck 0, and a driven one more than 1.
    EXPECT_TRUE(driven ? sounds > 1 : sounds == (mode == VehicleMode::Remote)) << sounds;
    for (const LightGroup* lamps : {&truck.blinkers_left, &truck.blinkers_right, &truck.low_beam, &truck.high_beam,
                                    &truck.stops, &truck.rear_lights})
        EXPECT_FALSE(lamps->IsEmpty() || lamps->IsOn());
    // The blob below is a truck's only shadow: the sun throws none from its body or across its paint and cab.
    std::vector<const MeshRenderer*> shaded(truck.main_renderers.begin(), truck.main_renderers.end());
    shaded.insert(shaded.end(), truck.parts_renderers.begin(), truck.parts_renderers.end());
    // The windshield is looked up for the driven form alone. The other two forms are not asked to
    // have one here.
    if (driven) shaded.push_back(&truck.Owner().Require<MeshRenderer>("windshield"));
    for (const MeshRenderer* renderer : shaded)
        EXPECT_FALSE(renderer->casts_shadows || renderer->receives_shadows) << renderer->Owner().Path();
    if (truck.driver_anim)
        for (const MeshRenderer* figure : truck.driver_anim->Owner().AllInTree<MeshRenderer>())
            EXPECT_FALSE(figure->casts_shadows) << "the driver's shadow beside the truck";
    for (const MeshRenderer* shown : ShownRenderers(truck.Owner())) {
        EXPECT_FALSE(shown->materials.empty()) << shown->Owner().Path();
        // What hangs under hud_text_pos is exempt from the layer rule. The rest of what a remote
        // truck shows must be on the remote layer.
        if (mode == VehicleMode::Remote && !shown->Owner().IsUnder(*truck.hud_text_pos))
            EXPECT_EQ(shown->Owner().Layer(), kLayerRemote) << shown->Owner().Path();
    }
}

TEST(Assembly, EveryTruckTakesAllThreeForms) {
    TruckPark park;
    for (int id = 0; id < Level::total_trucks; ++id) {
        for (VehicleMode mode : {VehicleMode::Driven, VehicleMode::Showroom, VehicleMode::Remote}) {
            SCOPED_TRACE(fmt::format("truck {}, form {}", id, static_cast<int>(mode)));
            Vehicle& truck = park.AddTruck(id, mode);
            park.Run(0.05);
            ExpectForm(truck, mode);
            Destroy(truck.Owner());
            // Gives the engine a frame after Destroy, before the next form is added without a pose
            // of its own.
            park.app.engine.RunFrame();
        }
    }
}

// A double set takes its second trailer along only on a double-trailer job, which the game gives it: see DoubleSet.
TEST(Assembly, EveryTrailerCouplesAndFollows) {
    TruckPark park;
    // The bare trailer comes first, then the cargos that have a trailer object among the art.
    // Cargos without one are skipped rather than failed.
    std::vector<int> cargos = {TruckPark::kBareTrailer};
    for (int cargo = 0; cargo < kCargoCount; ++cargo)
        if (cargo != kCargoImportedBeer && The<Art>().HasObject(fmt::format("Trailers/trailer{}", cargo)))
            cargos.push_back(cargo);

    for (std::size_t lane = 0; lane < cargos.size(); ++lane) {
        SCOPED_TRACE(cargos[lane]);
        // Each cargo gets its own lane, 20 apart along x, and the truck model advances by two and
        // wraps round. Lane 3 stands at x = 60 with truck 6 % total_trucks.
        Vehicle& truck = park.AddTruck(2 * lane % Level::total_trucks, VehicleMode::Driven, {{lane * 20, 0, 0}});
        Trailer& trailer = ParkTrailerBehind(truck, cargos[lane]);
        park.Run(1);
        ASSERT_EQ(truck.trailer.get(), &trailer);
        // Measures the end of the train, since it can only be pulled forward if the couplings
        // ahead of it hold.
        const Object& last = trailer.Train().back()->Owner();
        const double start = last.Position().z;
        truck.vehicleController->GearForward();
        truck.vehicleController->gas = 1;
        park.Run(4);
        EXPECT_GT(last.Position().z, start + 5);
        // An up vector with y above 0.99 means a tilt of less than about 8 degrees.
        EXPECT_GT(last.Up().y, 0.99);
        EXPECT_EQ(truck.damage + trailer.damage, 0);
        Destroy(trailer.TrainObject());
        Destroy(truck.Owner());
    }
}

TEST(Tuning, TheProfileDressesTheTruck) {
    TruckPark park;
    constexpr int kId = 3;
    const Color red{1, 0, 0};
    // The profile is written first because AddTruck is what dresses the truck. Setters called
    // after it would not be what this test checks.
    Level::SetVehicleBullbar(kId, 1);
    Level::SetVehicleWheels(kId, 2);
    Level::SetVehicleColor(kId, red);
    Level::SetVehicleBigFlags(kId, 23);
    Level::SetVehicleEngine(kId, 2);
    Vehicle& truck = park.AddTruck(kId);

    // Bullbar ids count from 0 and the part names from 1, so id 1 shows bullbar2. Wheel names use
    // the id itself, so wheels 2 gives wheel_f_2.
    EXPECT_TRUE(Shows(truck, "bullbar2"));
    // Besides the other bullbars, this covers parts for which the test stored nothing in the
    // profile.
    for (const char* part : {"bullbar1", "bullbar3", "topbar1", "antena", "beacon", "small_flag", "nameplate"})
        EXPECT_FALSE(Shows(truck, part)) << part;
    EXPECT_EQ(FrontWheelOf(truck), "wheel_f_2");
    EXPECT_EQ(PaintOf(truck).color, red);
    EXPECT_EQ(truck.Owner().Require<MeshRenderer>("big_flag/cloth").SharedMaterial()->texture,
              The<Art>().Load<Texture>("Flags/Football/Barcelona"));
    // Engine 2 is expected as an addition of 45 to the truck's own initial power, so the check
    // holds whatever the model starts with.
    EXPECT_EQ(truck.drivetrain->maxPower, truck.drivetrain->initialMaxPower + 45);
    EXPECT_EQ(truck.drivetrain->shiftTime, 0.38);

    // A preview touches neither the profile nor another truck of the same model.
    Vehicle& showpiece = park.AddTruck(kId, VehicleMode::Showroom, {{50, 0, 0}});
    // Paint 2 is a livery and so resets the colour to white, although the profile still says red.
    showpiece.ChangePaint(2);
    showpiece.ChangeBullbar(kNoPart);
    EXPECT_EQ(PaintOf(showpiece).color, kWhite);
    EXPECT_EQ(PaintOf(truck).color, red);
    EXPECT_EQ(PaintOf(showpiece).metal, 0.2);
    EXPECT_EQ(PaintOf(showpiece).gloss, 0.5);
    EXPECT_EQ(PaintOf(truck).metal, 0);
    // Goes back to the stored profile, which undoes both previews: the red paint and the bullbar
    // return.
    showpiece.ApplyTuning();
    EXPECT_TRUE(Shows(showpiece, "bullbar2"));
    EXPECT_EQ(PaintOf(showpiece).color, red);
}

TEST(Tuning, DyedPaintMirrorsAPalerShadeOfItsOwnColour) {
    TruckPark park;
    Level::SetDeviceRange(2);
    // The sheen is the paint with 0.2 added to each channel and capped at 1. For {0.9, 0.5, 0}
    // that makes 1.1, 0.7 and 0.2, so the first channel ends at 1.
    const struct {
        Color paint, sheen;
    } cases[] = {{{0, 0, 0.4}, {0.2, 0.2, 0.6}}, {{0.9, 0.5, 0}, {1, 0.7, 0.2}}, {{0, 0, 0}, {0.2, 0.2, 0.2}}};
    for (const auto& c : cases) {
        Level::SetVehicleColor(0, c.paint);
        for (VehicleMode mode : {VehicleMode::Driven, VehicleMode::Remote}) {
            const Material& paint = PaintOf(park.AddTruck(0, mode));
            EXPECT_EQ(paint.color, c.paint);
            // Steps from r to the two channels after it, so the three must stay neighbours of one
            // type in Color.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR((&paint.reflection_color.r)[i], (&c.sheen.r)[i], 1e-9);
            EXPECT_EQ(paint.reflection, 0.5);
        }
    }
}

// The garage and other players' trucks wear the skin's picture on a plain lit coat; a dyed one is shaded by it.
TEST(Tuning, ShowroomAndRemoteTrucksWearAPlainCoat) {
    TruckPark park;
    Level::SetDeviceRange(2);
    const Color blue{0, 0, 1};
    Level::SetVehicleColor(0, blue);
    const auto skin = [](int paint) { return The<Art>().Load<Material>(fmt::format("Skins/truck0/paint{}", paint)); };
    Vehicle& showpiece = park.AddTruck(0, VehicleMode::Showroom);
    Vehicle& remote = park.AddTruck(0, VehicleMode::Remote, {{50, 0, 0}});
    // The cases share two trucks and change them as they go, so the order counts. The first does
    // nothing, because it checks the blue that the showpiece took from the profile, and the livery
    // case would wipe that out.
    const struct {
        const char* what;
        std::function<void()> act;
        Vehicle& truck;
        int paint;
        Color color;
        double metal;
    } cases[] = {
        {"showroom, dyed", [] {}, showpiece, 0, blue, 0.2},
        {"showroom, livery", [&] { showpiece.ChangePaint(2); }, showpiece, 2, kWhite, 0.2},
        {"remote, dyed",
         [&] {
             remote.SetTuning({.paint = 0, .color = Color{1, 0, 0}});
         },
         remote,
         0,
         {1, 0, 0},
         0},
        {"remote, livery", [&] { remote.SetTuning({.paint = 2}); }, remote, 2, kWhite, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        const Material& coat = PaintOf(c.truck);
        EXPECT_EQ(coat.shader, Shader::kLit);
        EXPECT_EQ(coat.texture, skin(c.paint)->texture);
        // Paint 0 is the dyed coat, where the same picture serves as colour texture and as
        // occlusion map. A livery has no occlusion map.
        EXPECT_EQ(coat.occlusion_map, c.paint == 0 ? coat.texture : nullptr);
        EXPECT_EQ(coat.color, c.color);
        EXPECT_EQ(coat.metal, c.metal);
        EXPECT_EQ(coat.reflection_color, Color{});
    }
    // A driven truck at range 2 keeps the shader of the skin's own material, unlike the two forms
    // above.
    EXPECT_EQ(PaintOf(park.AddTruck(0, VehicleMode::Driven, {{100, 0, 0}})).shader, skin(0)->shader);
    // Has to come before the next AddTruck. At range 0 even a driven truck gets the plain lit
    // shader, with the skin's picture as occlusion and the profile's blue on top.
    Level::SetDeviceRange(0);
    const Material& basic = PaintOf(park.AddTruck(0, VehicleMode::Driven, {{150, 0, 0}}));
    EXPECT_EQ(basic.shader, Shader::kLit);
    EXPECT_EQ(basic.occlusion_map, skin(0)->texture);
    EXPECT_EQ(basic.color, blue);
}

TEST(Tuning, TheShowroomTruckStandsOnItsWheelsWithTheFrontOnesTurned) {
    TruckPark park;
    const Vehicle& truck = park.AddTruck(0, VehicleMode::Showroom);
    // One loop serves both ends of the truck, and the address of the list tells them apart: the
    // parent of a front pivot is turned by 22 degrees, that of a rear one by 0.
    for (const auto* pivots : {&truck.ref_wheel_pivots_f, &truck.ref_wheel_pivots_r}) {
        for (const Object* pivot : *pivots) {
            EXPECT_DOUBLE_EQ(pivot->LocalPosition().y, -0.25);
            EXPECT_NEAR(pivot->Parent()->LocalEulerAngles().y, pivots == &truck.ref_wheel_pivots_f ? 22 : 0, 1e-6);
        }
    }
}

TEST(Tuning, TheShowroomGivesTexturedTrimAPlainMetal) {
    TruckPark park;
    const auto picture = The<Art>().Load<Texture>("Flags/Austria-flag-small");
    for (VehicleMode mode : {VehicleMode::Showroom, VehicleMode::Driven}) {
        // Instantiates the truck by hand instead of through AddTruck, because the trim must have
        // its picture before InitVehicle derives the look from it.
        auto& truck = Instantiate("Trucks/truck0").Require<Vehicle>();
        // Not every model need have both parts, so a missing one is passed over.
        for (const char* name : {"parts", "parts_door"})
            if (Object* trim = truck.Owner().Find(name)) trim->Require<MeshRenderer>().OwnMaterial().texture = picture;
        truck.InitVehicle(mode);
        // Without this the loop below would pass on a truck that has no trim at all.
        ASSERT_FALSE(truck.parts_renderers.empty());
        for (const MeshRenderer* trim : truck.parts_renderers) {
            const Material& look = *trim->SharedMaterial();
            EXPECT_EQ(look.texture, picture);
            if (mode == VehicleMode::Showroom) {
                EXPECT_EQ(look.shader, Shader::kLit);
                EXPECT_EQ(look.color, kWhite);
                EXPECT_EQ(look.metal, 0.7);
                EXPECT_EQ(look.gloss, 0.1);
            } else {
                EXPECT_EQ(look.metal, 0);
            }
        }
    }
}

TEST(Tuning, OnlyTheBigFlagFliesInTheWind) {
    TruckPark park;
    Level::SetVehicleSmallFlags(3, 3);
    Level::SetVehicleBigFlags(3, 3);
    Vehicle& truck = park.AddTruck(3);
    // Fetches the shared material anew on each call, so a material swapped while the truck rolls
    // is the one that gets compared.
    const auto cloth = [&](std::string_view path) {
        return truck.Owner().Require<MeshRenderer>(path).SharedMaterial();
    };
    // Must be read while the truck still stands, as it is the value the small flag has to keep at
    // speed.
    const double small_flag_speed = cloth("small_flag/cloth")->wave_speed;
    SetRolling(truck, 80);
    park.Run(0.05);
    EXPECT_EQ(cloth("big_flag/cloth")->wave_speed, 10);
    EXPECT_EQ(cloth("big_flag/cloth")->wave_strength, 1);
    EXPECT_EQ(cloth("small_flag/cloth")->wave_speed, small_flag_speed);
}

TEST(Tuning, IdsWithoutArtLeaveThePartAsItWasOrAbsent) {
    TruckPark park;
    // One id lies below the range and the other far above it, so both ends are tried.
    for (int bad : {-7, 999}) {
        SCOPED_TRACE(bad);
        Level::SetVehicleWheels(0, bad);
        Level::SetVehiclePaint(0, bad);
        Level::SetVehicleEngine(0, bad);
        Vehicle& truck = park.AddTruck(0, VehicleMode::Remote);
        // Bad ids in the profile leave the truck on wheel set 0.
        EXPECT_EQ(FrontWheelOf(truck), "wheel_f_0");

        // Gives the truck a valid state that differs from the defaults, so that keeping it can be
        // told from falling back to them.
        truck.SetTuning({.bullbar = 0, .wheels = 3, .paint = 2});
        const auto livery = PaintOf(truck).texture;
        // Fills the fields by position with the same bad id. Wheels and paint then stay at 3 and
        // 2, while the bullbar that was on disappears.
        truck.SetTuning({bad, bad, bad, bad, bad, bad, bad, bad, bad});
        // Here the slot is the bad part: the count itself is not one of the slots.
        truck.ChangeFlagTypes(static_cast<FlagSlot>(kFlagSlotCount), 3);
        truck.ChangeTrailer(bad);
        EXPECT_EQ(FrontWheelOf(truck), "wheel_f_3");
        EXPECT_EQ(PaintOf(truck).texture, livery);
        EXPECT_FALSE(Shows(truck, "bullbar1"));
        EXPECT_FALSE(truck.trailer);
    }
}

}  // namespace
}  // namespace fw
