/*
 * Builds the countryside's props and registers each under a name with Art. The Add functions draw
 * into a Model, and the Build functions assemble objects from such models, adding behaviour,
 * physics and moving children. Parts that move on their own, such as a rotor or a loose pallet,
 * are child objects with their own model, because a model's mesh is one rigid piece.
 */
#include "content/scenery/props.h"

#include "content/scenery/facilities/fittings.h"
#include "content/scenery/street_furniture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/halo.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/world/coin3d.h"
#include "game/world/props/birds.h"
#include "game/world/props/loose_objects.h"
#include "game/world/props/turning.h"

namespace fw {
namespace {

constexpr const char* kFlockArt = "Props/bird_flock";
constexpr double kCountrySight = 1200;  // metres
constexpr double kHubHeight = 62;
constexpr double kCrateSize = 1.2;

void AddCoin(Model& model) {
    constexpr double kRadius = 0.9, kHalfThickness = 0.1;
    constexpr int kSides = 20;
    // Half a turn about the upright axis gives the second face. The cylinder below only adds the
    // rim, hence no caps.
    Luminous(model, Tile::kCoin).Around(kUp, 2, [&] {
        model.Disc(kForward * kHalfThickness, kForward, kRadius, kSides);
    });
    Luminous(model, Tile::kPlain, palette::kGold)
        .Cylinder(-kForward * kHalfThickness, kForward * kHalfThickness, kRadius, kSides, kNoCaps);
}

void BuildCoin(Object& root) {
    // The root is the zone and stays still while the child spins. The child goes back to the
    // default layer, as only the trigger belongs among the zones. The coin spans 1.0 to 2.8 m,
    // inside the zone's 4 m.
    MakeZone(root, "coin3d", {3, 4, 3}).Add<Coin3D>();
    Object& coin = root.AddChild("coin", kUp * 1.9);
    coin.SetLayer(kLayerDefault);
    AttachModel(coin, "coin", AddCoin);
    coin.Add<Halo>(palette::kGold.WithAlpha(0.5), 4);
    coin.Add<Rotate>(kUp, 120);
}

void AddBird(Model& model) {
    Plain(model, palette::kCharcoal).Mirrored([&] {
        AddStrut(model, {}, {0.45, 0.3, 0.1}, 0.3, kUp);
        AddStrut(model, {0.45, 0.3, 0.1}, {0.95, 0.36, -0.1}, 0.16, kUp);
    });
    model.Cone(kForward * 0.3, kForward * -0.45, 0.09, 0.02, 3);
}

// A wedge, with the leader in front.
void BuildFlock(Object& root) {
    constexpr int kBirdsEachSide = 4;
    // Index 0 is the leader at the front. Bird 2 sits 4.4 to the side, 5.2 behind and at a height
    // of 14 + sin 2, about 14.9; the sine keeps the wedge from looking flat.
    for (int i = -kBirdsEachSide; i <= kBirdsEachSide; ++i)
        AttachModel(root.AddChild("bird", {2.2 * i, 14 + std::sin(i), -2.6 * std::abs(i)}), "bird", AddBird);
    root.Add<BirdFlock>();
}

void BuildFencePiece(Object& root) {
    constexpr Vec3 kSize{3, 1.3, 0.2};
    root.SetLayer(kLayerStreetObjects);
    AttachModel(root, "fence", [&](Model& model) {
        AddFieldFence(model, kRight * (-kSize.x / 2), kRight * (kSize.x / 2));
        model.Solid({}, kSize);
    });
    root.Add<Fence>();
}

// A pallet that is balanced on the very edge of a stack.
void BuildFallingObject(Object& root) {
    constexpr double kStartleDistance = 18;
    root.SetLayer(kLayerStreetObjects);
    AttachModel(root, "stack", [](Model& model) { AddParcels(model, {}, 2); });
    // The offset is 0.744 m, just over half of kCrateSize, so the pallet's middle lies past the
    // edge of a crate that wide.
    Object& pallet = root.AddChild("pallet", {kCrateSize * 0.62, 2.52, 0});
    AttachModel(pallet, "pallet", [](Model& model) { AddParcels(model, {}, 1); });
    RigidBody& body = pallet.Add<RigidBody>(80);
    // Kinematic, so gravity leaves the pallet in place until the body is released.
    body.SetKinematic(true);
    // The model's origin is at its base, so the centre of mass is raised to the middle of the
    // crate.
    body.SetCenterOfMass(kUp * (kCrateSize / 2));
    pallet.Add<FallingObject>();
    Object& trigger = pallet.AddChild("trigger");
    trigger.SetLayer(kLayerZones);
    trigger.Add<SphereCollider>(kStartleDistance).SetTrigger();
}

void AddTurbineTower(Model& model) {
    Plain(model, palette::kOffWhite).Cone(-kUp * 3, kUp * kHubHeight, 2, 1.1, 8, kNoCaps);
    model.Box({0, kHubHeight, 1.5}, {2.8, 2.8, 8});
    // Only the lowest 10 m are solid, though the tower is 62 m high.
    model.Solid({}, {3.4, 10, 3.4});
}

void AddTurbineRotor(Model& model) {
    const Outline blade{{-0.5, 0}, {-0.55, 6}, {-0.1, 29}, {0.35, 28}, {1.7, 6}, {0.5, 1.5}};
    Plain(model, palette::kOffWhite).Cone(kForward, -kForward * 2.2, 1.5, 0.3, 6, kNoCaps);
    model.Around(kForward, 3,
                 [&] { model.Polygon(RingAtZ(blade, 0), kForward).Polygon(RingAtZ(blade, 0), -kForward); });
}

void BuildTurbine(Object& root) {
    AttachModel(root, "turbine", AddTurbineTower, INFINITY);
    // The first angle comes from the root's x, so turbines in different places are not all in
    // step. At z -3.4 the hub's back end lies at -2.4, just inside the housing, whose front is at
    // -2.5.
    Object& rotor = root.AddChild("rotor", {0, kHubHeight, -3.4}, Euler(0, 0, root.Position().x));
    AttachModel(rotor, "rotor", AddTurbineRotor, INFINITY);
    rotor.Add<Rotate>(kForward, 55);
    AddFlasher(root, kUp * (kHubHeight + 2), palette::kSignRed, 5);
}

void AddPylon(Model& model) {
    // Half its width and its height, at each joint.
    constexpr Vec2 kJoints[] = {{3.6, -2}, {2.2, 9}, {1.2, 18}, {0.9, 24}, {0.7, 29}, {0, 35}};
    // Each quarter turn draws one corner leg and one face's crossed braces, tier by tier between
    // neighbouring joints. The last half width is 0, so all four legs meet at 35 m.
    Plain(model, Color::Hex(0x7c848c)).Around(kUp, 4, [&] {
        for (std::size_t i = 1; i < std::size(kJoints); ++i) {
            const Vec2 low = kJoints[i - 1], high = kJoints[i];
            AddStrut(model, {low, -low.x}, {high, -high.x}, 0.4, {1, 0, -1});
            model.Mirrored([&] { AddStrut(model, {low, -low.x}, {-high.x, high.y, -high.x}, 0.2, kForward); });
        }
    });
    model.Mirrored([&] {
        for (const Vec3& tip : {Vec3{8, 22, 0}, Vec3{6, 28, 0}}) {
            // Two struts run from the mast to each tip, one level and one from 2 m higher, and
            // form a triangular arm.
            for (const double rise : {0, 2}) AddStrut(model, kUp * (tip.y + rise), tip, 0.3, kForward);
            AddStrut(model, tip, tip - kUp * 2, 0.25, kForward);
        }
    });
    model.Solid({}, {5, 9, 5});
}

void AddFarmBuilding(Model& model, const Swatch& walls, const Color& color, const Vec3& size, const Vec2& tile,
                     const Color& roof) {
    // The plinth reaches from 3 m below ground to 0.3 above, so a slope leaves no gap under the
    // walls. The extra 0.1 sets it 5 cm outside them, which keeps the faces from flickering.
    AddSlab(Plain(model, palette::kPaleConcrete), -kUp * 3, {size.x + 0.1, 3.3, size.z + 0.1});
    AddBlock(Textured(model, walls, color), {}, size, tile);
    // The eaves overhang by 0.5 m on each side, but the gables by only 5 cm. A depth of 12 gives a
    // rise of 5.04.
    AddGableRoof(Textured(model, Tile::kRoofTiles, roof), kUp * size.y, OnMap(size) + Vec2{0.1, 1}, size.z * 0.42,
                 color.Shaded(0.88));
    model.Solid({}, size);
}

void AddFarmhouse(Model& model, const Vec3& foot) {
    constexpr Vec3 kChimney{3, 8, 0};
    const auto placed = model.At(foot);
    // The tile nearly matches the walls, so each shows the facade once: 13 / 12.8, 9 / 12.8 and 6
    // / 6.4 all round to 1.
    AddFarmBuilding(model, Facade::kHalfTimbered, kWhite, {13, 6, 9}, {12.8, 6.4}, palette::kTerracotta);
    // The ridge is at 6 + 3.78 = 9.78 m, so the chimney starts hidden in the roof at 8 and ends
    // 1.22 above it at 11.
    AddSlab(Textured(model, Tile::kBricks, palette::kBrick), kChimney, {0.9, 3, 0.9});
}

void AddSilo(Model& model, const Vec3& foot) {
    constexpr double kRadius = 2.6, kFoundation = 3;
    const Vec3 top = foot + kUp * 13;
    Textured(model, Tile::kCladding, palette::kOffWhite).Cylinder(foot - kUp * kFoundation, top, kRadius, 10, kNoCaps);
    AddDome(Plain(model, palette::kGalvanised), top, kRadius + 0.1, 1.8, 10);
}

void AddHayBales(Model& model) {
    for (const double x : {-6.0, -4.0, -1.8})
        Plain(model, Color::Hex(0xd8bc68)).Cylinder({x, 0.6, 9}, {x, 0.6, 10.4}, 0.85, 8);
}

void AddBarn(Model& model, const Vec3& foot) {
    constexpr Vec3 kSize{22, 6, 12};
    constexpr Vec2 kDoor{5, 4.6};
    const auto placed = model.At(foot, 90);
    AddFarmBuilding(model, Tile::kPlanks, Color::Hex(0xa83c2c), kSize, {5, 6}, palette::kSlate);
    // The doors stand 0.1 m off the walls, clear of the plinth's 5 cm as well, or they would
    // flicker against the planks.
    Textured(model, Tile::kPlanks, palette::kOffWhite)
        .Plate({0, kDoor.y / 2, -kSize.z / 2 - 0.1}, kDoor, Face::kBack)
        .Plate({kSize.x / 2 + 0.1, kDoor.y / 2, 0}, kDoor, Face::kRight);
}

void AddFarm(Model& model) {
    AddFarmhouse(model, {-12, 0, -4});
    AddSilo(model, {19, 0, 15});
    AddHayBales(model);
    AddBarn(model, {9, 0, 4});
}

}  // namespace

void RegisterProps() {
    Art& art = The<Art>();
    art.RegisterObject("Props/coin", BuildCoin);
    // This object holds only the behaviour, which is given the flock's name; the flock must be
    // registered under that same constant.
    art.RegisterObject("Props/birds", [](Object& root) { root.Add<BirdsBehaviour>(kFlockArt); });
    art.RegisterObject(kFlockArt, BuildFlock);
    art.RegisterObject("Props/fence", BuildFencePiece);
    art.RegisterObject("Props/falling_object", BuildFallingObject);
    art.RegisterObject("Props/turbine", BuildTurbine);
    art.RegisterObject("Props/pylon", [](Object& root) { AttachModel(root, "pylon", AddPylon, kCountrySight / 2); });
    art.RegisterObject("Props/farm", [](Object& root) { AttachModel(root, "farm", AddFarm, kCountrySight); });
}

}  // namespace fw
