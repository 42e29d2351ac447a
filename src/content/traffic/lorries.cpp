// The traffic's trucks and trailers: plainer than the player's, and a tenth of the triangles.
#include "content/scenery/model.h"
#include "content/traffic/templates.h"
#include "content/vehicles/parts/hulls.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "game/world/traffic/ai_car.h"
#include "game/world/traffic/ai_traffic.h"

namespace fw {
namespace {

// Shared by both truck kinds and, for the width and the wheels, by the trailers as well.
constexpr double kHalfWidth = 1.24, kWheelRadius = 0.5;
constexpr double kFront = 3.2, kCabBack = 1, kBack = -2.7, kAxle = 1.85;
// Where the trailer is hitched. BuildTrailer uses the height again to bring its body down to the
// road.
constexpr Vec3 kFifthWheel{0, 1.15, -1.3};
constexpr LampPlaces kTruckLamps{
    {0.88, 0.82, kFront}, {1.13, 0.82, kFront - 0.1}, {0.9, 0.8, kBack}, {1.1, 0.8, kBack}};

// What differs between truck kinds. Heights are in metres from the road, and the first paint is
// the one a truck starts with.
struct Cab {
    double roof, screen_foot, screen_top;
    std::vector<Color> paints;
};

const Cab kCabs[AI_Traffic::kTruckKinds] = {
    {3.85, 2.1, 2.95, {Color::Hex(0xc42420), Color::Hex(0x1f4f9c), Color::Hex(0xf2f2ee), Color::Hex(0x2f6b45)}},
    {3.1, 1.9, 2.7, {Color::Hex(0xf0b418), Color::Hex(0xf2f2ee), Color::Hex(0xe0691c), Color::Hex(0x7c848c)}},
};

// Draws the half at positive x, which TruckMesh mirrors. The details are cut out of the hull
// itself, so they follow its rake and rounded edges.
void AddCab(MeshBuilder& half, const Cab& cab) {
    constexpr double kStep = 0.4, kLift = 0.01;
    const auto storey = [](double y, double inset, double rake) {
        return Storey{y, kHalfWidth - inset, kFront - rake, kCabBack, 0.28, 0.08, 0.06};
    };
    // An arc 10 cm wider than the wheel, cut out of the hull so that the front wheel shows.
    const Zone arch = Zone::FromRight(Arc({kAxle, kWheelRadius}, kWheelRadius + 0.1, -30, 210, 6));
    // The front stays upright up to the foot of the windscreen and leans back 0.26 m from there to
    // just below the roof.
    const Shell shell =
        UprightHull({storey(kStep, 0, 0), storey(cab.screen_foot, 0, 0), storey(cab.roof - 0.22, 0.06, 0.26)}, cab.roof,
                    0.2)
            .Without(arch);
    // Each layer stands 1 cm further out, so that a detail does not share a plane with what it
    // covers. The limit behind the front keeps the outline from cutting the back wall too.
    const auto on_face = [&](const Outline& outline, const Coat& coat, int layer = 1) {
        Draw(half, shell.Within(Zone::FromFront(outline).AheadOf(kFront - 0.5)).Lifted(layer * kLift), coat);
    };
    Draw(half, shell, coat::kPaint);
    on_face(TaperedOutline(cab.screen_foot, cab.screen_top, 1.1, 1.06), kWindowGlass);
    on_face(TaperedOutline(0.6, cab.screen_foot - 0.3, 0.58, 0.86), coat::kGlossBlack);
    // The bars end below the top of the black panel. A screen foot of 2.1 gives three, at 1.1,
    // 1.32 and 1.54, and one of 1.9 gives two.
    for (double y = 1.1; y < cab.screen_foot - 0.4; y += 0.22)
        on_face(TaperedOutline(y, y + 0.04, 0.62, 0.62), coat::kChrome, 2);
    on_face(TaperedOutline(kStep, 0.62, kHalfWidth, kHalfWidth), coat::kGreyPlastic, 2);
    on_face(Moved(RectangleOutline({0.4, 0.2}), Vec2(kTruckLamps.head)), coat::kClearLens, 2);
    // Points are z and then y, as seen from the side. The front edge slopes to stay behind the
    // raked windscreen.
    const Outline door_glass{
        {1.85, cab.screen_foot + 0.05}, {1.85, cab.screen_top}, {2.62, cab.screen_top}, {2.78, cab.screen_foot - 0.1}};
    Draw(half, shell.Within(Zone::FromRight(door_glass)).Lifted(kLift), kWindowGlass);
    // Stands outside kHalfWidth, so the measures given for the truck do not cover it.
    Use(half, coat::kPlastic).Box({kHalfWidth + 0.16, cab.screen_foot + 0.35, kFront - 0.5}, {0.22, 0.55, 0.1});
    // Goes on in the plastic chosen above, as a box takes the coat of the last Use.
    half.BoxBetween({0, cab.screen_top, kFront - 0.3}, {1.1, cab.screen_top + 0.1, kFront + 0.02});
}

// Set 1 cm behind the lamp places so that the lenses do not share a plane with the tail. The truck
// and the trailer both use it.
void AddTailLamp(MeshBuilder& half, const LampPlaces& lamps) {
    Use(half, coat::kRedLens).Plate(lamps.tail - kForward * 0.01, {0.26, 0.14}, Face::kBack);
    Use(half, coat::kAmberLens).Plate(lamps.rear_blinker - kForward * 0.01, {0.14, 0.14}, Face::kBack);
}

// Shows where the wheel's own mesh is too far away to be drawn.
void AddDistantWheel(MeshBuilder& half, double z) {
    // Slightly smaller than the real wheel, 0.47 m against 0.5, so that it stays hidden inside
    // while that is drawn.
    Use(half, coat::kRubber)
        .Cylinder({0.6, kWheelRadius, z}, {kHalfWidth - 0.15, kWheelRadius, z}, kWheelRadius * 0.94, 8);
}

MeshData TruckMesh(const Cab& cab) {
    MeshBuilder half;
    AddCab(half, cab);
    // The left face is listed for boxes that begin at x = 0, where it would lie inside the
    // mirrored whole.
    Use(half, coat::kFrame).BoxBetween({0, 0.55, kBack}, {0.5, 1.02, kFront - 0.3}, {Face::kLeft});
    half.BoxBetween({0.5, 0.7, kBack}, {kHalfWidth, 0.9, kBack + 0.1});
    // Mudguards over the rear wheels, 4 cm above their tops.
    Use(half, coat::kPlastic).BoxBetween({0.55, 1.04, -kAxle - 0.65}, {kHalfWidth, 1.1, 0.65 - kAxle});
    Use(half, coat::kAluminium).BevelledBox({0.88, 0.68, -0.1}, {0.66, 0.62, 1.9}, 0.12);
    AddTailLamp(half, kTruckLamps);
    for (const double z : {-kAxle, kAxle}) AddDistantWheel(half, z);
    // Mirrored first, so that the shading of the underside works on the complete mesh.
    MeshBuilder whole = BothSides(half);
    ShadeUnderside(whole);
    return whole.Take();
}

void BuildTruck(Object& root, int kind) {
    const Cab& cab = kCabs[kind];
    const FourWheeler measures{.mass = 6000,
                               .center_of_mass = {0, 0.1, 1},
                               .half_width = kHalfWidth,
                               .height = cab.roof,
                               .front = kFront,
                               .back = kBack,
                               .front_axle = kAxle,
                               .rear_axle = -kAxle,
                               .wheel_radius = kWheelRadius,
                               .lamps = kTruckLamps,
                               .engine_clip = "traffic_truck_engine"};
    AI_Car& truck = AssembleFourWheeler(root, measures, fmt::format("truck{}", kind), [&] { return TruckMesh(cab); });
    // Must match the trailer's origin, which is its king pin.
    truck.trailer_spawn = root.AddChild("trailer_spawn", kFifthWheel);
    truck.normal_max_speed = 9;
    truck.acceleration = 1.8;
    truck.paints = cab.paints;
    truck.painted->tint = cab.paints.front();
}

// From here on z runs from the king pin.
constexpr double kNose = 1.3, kTail = -10.7, kFloor = 1.2, kRoof = 3.9;
// From front to rear. The mudguard runs from the last to the first, and the middle one carries the
// colliders.
constexpr double kTrailerAxles[] = {-6, -7.25, -8.5};
constexpr LampPlaces kTrailerLamps{.tail = {0.85, 0.9, kTail}, .rear_blinker = {1.08, 0.9, kTail}};

void AddTrailerChassis(MeshBuilder& half) {
    Use(half, coat::kFrame).BoxBetween({0, 0.7, kTail + 0.1}, {0.55, kFloor, -2.2}, {Face::kLeft});
    half.BoxBetween({0, 0.78, kTail}, {kHalfWidth, 1.02, kTail + 0.1}, {Face::kLeft});
    // One guard over all three wheels, fitted between their tops at 1 m and the floor at 1.2 m.
    Use(half, coat::kPlastic)
        .BoxBetween({0.55, 1.05, kTrailerAxles[2] - 0.65}, {kHalfWidth, 1.11, kTrailerAxles[0] + 0.65});
    Use(half, coat::kAluminium).BoxBetween({0, 0.45, kTail}, {kHalfWidth - 0.05, 0.56, kTail + 0.1}, {Face::kLeft});
    half.BoxBetween({kHalfWidth - 0.05, 0.6, kTrailerAxles[0] + 0.8}, {kHalfWidth, 0.74, -2.6});
    AddTailLamp(half, kTrailerLamps);
    for (const double z : kTrailerAxles) AddDistantWheel(half, z);
}

// The plain box that the box trailer and the container share, with only the coats left to the
// caller.
void AddVanBody(MeshBuilder& half, const Coat& walls, const Coat& frame) {
    Use(half, walls).BoxBetween({0, kFloor, kTail}, {kHalfWidth, kRoof, kNose}, {Face::kLeft});
    Use(half, frame);
    // These rails are 4 cm longer than the walls and stand 2 cm proud at each end, so they cover
    // the edges.
    for (const double y : {kFloor + 0.08, kRoof - 0.05})
        half.Box({kHalfWidth / 2, y, (kNose + kTail) / 2}, {kHalfWidth + 0.04, 0.16, kNose - kTail + 0.04},
                 {Face::kLeft, Face::kTop, Face::kBottom});
    for (const double z : {kNose, kTail})
        half.Box({kHalfWidth - 0.04, (kFloor + kRoof) / 2, z}, {0.12, kRoof - kFloor, 0.12});
    Use(half, coat::kSteel);
    for (const double x : {0.01, 0.3, 0.8})
        half.Plate({x, (kFloor + kRoof) / 2, kTail - 0.03}, {0.035, kRoof - kFloor - 0.3}, Face::kBack);
}

void AddBoxBody(MeshBuilder& half) { AddVanBody(half, {Color::Hex(0xf0f0ea), finish::kEnamel}, coat::kAluminium); }

void AddContainerBody(MeshBuilder& half) {
    constexpr Coat kRust{Color::Hex(0xa5432f), finish::kPlastic};
    constexpr double kRibSpacing = 0.5;
    AddVanBody(half, kRust, kRust.Shaded(0.8));
    Use(half, kRust.Shaded(0.7));
    // Starts one spacing in from the tail and stops short of the nose: 23 ribs, from -10.2 to 0.8.
    for (double z = kTail + kRibSpacing; z < kNose - 0.2; z += kRibSpacing)
        half.Plate({kHalfWidth + 0.01, (kFloor + kRoof) / 2, z}, {0.16, kRoof - kFloor - 0.3}, Face::kRight);
}

void AddTankBody(MeshBuilder& half) {
    // The axis is one radius above the floor, so the tank rests on it and its top is at 3.5 m.
    constexpr double kRadius = 1.15, kAxisY = kFloor + kRadius, kDome = 0.35;
    const auto ring = [](double share, double z) { return RingAtZ(Arc({0, kAxisY}, kRadius * share, -90, 90, 8), z); };
    Use(half, coat::kAluminium).Crease(50);
    // The rings swell from almost nothing to full size over each dome. The end rings are about 1
    // cm in radius, small enough to go without caps.
    half.Loft({ring(0.01, kTail), ring(0.7, kTail + kDome / 3), ring(1, kTail + kDome), ring(1, kNose - kDome),
               ring(0.7, kNose - kDome / 3), ring(0.01, kNose)},
              kNoCaps);
    // Covers the straight part between the domes, 11.3 m of the 12.
    Use(half, {Color::Hex(0x1d7a4c), finish::kEnamel})
        .Plate({kRadius + 0.01, kAxisY, (kNose + kTail) / 2}, {kNose - kTail - 2 * kDome, 0.4}, Face::kRight);
    Use(half, coat::kSteel)
        .BoxBetween({0, kAxisY + kRadius - 0.05, kTail + 1}, {0.4, kAxisY + kRadius + 0.14, kNose - 1});
}

// A haulier's name, in the scenery's material.
void AddLivery(Model& model) {
    constexpr Vec2 kLogo{1.7 * kLogoAspect, 1.7};
    for (const Face side : {Face::kLeft, Face::kRight})
        Textured(model, {Tile::kCompanyLogo, 1})
            .Plate({(side == Face::kLeft ? -1 : 1) * (kHalfWidth + 0.015), 2.6, (kNose + kTail) / 2}, kLogo, side);
}

// Indexed by trailer kind, so the order here decides which body a registered number gets.
constexpr struct {
    void (*add_body)(MeshBuilder&);
    bool has_livery;
} kTrailers[AI_Traffic::kTrailerKinds] = {{AddBoxBody, true}, {AddContainerBody, false}, {AddTankBody, false}};

MeshData TrailerMesh(int kind) {
    MeshBuilder half;
    AddTrailerChassis(half);
    kTrailers[kind].add_body(half);
    MeshBuilder whole = BothSides(half);
    ShadeUnderside(whole);
    return whole.Take();
}

// Light, and with its weight over its own wheels, so that it neither pushes the truck nor sways it.
void BuildTrailer(Object& root, int kind) {
    constexpr double kMass = 1200, kCenterZ = -6.8, kClearance = 0.45;
    // The object's origin is the king pin, 1.15 m up. This offset brings points measured from the
    // road into its space.
    const Vec3 road = -kUp * kFifthWheel.y;
    AddTrafficBody(root, kMass, road + Vec3{-kHalfWidth, kClearance, kTail}, road + Vec3{kHalfWidth, kRoof, kNose});
    // Kept low, 0.3 m above the road, and just ahead of the middle axle.
    root.Require<RigidBody>().SetCenterOfMass(road + Vec3{0, 0.3, kCenterZ});

    Object& body = root.AddChild("body", road);
    MeshRenderer& shell = AddPaintedMesh(body, fmt::format("trailer{}", kind), [&] { return TrailerMesh(kind); });
    if (kTrailers[kind].has_livery) AttachModel(body.AddChild("livery"), "traffic livery", AddLivery);
    AddRearLampPlaces(body, kTrailerLamps);
    body.Add<TrafficLamps>();
    AddBlobShadow(body, 2 * kHalfWidth, kNose, kTail);

    std::vector<MeshRenderer*> wheels;
    for (const double x : {-kHalfWidth, kHalfWidth}) {
        // One collider a side stands in for three wheels. Its load is balanced about the king pin:
        // 600 * 6.8 / 7.25 is about 563 kg a side, which leaves some 75 kg for the truck to carry.
        AddWheelCollider(body, {x, kWheelRadius, kTrailerAxles[1]}, kMass / 2 * kCenterZ / kTrailerAxles[1]);
        for (const double z : kTrailerAxles) wheels.push_back(&AddShownWheel(body, {x, kWheelRadius, z}, kWheelRadius));
    }
    // Comes after the loop because it needs the full list of shown wheels.
    AddDetailLevels(body, shell, wheels);
}

}  // namespace

// Truck numbers go on where the cars' end, so the two share one range: with 8 car kinds the first
// truck would be traffic8. Trailers count from 0 under a name of their own.
void RegisterLorries() {
    for (int kind = 0; kind < AI_Traffic::kTruckKinds; ++kind)
        The<Art>().RegisterObject(fmt::format("Traffic/traffic{}", AI_Traffic::kCarKinds + kind),
                                  [kind](Object& root) { BuildTruck(root, kind); });
    for (int kind = 0; kind < AI_Traffic::kTrailerKinds; ++kind)
        The<Art>().RegisterObject(fmt::format("Traffic/traffic_trailer{}", kind),
                                  [kind](Object& root) { BuildTrailer(root, kind); });
}

}  // namespace fw
