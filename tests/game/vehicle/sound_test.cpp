/*
 * Listens to the truck in two ways: by recording the mixed output over a stretch of driving, and
 * by reading the volumes of single sources. Record advances the engine itself, so each recording
 * is also driving time and the order of the recordings is the course of the drive.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "support/truck_park.h"

namespace fw {
namespace {

struct Recording {
    double peak = 0;
    double loudness = 0;  // root mean square
};

Recording Record(TruckPark& park, double seconds) {
    Recording heard;
    // Holds exactly one frame of sound, with two channels to each sample time, so each engine
    // frame is matched by one mix.
    std::vector<float> frame(2 * std::lround(AudioClip::kSampleRate * Engine::kScriptedFrame));
    const long frames = std::lround(seconds / Engine::kScriptedFrame);
    for (long i = 0; i < frames; ++i) {
        park.app.engine.RunFrame();
        MixLoopback(frame);
        for (const double sample : frame) {
            heard.peak = std::max(heard.peak, std::abs(sample));
            heard.loudness += Square(sample);
        }
    }
    // Divides by all the samples of both channels before taking the root.
    heard.loudness = std::sqrt(heard.loudness / static_cast<double>(frames * std::ssize(frame)));
    return heard;
}

TEST(TruckSound, TheEngineFollowsRevsAndLoadAboveAllElseAndLeavesHeadroom) {
    TruckPark park;
    OpenLoopback();
    Vehicle& truck = park.AddTruck();
    truck.Owner().Add<AudioListener>();
    park.Run(3);
    for (const AudioSource* source : FindAll<AudioSource>()) source->clip->AllSamples();
    const auto& note = truck.Owner().Require<AudioSource>("sound_engine_idle");

    const Recording idling = Record(park, 1);
    // Copied now, because note refers to the live source and its pitch changes with the revs.
    const double idle_pitch = note.pitch;
    truck.vehicleController->GearForward();
    truck.vehicleController->gas = 1;
    const Recording through_the_gears = Record(park, 20);
    const Recording pulling = Record(park, 1);
    EXPECT_GT(note.pitch, 1.7 * idle_pitch);
    truck.vehicleController->gas = 0;
    const Recording coasting = Record(park, 1);
    for (const char* engine : {"sound_engine_load", "sound_engine_idle"})
        truck.Owner().Require(engine).SetActive(false);
    // This recording is thrown away: it lets the engine's last sound pass before the rest is
    // measured.
    Record(park, 0.2);
    const Recording all_else = Record(park, 1);

    EXPECT_GT(idling.loudness, 0.02);
    EXPECT_GT(coasting.loudness, idling.loudness);
    EXPECT_GT(pulling.loudness, 1.2 * coasting.loudness);
    EXPECT_GT(coasting.loudness, 3 * all_else.loudness);
    // Full scale is 1, so even the loudest moment keeps a tenth in reserve.
    EXPECT_LT(through_the_gears.peak, 0.9);
}

TEST(TruckSound, WithItsSoundsOffOnlyTheEngineFallsSilent) {
    TruckPark park;
    Vehicle& truck = park.AddTruck();
    park.Run(2);
    // The truck has to be moving, or there would be no wind to prove that other sounds carry on.
    SetRolling(truck, 60);
    park.Run(0.1);
    truck.soundController->playsounds = false;
    park.Run(0.5);
    const auto volume = [&](std::string_view source) { return truck.Owner().Require<AudioSource>(source).volume; };
    EXPECT_EQ(volume("sound_engine_load"), 0);
    EXPECT_EQ(volume("sound_engine_idle"), 0);
    EXPECT_GT(volume("sound_wind"), 0.05) << "the rolling truck";
}

}  // namespace
}  // namespace fw
