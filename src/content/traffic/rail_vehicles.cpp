// The tram and the train: three cars each, with a cab at either end.
#include "content/traffic/templates.h"
#include "content/vehicles/parts/hulls.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/halo.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "game/world/traffic/front_sensor.h"
#include "game/world/traffic/tram.h"

namespace fw {
namespace {

// Holds for both the tram and the train. The first and last cars get a cab.
constexpr int kCars = 3;
// Height of one layer of detail above the hull. Higher layers cover lower ones.
constexpr double kLift = 0.012;
constexpr double kGangway = 0.25;  // at each end of a car
constexpr Coat kCream{Color::Hex(0xf0eee6), finish::kEnamel};
constexpr Coat kPanes{Color::Hex(0x24323c), {.metal = 90, .gloss = 250, .glow = 60, .tint = 0}};

// The measures that tell the tram from the train, so that one set of functions draws both. The
// origin is at the middle of the car's length, and heights count from the ground.
struct RailCar {
    const char* name;
    double length, half_width, skirt, roof;
    double window_foot, window_top, window_pitch;
    double rake;  // of the cab's front
    Color livery;

    double End() const { return length / 2; }
    // Used for the lens in the mesh and for the halo, which keeps the two together.
    Vec3 Headlamp() const { return {half_width * 0.5, window_foot - 0.35, End()}; }
};

constexpr RailCar kTramCar{"tram", 8, 1.15, 0.18, 3.2, 1.25, 2.55, 1.5, 0.55, Color::Hex(0xf0b418)};
constexpr RailCar kTrainCar{"train", 20, 1.45, 0.75, 4, 2.1, 3.1, 2, 1.6, Color::Hex(0xc4202a)};

// The hull stops one gangway short of the car's end at the rear and, without a cab, at the front.
// With a cab the front reaches the full length and leans back above the window foot.
Shell HullOf(const RailCar& car, bool has_cab) {
    const auto storey = [&](double y, double inset, double rake) {
        const double front = has_cab ? car.End() - rake : car.End() - kGangway;
        return Storey{y,    car.half_width - inset, front, kGangway - car.End(), has_cab ? 0.6 : 0.05,
                      0.05, has_cab ? 0.12 : 0};
    };
    return UprightHull(
        {storey(car.skirt, 0.04, 0.05), storey(car.window_foot, 0, 0), storey(car.roof - 0.3, 0.1, car.rake)}, car.roof,
        0.28);
}

void AddWindowsAndDoors(MeshBuilder& half, const Shell& hull, const RailCar& car, double front) {
    constexpr double kPillar = 0.14;
    const auto on_side = [&](const Vec2& from, const Vec2& to, const Coat& coat, int layer) {
        Draw(half, hull.Within(Zone::FromRight(OutlineBetween(from, to))).Lifted(layer * kLift), coat);
    };
    const double back = 0.6 - car.End();
    // Rounds down to whole bays and then stretches them to fill the side. The tram's cab car has
    // 6.15 m for a pitch of 1.5, which gives 4 bays of about 1.54 m.
    const int bays = static_cast<int>((front - back) / car.window_pitch);
    const double pitch = (front - back) / bays;
    for (int bay = 0; bay < bays; ++bay) {
        const double from = back + bay * pitch + kPillar / 2, to = from + pitch - kPillar;
        // The second bay is a door and, on cars with more than five bays, the last but one too.
        // The train's cab car has 8 bays, with doors at 1 and 6.
        const bool is_door = bay == 1 || (bays > 5 && bay == bays - 2);
        if (is_door) on_side({from, car.skirt + 0.15}, {to, car.window_top + 0.08}, coat::kGreyPlastic, 2);
        // Narrows the pane on a door so that the grey panel beneath shows as its frame.
        const double frame = is_door ? kPillar : 0;
        on_side({from + frame, car.window_foot}, {to - frame, car.window_top}, kPanes, 3);
    }
}

void AddCabFace(MeshBuilder& half, const Shell& hull, const RailCar& car) {
    const auto on_face = [&](const Outline& outline, const Coat& coat) {
        // The limit at the middle keeps the outline from cutting the rear wall as well.
        Draw(half, hull.Within(Zone::FromFront(outline).AheadOf(0)).Lifted(2 * kLift), coat);
    };
    on_face(TaperedOutline(car.window_foot, car.window_top + 0.1, car.half_width - 0.12, car.half_width - 0.25),
            kWindowGlass);
    on_face(Moved(RectangleOutline({0.3, 0.14}), Vec2(car.Headlamp())), coat::kWhiteLed);
    on_face(TaperedOutline(car.skirt, car.skirt + 0.3, car.half_width * 0.7, car.half_width * 0.6), coat::kPlastic);
}

void AddRunningGear(MeshBuilder& half, const RailCar& car) {
    constexpr double kWheelRadius = 0.42;
    Use(half, coat::kHollow)
        .BoxBetween({0, 0.12, 1 - car.End()}, {0.65, car.skirt + 0.1, car.End() - 1}, {Face::kLeft});
    // A skirt that hangs below the wheel centres hides the wheels, so the tram at 0.18 m stops
    // here and the train at 0.75 m gets bogies.
    if (car.skirt < kWheelRadius) return;
    for (const double bogie : {3.2 - car.End(), car.End() - 3.2}) {
        Use(half, coat::kFrame).Box({0.92, 0.5, bogie}, {0.16, 0.24, 3});
        for (const double z : {bogie - 1.1, bogie + 1.1})
            Use(half, coat::kSteel).Cylinder({0.68, kWheelRadius, z}, {0.82, kWheelRadius, z}, kWheelRadius, 10);
    }
}

MeshData CarMesh(const RailCar& car, bool has_cab) {
    MeshBuilder half;
    const Shell hull = HullOf(car, has_cab);
    // One band cuts both coats, so livery and cream meet at the window foot without gap or
    // overlap.
    const Zone lower = Zone::Band(0, car.window_foot);
    Draw(half, hull.Within(lower), {car.livery, finish::kEnamel});
    Draw(half, hull.Without(lower), kCream);
    AddWindowsAndDoors(half, hull, car, car.End() - (has_cab ? car.rake + 0.7 : 0.6));
    if (has_cab) AddCabFace(half, hull, car);
    AddRunningGear(half, car);
    // A dark core that reaches past the rear of the hull to fill the gap to the next car.
    Use(half, coat::kPlastic)
        .BoxBetween({0, car.skirt + 0.1, -car.End() - kGangway},
                    {car.half_width - 0.16, car.roof - 0.25, has_cab ? 0 : car.End()});
    Use(half, coat::kAluminium)
        .BoxBetween({0, car.roof - 0.05, -car.End() / 2}, {0.6, car.roof + 0.22, car.End() / 4}, {Face::kLeft});
    return BothSides(half).Take();
}

// The last one runs backwards.
void AddCarLooks(Object& parent, const RailCar& car, int place, const Vec3& middle) {
    const bool is_last = place == kCars - 1, has_cab = place == 0 || is_last;
    // The same cab mesh turned round, so both cabs face outwards and a vehicle needs just two
    // meshes, one with a cab and one without.
    Object& looks = parent.AddChild("looks", middle, Yaw(is_last ? 180 : 0));
    AddPaintedMesh(looks, fmt::format("{} {}", car.name, has_cab), [&] { return CarMesh(car, has_cab); });
    AddBlobShadow(looks, 2 * car.half_width, car.End(), -car.End());
    if (!has_cab) return;
    for (const double side : {-1, 1}) {
        // Placed in the turned object's space, so the last car's red lamps end up at the rear.
        Object& lamp = looks.AddChild("lamp", car.Headlamp() * Vec3{side, 1, 1} + kForward * 0.05);
        lamp.Add<Halo>(Color::Hex(is_last ? 0xff1e14 : 0xfff0d6), is_last ? 0.9 : 1.6).directional = true;
    }
}

// Kinematic, so forces do not move it and the mass of 1 has no weight in how it runs.
void AddKinematicBody(Object& object, const RailCar& car, double front, double back) {
    AddTrafficBody(object, 1, {-car.half_width, 0.2, back}, {car.half_width, car.roof, front});
    object.Require<RigidBody>().SetKinematic(true);
}

void BuildTram(Object& root) {
    const RailCar& car = kTramCar;
    auto& tram = root.Add<Tram>();
    tram.SetEnabled(false);  // until it is given a line
    // Each car is a body of its own, with middles at 0, -8 and -16 m, unlike the train, which is
    // one rigid piece.
    for (int place = 0; place < kCars; ++place) {
        Object& section = root.AddChild("section", -kForward * (place * car.length));
        AddKinematicBody(section, car, car.End(), -car.End());
        AddCarLooks(section, car, place, {});
        tram.sections.emplace_back(section);
    }
    tram.section_length = car.length;
    tram.half_width = car.half_width;
    tram.maxSpeed_toSet = 8;
    // Needs the sections made above, as the sensor and the sound belong to the first.
    tram.front_trigger = AddFrontSensor(*tram.sections.front(), car.End(), 1.6 * car.half_width);
    tram.sound = AddRunningSound(*tram.sections.front(), "tram", 7);
}

// Its origin is under its nose.
void BuildTrain(Object& root) {
    const RailCar& car = kTrainCar;
    // A single box from the nose back to -60 m covers all three cars.
    AddKinematicBody(root, car, 0, -kCars * car.length);
    root.tag = tag::kTrain;
    // Half a car is added because looks are placed by their middle: -10, -30 and -50 m.
    for (int place = 0; place < kCars; ++place) AddCarLooks(root, car, place, -kForward * ((place + 0.5) * car.length));
    // Silent when it appears. The level crossing keeps this source along with the train.
    AddRunningSound(root, "train", 25).play_on_enable = false;
}

}  // namespace

// AddLevelCrossing asks for the train by this name, so the two must stay the same.
void RegisterRailVehicles() {
    The<Art>().RegisterObject("Traffic/tram", BuildTram);
    The<Art>().RegisterObject("Traffic/train", BuildTrain);
}

}  // namespace fw
