#pragma once

#include <memory>
#include <optional>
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
class FloatingText;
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
class Windscreen;
namespace ui {
class Label;
}  // namespace ui
struct HudWidgets;
struct Material;
struct VehicleStatsGPGS;
namespace ui {
class Widget;
}

enum class VehicleMode {
    kDriven,    // physics, sounds, cab and mirrors
    kShowroom,  // stands still to be looked at and tuned
    kRemote,    // another player's: glides to the poses that the room sends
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
    void InitVehicle(VehicleMode mode);
    bool IsDriven() const { return !showroom && !multiplayer; }

    bool vehicle_initiated = false;
    bool showroom = false;
    bool multiplayer = false;
    Handle<MainGameplay> main;  // empty in the main menu
    Handle<RigidBody> rigidbody;
    Handle<VehicleController> vehicleController;
    Handle<Drivetrain> drivetrain;
    Handle<SoundController> soundController;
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
    bool leftBlinkers = false, rightBlinkers = false, hazards = false;
    double last_update_blinkers = 0;  // when the blink cycle began
    LightGroup blinkers_left, blinkers_right, low_beam, high_beam, stops, rear_lights;

    // ---- Sounds: vehicle_sounds.cpp ----
    void Horn(bool on);
    void PedalBrakeSound(bool on);
    void StartStopEngineSound(bool start);
    void SuspensionSound();

    // ---- Mirrors, wipers, door and driver: vehicle_cab.cpp, vehicle_driver.cpp ----
    // For the mirror pictures of the HUD.
    void SwitchMirrors(bool on);
    // The camera has come into the cab, or left it.
    void SetCabView(bool inside);
    void WiperSwitch();
    void DoorOpenClose(bool open);
    // Without a sound, and `delay` seconds from now. 1 opens, -1 closes.
    Routine DoorOpenDirection(int dir, double delay);
    void ExitDriver();
    void EnterDriver();
    bool IsDriverClimbingIn() const;

    Handle<Camera> RearCamL, RearCamR;
    Handle<RearCameraDelayer> rearcamdelayer_l, rearcamdelayer_r;
    Handle<Animator> driver_anim;

    // ---- Zones and crashes: vehicle_zones.cpp, vehicle_crashes.cpp ----
    void OnTriggerEnter(Collider& zone) override;
    void OnTriggerExit(Collider& zone) override;
    void OnContact(const Contact& contact) override;

    Handle<Point> current_point;

    // ---- Trailers: vehicle_coupling.cpp ----
    // Couples `trailer`.
    void AttachTrailer();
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
    // kNoPart fits the stored set.
    void ChangeWheels(int wheels_id);
    void ChangePaint(int id);
    // The base skin, in the stored colour or in another.
    void ChangeColor();
    void ChangeColor(const Color& color);
    // Sets `hp` and `torque`.
    void ChangeEngine(int id);
    void ChangeBlowoff();
    // The dealer's surcharges for more rear axles.
    void IncreasePriceForTwoAxles() { price += 40000; }
    void IncreasePriceForThreeAxles() { price += 60000; }
    void IncreaseCoinPriceForTwoAxles() { price_coins += 20 * (price_coins / 100); }
    void IncreaseCoinPriceForThreeAxles() { price_coins += 40 * (price_coins / 100); }

    // ---- Another player's truck: vehicle_remote.cpp ----
    // Starts the next glide. The velocity is in m/s.
    void ReceivePose(const Pose& pose, const Vec3& velocity, int speed_kmh);

    int participant_id = 0;
    std::string username;  // floats above the truck
    Handle<Object> hud_text_pos;
    Handle<ui::Label> hud_text;  // the name on the HUD, made by the session
    Handle<Object> my_minimap_icon;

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
    void LeaveRedLight();
    // vehicle_coupling.cpp
    void LightTrailer() const;
    // vehicle_tuning.cpp
    void Wear(const TruckTuning& tuning);
    // False when there is no such skin.
    bool WearPaint(int paint, const Color& color);
    void FitWheels(const std::string& path, const Places& pivots);
    // vehicle_remote.cpp
    void BecomeRemote();
    void PlaceRemoteRig(const Pose& pose);
    void WatchClearance(double away);
    void SetSolid(bool solid);
    void GlideOn();
    void SpinWheels(double degrees) const;
    void Report(int VehicleStatsGPGS::*field, int value) const;
    void AnnounceOwnTuning() const;

    // A state of the driver's animator that is being waited for, first to begin and then to end.
    struct AwaitedState {
        bool pending = false;
        bool begun = false;

        // True once, when it is over.
        bool Watch(bool is_playing);
    };

    // From one pose of the room's to the next.
    struct Glide {
        Vec3 start{}, end{};
        double time = 0, duration = 0;
        double received_at = 0;
        Pose pose;
        Vec3 velocity{};
        int speed_kmh = 0;
        bool has_pose = false;
    };

    Handle<VehicleResources> veh_resources_;
    VehicleSounds sounds_;
    Dents dents_;

    Vec3 previous_position_{};
    double last_update_fuel_ = 0, last_update_oil_ = 0, last_update_limit_speed_ = 0;
    double cruise_speed_ = 0;  // m/s
    bool engine_brake_ = false;
    bool air_hiss_armed_ = false;

    bool brakelights_ = false, in_reverse_ = false;
    double heading_at_signal_ = 0;
    std::optional<double> signal_cancel_armed_at_;
    Handle<Projector> projector_;

    std::vector<Handle<ParticleSystem>> exhaust_smoke_, wheel_dust_;
    Handle<ParticleSystem> engine_smoke_;
    Handle<Object> skidmarks_;
    Handle<Windscreen> windscreen_;
    Handle<Object> door_;
    Handle<Animator> door_animator_;
    int door_direction_ = 0;  // 1 while it opens, -1 while it closes
    AwaitedState driver_exit_, driver_entry_;

    Handle<CarWash> carwash_;
    double last_update_crash_ = 0, last_update_semafor_ = 0;
    bool passed_opposite_police_ = false;

    std::vector<Handle<MeshRenderer>> body_renderers_;
    Places bullbars_, topbars_, led_patterns_, beacons_, flags_, wheel_models_;
    int wheel_set_ = kNoPart;
    bool painted_ = false;
    std::vector<std::shared_ptr<Material>> flag_cloths_;  // one for each of `flags_`
    Handle<Object> antenna_;
    Handle<NamePlatePart> nameplate_, company_text_;

    Glide glide_;
    bool solid_ = true;
    double last_away_ = 0;  // metres from the driven truck
    Handle<FloatingText> floating_name_;
};

}  // namespace fw
