#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "game/vehicle/parts/dents.h"
#include "game/vehicle/parts/vehicle_light.h"
#include "game/vehicle/truck_tuning.h"
#include "game/vehicle/vehicle_sounds.h"

namespace fw {

class Animator;
class AudioSource;
class Camera;
class CarWash;
class CouplingJoint;
class DashBoard;
class Drivetrain;
class MainGameplay;
class MeshRenderer;
class NamePlatePart;
class ParticleSystem;
class Point;
class Projector;
class RearCameraDelayer;
class RigidBody;
class SoundController;
class Trailer;
class VehicleController;
class VehicleResources;
class WaterDropsAnimator;
namespace ui {
class Label;
}  // namespace ui
struct HudWidgets;
struct Material;
struct VehicleStatsGPGS;
namespace ui {
class Widget;
}

// The form a truck is built in, the argument of InitVehicle. Any other value builds the driven truck.
enum VehicleMode : int {
    Driven = 0,    // physics, sounds, cab and mirrors
    Showroom = 1,  // stands still to be looked at and tuned
    Remote = 2,    // another player's: glides to the poses that the room sends
};

enum HeadlightPhase : int { kHeadlightsOff = 0, kLowBeam = 1, kHighBeam = 2 };
enum SignalSide : int { kSignalLeft = -1, kSignalOff = 0, kSignalRight = 1 };

// Turns the art "Trucks/truckN" into a truck of the game. Its operations are spread by topic over vehicle_*.cpp.
class Vehicle : public Component {
public:
    using Places = std::vector<Handle<Object>>;

    // ---- Set by the art ----
    int veh_id = 0;
    bool init_now = false;  // assembles itself as a showroom truck on its first frame

    Handle<Object> ref_exterior, ref_interior;
    // Lamp points. Each one's +z is the way its lamp shines.
    Places ref_blinkers_left, ref_blinkers_right, ref_low_beam, ref_high_beam;
    Places ref_pozitii, ref_stop_lights, ref_reverse_lights;
    Handle<Object> ref_projector_light, ref_RearCam_L, ref_RearCam_R;
    Handle<Object> ref_wheelparticle_fl, ref_wheelparticle_fr, ref_wheelparticle_rl, ref_wheelparticle_rr;
    Handle<Object> ref_smokeexhaust_0, ref_smokeexhaust_1, ref_smoke_engine;  // the second outlet may be absent
    Places ref_wheel_pivots_f, ref_wheel_pivots_r;                            // odd indices are on the right
    Handle<Object> ref_shadow, ref_trailer_attach, ref_company_name, ref_nameplate;
    Handle<Object> ref_driver, ref_driver_exitpos, ref_wipers;

    std::string maker, model;
    int price = 0;        // euros
    int price_coins = 0;  // gold
    int hp = 500;
    int torque = 2500;                // Nm
    int weight = 5000;                // kg
    double speedometer_factor = 1.5;  // needle degrees per km/h
    double tachometer_factor = 1.5;   // needle degrees per 10 rpm

    // ---- Assembly: vehicle_assembly.cpp, vehicle_exterior.cpp, vehicle_cab.cpp ----
    // Once per truck.
    void InitVehicle(int v_type);
    bool IsDriven() const { return !showroom && !multiplayer; }

    bool vehicle_initiated = false;
    bool showroom = false;
    bool multiplayer = false;
    Handle<MainGameplay> main;  // empty in the main menu
    Handle<RigidBody> rigidbody;
    Handle<VehicleController> vehicleController;
    Handle<Drivetrain> drivetrain;
    Handle<SoundController> soundController;
    std::vector<Handle<MeshRenderer>> main_renderers;   // the painted body
    std::vector<Handle<MeshRenderer>> parts_renderers;  // chrome and trim
    // The outside glass, then the body and the trim.
    std::vector<Handle<MeshRenderer>> reflection_renderers;

    // ---- Driving: vehicle_driving.cpp ----
    void EnginePower();
    void Repair();
    void CruiseControl(bool on);
    void PedalBrake(bool on);
    void EngineBrake(bool on);
    void Handbrake();
    void WashVehicle(bool on);
    // Stops it dead, and holds it for a second.
    void StopMe();

    bool engine_on = true;
    bool cruiseControl = false;
    bool handbrake = false;
    bool isOffroad = false;
    bool flag_no_damage = true;  // since the job was taken
    int damage = 0;
    double fuel_tank_capacity = 1400;
    double current_fuel_left = 1400;
    double fuel_percent = 1;  // 0 to 1
    double oil_percent = 1;   // 1 is fresh
    double distance = 0;      // metres since it was built
    double distance_in_game_km = 0;

    // ---- Lamps and signals: vehicle_lights.cpp ----
    void Headlights(int phase);
    // Steps to the next HeadlightPhase and returns it.
    int HeadlightSwitch();
    // The headlight flash.
    void Blitz(bool on);
    void StopLights(bool on);
    void RearLights(bool on);
    // Takes a SignalSide.
    void TurnSignals(int dir);
    void Hazards();
    void HazardSignals(bool on);

    int headlight_phase = kHeadlightsOff;
    bool lights_state = false;  // the headlamps throw their light on the road
    bool leftBlinkers = false, rightBlinkers = false, hazards = false;
    double last_update_blinkers = 0;  // when the blink cycle began
    double y_blink_angles = 0;        // the heading, in degrees, when a turn signal was set
    // A signal goes off by itself a little after the turn that it was set for.
    double blinker_time_off = 0;
    bool reset_blinker = false;
    LightGroup blinkers_left, blinkers_right, low_beam, high_beam, stops, rear_lights;

    // ---- Sounds: vehicle_sounds.cpp ----
    void Horn(bool on);
    void PedalBrakeSound(bool on);
    void StartStopEngineSound(bool start);
    void SuspensionSound();

    // The sources under `audioSystem`. Those that the form does not have stay empty.
    Handle<Object> audioSystem;
    Handle<AudioSource> sound_blink, sound_reverse, sound_horn, start_engine, stop_engine, sound_suspension;
    Handle<AudioSource> sound_enginebrake, sound_handbrake_on, sound_handbrake_off, sound_door_open, sound_door_close;
    Handle<AudioSource> sound_interior_rain, sound_brake_disc, sound_brake_release;
    std::vector<Handle<AudioSource>> sounds_air;  // the brakes' hiss, one of them at a time

    // ---- Mirrors, wipers, door and driver: vehicle_cab.cpp, vehicle_driver.cpp ----
    // For the mirror pictures of the HUD.
    void SwitchMirrors(bool on);
    // The camera has come into the cab, or left it.
    void SetCabView(bool inside);
    void WiperSwitch();
    // 1 shows the wiped arcs on the rain, 0 hides them.
    void WiperMasker(int show);
    // 1 starts the rain running down the windscreen, 0 stops it.
    void WiperParticle(int play);
    // 1 starts the drumming of the rain in the cab, 0 stops it.
    void PlayInteriorRainSound(int play);
    void DoorOpenClose(bool open);
    // Without a sound, and `delay` seconds from now. 1 opens, -1 closes.
    Routine DoorOpenDirection(int dir, double delay);
    void ExitDriver();
    void EnterDriver();
    bool IsDriverClimbingIn() const;

    Handle<Camera> RearCamL, RearCamR;
    Handle<WaterDropsAnimator> waterdrops_script;  // the rain on a basic device's windscreen
    Handle<Animator> wipers_anim;
    Handle<ParticleSystem> wipers_particles_main, wipers_particles_spashes_a, wipers_particles_spashes_b;
    Handle<Object> wipers_masker_l, wipers_masker_r;
    bool wipers_on = false, raining = false, start_rain = false, stop_rain = false, started_wipers = false;
    Handle<RearCameraDelayer> rearcamdelayer_l, rearcamdelayer_r;
    Handle<Animator> driver_anim;
    // The driver's animator is watched until it has come into the state "exit" or "enter", and then left it.
    bool exit_truck = false, enter_truck = false;
    bool exit_anim_started = false, enter_anim_started = false;
    Handle<Object> fuel_needle_gauge;

    // ---- Zones and crashes: vehicle_zones.cpp, vehicle_crashes.cpp ----
    void OnTriggerEnter(Collider& zone) override;
    void OnTriggerExit(Collider& zone) override;
    void OnContact(const Contact& contact) override;

    Handle<Point> current_point;

    // ---- Trailers: vehicle_coupling.cpp ----
    // Couples `trailer`.
    void AttachTrailer();
    // The part of coupling that takes the whole of a double set along.
    void AttachDoubleTrailer();
    void DetachTrailer();
    // These three are for a remote truck. A cargo id that names no trailer leaves it without one.
    void SpawnTrailer(int cargo_id);
    void DestroyTrailer();
    void ChangeTrailer(int cargo_id);

    Handle<Trailer> trailer;       // of a double set, the first
    Handle<Trailer> left_trailer;  // the one last uncoupled, for as long as it stands
    Handle<CouplingJoint> trailer_joint;

    // ---- Tuning: vehicle_tuning.cpp ----
    // Dresses the truck as the profile has it.
    void ApplyTuning();
    // Dresses a remote truck as its owner announced.
    void SetTuning(const TruckTuning& tuning);
    // Previews, which leave the profile alone. kNoPart takes the part off; an id without art changes nothing.
    void ChangeBullbar(int id);
    void ChangeTopbars(int id);
    void ChangeLeds(int id);
    void ChangeBeacon(int id);
    void ChangeAntenna(int id);
    void ChangeNamePlate(int id);
    void ChangeCompanyName(int id);
    void ChangeNamePlateText(const std::string& text);
    void ChangeCompanyText(const std::string& text);
    void ChangeFlagTypes(FlagSlot slot, int flag_id);
    // The name of a flag: ids 0 to 20 are countries, 21 to 28 teams, and any other the maker's own flag.
    static std::string ChangeFlags(int id);
    // kNoPart fits the stored set.
    void ChangeWheels(int wheels_id);
    void ChangePaint(int id);
    // The base skin, in the stored colour or in another.
    void ChangeColor();
    void ChangeColor(const Color& color);
    // Sets `hp` and `torque`.
    void ChangeEngine(int id);
    // A gearbox shows nothing on the truck.
    void ChangeGearbox(int /*id*/) {}
    void ChangeBlowoff();
    // The dealer's surcharges for more rear axles.
    void IncreasePriceForTwoAxles() { price += 40000; }
    void IncreasePriceForThreeAxles() { price += 60000; }
    void IncreaseCoinPriceForTwoAxles() { price_coins += 20 * (price_coins / 100); }
    void IncreaseCoinPriceForThreeAxles() { price_coins += 40 * (price_coins / 100); }

    double wheels_correction_showroom = -0.25;  // height of the wheel pivots of a showroom truck, in metres
    // What ApplyTuning last put on, kNoPart for nothing.
    int bullbar_id = kNoPart, antenna_id = kNoPart, topbar_id = kNoPart, wheels_id = kNoPart, leds_id = kNoPart;
    int beacon_id = kNoPart, small_flag_id = kNoPart, big_flag_id = kNoPart, gearbox_id = kNoPart;
    int paint_id = kNoPart;
    Color color_id = kWhite;
    // What the garage last showed, kNoPart for nothing.
    int active_bullbar = kNoPart, active_topbars = kNoPart, active_antenna = kNoPart, active_nameplate = kNoPart;
    int active_companyname = kNoPart, active_leds = kNoPart, active_beacon = kNoPart;
    int active_flags = kNoPart, active_flagtype = kNoPart;

    // ---- Another player's truck: vehicle_remote.cpp ----
    // Starts the next glide. The velocity is in m/s.
    void ReceivePose(const Pose& pose, const Vec3& velocity, int speed_kmh);

    int participant_id = 0;
    std::string username;  // floats above the truck
    // The last pose that the room sent, and the stretch that the truck glides along until the next one.
    Vec3 syncPosition{}, syncVelocity{};  // m/s
    Quat syncRotation = kNoRotation;
    int syncSpeed = 0;  // km/h
    Vec3 syncStartPosition{}, syncEndPosition{};
    double syncTime = 0;   // since the last pose came
    double syncDelay = 0;  // between the last two
    double lastSynchronizationTime = 0;
    Handle<Object> hud_text_pos;
    Handle<ui::Label> hud_text;  // the name on the HUD, made by the session
    Handle<Object> my_minimap_icon;

public:
    // ---- What the truck keeps while it drives ----
    Vec3 prevPosition{};  // one frame ago
    double last_update_fuel = 0, last_update_oil = 0, last_update_limitSpeed = 0;
    double cruise_speed = 0;  // m/s
    bool engine_brake = false;
    bool air_trigger_speed = false;  // the brakes hiss when it next stops
    bool brakelights = false;
    bool rearlights = false;  // in reverse
    Handle<Projector> projection_light;
    Handle<ParticleSystem> smoke_engine;
    Handle<ParticleSystem> smoke_system, smoke_system2;  // of the exhausts; the second may be absent
    std::vector<Handle<ParticleSystem>> wheels_smoke;    // front left, front right, rear left, rear right
    Dents damage_scripts;                                // the panels that give way
    Places wheels_f, wheels_r;                           // the model on each pivot
    Handle<Object> door;
    Handle<Animator> doorAnimator;
    int door_direction = 0;  // 1 while it opens, -1 while it closes
    Handle<CarWash> carwash;
    double last_update_crash = 0, last_update_semafor = 0;
    // The light zones that the truck came into on green. It leaves them as it would a green one, whatever the light
    // shows by then.
    std::vector<Handle<Object>> green_light_zones;
    bool ifOppositePoliceCheck = false;  // it came past the far side of a police check
    // The tuning parts, in the order that the art has them.
    Places bullbars, topbars, led_patterns, beacons;
    Places flag_types;                       // FlagSlot
    std::shared_ptr<Material> flagMaterial;  // the big flag's, which waves by speed
    Handle<Object> antenna;
    Handle<NamePlatePart> nameplate_script, company_text;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    // vehicle_assembly.cpp
    void StripPhysics();
    void AddLightGroups();
    void AddFixedParts();
    void AddMirrorCameras();
    void AddSmokeAndTrail();
    void AddAudio();
    // vehicle_exterior.cpp
    void DressExterior();
    void DressPart(Object& part, MeshRenderer& renderer);
    void EquipPart(Object& part);
    void AddFlag(Object& foot, const std::string& name);
    // vehicle_cab.cpp
    void EquipCab();
    void EquipCabPart(Object& part, DashBoard& dashboard);
    void DressCabPart(Object& part, MeshRenderer& renderer);
    // vehicle_driving.cpp
    void FollowPedals();
    void BurnFuel();
    void WearOil();
    void CountDistance();
    void HoldCruiseSpeed();
    void HoldTopSpeed();
    void HoldEngineBrake();
    void FollowRain();
    Routine StandStill();
    // vehicle_lights.cpp
    void AimProjector(HeadlightPhase phase);
    void Blinkers(int dir, bool lit);
    void HazardLights(bool lit);
    void RunBlinkCycle();
    void CancelSignalAfterTurn();
    void TurnTrailerLights(LightGroup Trailer::*group, bool on) const;
    // The widgets of the HUD are the driven truck's alone.
    void ColorOnHud(Handle<ui::Widget> HudWidgets::*widget, const Color& color) const;
    // vehicle_sounds.cpp
    void HissWhenStopped();
    // vehicle_effects.cpp
    void RunSmokeAndDust();
    void WaveFlags(double displayed_speed);
    // vehicle_driver.cpp
    void WatchDoor();
    void WatchDriver();
    // vehicle_zones.cpp
    void EnterPoint(Object& zone);
    void CoastInto(Object& zone);
    bool PassesSpeedGate();
    void EnterServiceZone(Object& zone);
    void EnterRoadZone(Object& zone);
    void OfferAutoPark(const Object& zone);
    void PassPoliceZone(const Object& zone);
    void EnterLightZone(Object& zone);
    void LeaveLightZone(const Object& zone);
    void LeaveRedLight();
    // vehicle_coupling.cpp
    void LightTrailer() const;
    // vehicle_tuning.cpp
    void Wear(const TruckTuning& tuning, bool with_paint = true);
    std::shared_ptr<Material> FindSkin(int paint) const;
    // False when there is no such skin.
    bool WearPaint(int paint, const Color& color);
    void FitWheels(const std::string& path, const Places& pivots, Places& models);
    void DressShowroomTrim();
    // vehicle_remote.cpp
    void BecomeRemote();
    void PlaceRemoteRig(const Pose& pose);
    void WatchClearance(double away);
    void SetSolid(bool solid);
    void GlideOn();
    void SpinWheels(double degrees) const;
    void MirrorLeftTrailerWheels() const;
    void Report(int VehicleStatsGPGS::*field, int value) const;
    void AnnounceOwnTuning() const;

    Handle<VehicleResources> veh_resources_;
    Handle<Object> skidmarks_;
    int wheel_set_ = kNoPart;
    bool painted_ = false;
    std::vector<std::shared_ptr<Material>> flag_cloths_;  // one for each of `flag_types`
    bool has_pose_ = false;
    bool solid_ = true;
    double last_away_ = 0;  // metres from the driven truck
};

}  // namespace fw
