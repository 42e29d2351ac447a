/*
 * Turns a cargo number into a trailer object for the game and a picture of it. RegisterTrailers
 * hands the art registry one builder for each. ModelOf makes the meshes, texture and lamp
 * positions once for a cargo and role, and both the working trailer and the one in the picture
 * take their looks from it. A trailer's root lies at its king pin, while model coordinates start
 * on the road below, so parts hung on the root are shifted by kRoadBelowPin and parts hung on the
 * body are not. Imported beer is the one cargo that travels as two coupled trailers.
 */
#include "content/vehicles/trailers/trailers.h"

#include "content/vehicles/chassis.h"
#include "content/vehicles/trailers/trailer_shop.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/profile/job.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle_art.h"

namespace fw {
namespace {

// Indexed by cargo number, so the order must follow the cargo numbering. A cargo added without an
// entry here would leave a null pointer at the end, which still compiles.
constexpr void (*kBodies[kCargoCount])(TrailerShop&) = {BuildBeerCurtainSider,
                                                        BuildElectronicsBox,
                                                        BuildPhoneReefer,
                                                        BuildCrateFlatbed,
                                                        BuildCarCarrier,
                                                        BuildPipeFlatbed,
                                                        BuildContainerCarrier,
                                                        BuildExcavatorLoader,
                                                        BuildLivestockVan,
                                                        BuildLogBunks,
                                                        BuildTimberFlatbed,
                                                        BuildMilkTanker,
                                                        BuildFuelTanker,
                                                        BuildCementSilo,
                                                        BuildGeneratorLoader,
                                                        BuildLocomotiveLoader,
                                                        BuildImportedBeerCurtainSider,
                                                        BuildBusLoader,
                                                        BuildHayFlatbed,
                                                        BuildGasTanker};

// A single trailer, or its place in the double set.
enum class Role { kSingle, kLead, kFollower };

constexpr double kSingleMass = 7000, kMassInDoubleSet = 5000;  // kg
// Measured from the lead's king pin. The follower's front, at 1.2, comes to -7.8 here, which
// leaves 0.7 m behind the lead's body at -7.1.
constexpr Vec3 kLeadHitch{0, 0, -9};
constexpr Vec3 kRoadBelowPin{0, -kHitchHeight, 0};

TrailerLayout LayoutOf(Role role) {
    if (role == Role::kSingle) return {};
    // The lead's frame runs 3.1 m beyond its body to carry the follower's neck. The follower's
    // body reaches the end of its frame.
    return {.front = 1.2, .body_back = role == Role::kLead ? -7.1 : -10.2, .back = -10.2, .axles_z = {-7.75, -9.05}};
}

struct Model {
    std::shared_ptr<Mesh> body, landing_gear;
    std::shared_ptr<Material> material;
    TailLamp lamp;
};

std::shared_ptr<Model> ModelOf(int cargo, Role role) {
    // The role is part of the key because the lead and the follower carry the same cargo on
    // different layouts.
    return The<Art>().Shared(fmt::format("Trailers/model{}.{}", cargo, static_cast<int>(role)), [&] {
        TrailerShop shop(LayoutOf(role));
        const TailLamp lamp = BuildUndercarriage(shop, coat::kFrame.color);
        kBodies[cargo](shop);
        // Comes after the undercarriage and the body, so that both are shaded, and before Take
        // hands the mesh over.
        ShadeUnderside(shop.mesh);
        const auto texture = std::make_shared<Texture>(shop.Texture(), TextureWrap::kClamp);
        return std::make_shared<Model>(Model{std::make_shared<Mesh>(shop.mesh.Take()),
                                             std::make_shared<Mesh>(BuildLandingGear()),
                                             MakeMaterial({.texture = texture, .glows_by_night = true}), lamp});
    });
}

// Returns the object whose space is the model's: its origin is on the road.
Object& AddLooks(Object& trailer, const Model& model) {
    Object& body = trailer.AddChild("body", kRoadBelowPin);
    body.Add<MeshRenderer>(model.body, model.material);
    body.AddChild("foot").Add<MeshRenderer>(model.landing_gear, model.material);
    return body;
}

// Needs ref_body to be set, since the lamps hang on it and use the model's coordinates. A yaw of
// 180 turns them to face backwards.
void AddLamps(Trailer& trailer, const TrailerLayout& layout, const TailLamp& lamp) {
    const auto add = [&](const char* name, const Vec3& at, double yaw) -> Object& {
        return trailer.ref_body->AddChild(name, at, Yaw(yaw));
    };
    const auto mirrored = [](const Vec3& at) { return Vec3{-at.x, at.y, at.z}; };
    const auto add_pair = [&](const char* name, const Vec3& right, double yaw) -> Trailer::Places {
        Object& first = add(name, right, yaw);
        // The left lamp becomes a child of the right one, so a single place stands for the pair.
        // The blinkers are kept apart because each side flashes by itself.
        add(name, mirrored(right), yaw).SetParent(&first);
        return {first};
    };
    trailer.ref_blinkers_right = {add("blinker_right", lamp.blinker, 180)};
    trailer.ref_blinkers_left = {add("blinker_left", mirrored(lamp.blinker), 180)};
    trailer.ref_stop_lights = add_pair("stop_light", lamp.stop, 180);
    trailer.ref_reverse_lights = add_pair("reverse_light", lamp.reverse, 180);
    trailer.ref_pozitii_spate = add_pair("tail_light", lamp.position, 180);
    // These sit at the end of the body, not of the frame; on a lead trailer that is 3.1 m ahead of
    // the tail lamps.
    trailer.ref_pozitii = add_pair("outline_light", {kTrailerHalfWidth, kDeckBottom, layout.body_back - 0.03}, 180);
}

// The height is above the road and must be more than kNeckClearance, or the load box would have no
// thickness.
void AddColliders(Trailer& trailer, const TrailerLayout& layout, double height) {
    // The neck is left hollow, so that a tractor backs under it whatever its springs are doing.
    constexpr double kNeckClearance = 1.6, kBellyFront = -3.3, kBellyBottom = 0.45;
    // Takes heights as bottom and top above the road, with front greater than back. A single
    // trailer's belly spans 0.45 to 1.6 and -3.3 to -11.4, so its box is 8.1 m long and centred at
    // z = -7.35.
    const auto add_box = [&](const char* name, Layer layer, Vec2 heights, double front, double back) -> Collider& {
        Object& box =
            trailer.Owner().AddChild(name, kRoadBelowPin + Vec3{0, (heights.x + heights.y) / 2, (front + back) / 2});
        box.SetLayer(layer);
        return box.Add<BoxCollider>(Vec3{2 * kTrailerHalfWidth, heights.y - heights.x, front - back});
    };
    // Ends with the body, while the belly runs on to the end of the frame. Over a lead's tail
    // nothing solid rises above 1.6, which is where the follower's load box begins.
    add_box("load", kLayerRig, {kNeckClearance, height}, layout.front, layout.body_back);
    add_box("belly", kLayerRig, {kBellyBottom, kNeckClearance}, kBellyFront, layout.back);
    Collider& sensor = add_box("sensor", kLayerRigSensor, {kBellyBottom, kTrailerRoof}, layout.front, layout.back);
    sensor.SetTrigger().Owner().tag = "Trailer";
}

// In order: front left, front right, back left, back right. They are at the height of the king
// pin, since they hang on the root without the shift to the road.
void AddCorners(Trailer& trailer, const TrailerLayout& layout) {
    const auto add = [&](double side, double z) -> Object& {
        return trailer.Owner().AddChild("corner", {side * kTrailerHalfWidth, 0, z});
    };
    trailer.collider_check0 = add(-1, layout.front);
    trailer.collider_check1 = add(1, layout.front);
    trailer.collider_check2 = add(-1, layout.back);
    trailer.collider_check3 = add(1, layout.back);
}

// It lies behind the king pin, where the tractor's tail arrives just as its fifth wheel does.
void AddCouplingZone(Trailer& trailer) {
    Object& zone = trailer.Owner().AddChild("coupling").AddChild("Trailer_Attach", {0, 0, -1.2});
    zone.tag = "Trailer_Attach";
    zone.SetLayer(kLayerZones);
    // One metre long about z = -1.2, so it covers -0.7 to -1.7 behind the pin.
    zone.Add<BoxCollider>(Vec3{0.8, 1.5, 1}).SetTrigger();
    trailer.trailer_attach = zone;
}

void AddShadow(Trailer& trailer, const TrailerLayout& layout) {
    Object& place = trailer.Owner().AddChild("shadow", kRoadBelowPin + kForward * ((layout.front + layout.back) / 2));
    place.SetLayer(kLayerExterior);
    trailer.shadow = Instantiate("VehicleComponents/Shadow", place);
    // Covers the whole frame, including a lead's bare tail: 2.54 by 12.8 m for a single trailer.
    trailer.shadow->SetLocalScale({2 * kTrailerHalfWidth, 1, layout.front - layout.back});
}

Trailer& BuildTrailer(Object& root, int cargo, Role role) {
    const TrailerLayout layout = LayoutOf(role);
    const std::shared_ptr<Model> model = ModelOf(cargo, role);
    const Chassis chassis = AddTrailerChassis(
        root, {.axles_z = layout.axles_z, .mass = role == Role::kSingle ? kSingleMass : kMassInDoubleSet});
    root.Add<SoundController>();

    Trailer& trailer = root.Add<Trailer>();
    // Has to come before AddLamps, which adds its objects to ref_body.
    trailer.ref_body = AddLooks(root, *model);
    for (const WheelPivot& wheel : chassis.wheels)
        (wheel.axle == 0 ? trailer.ref_wheel_pivots_f : trailer.ref_wheel_pivots_r).emplace_back(wheel.pivot);
    AddLamps(trailer, layout, model->lamp);
    // Bounds are measured from the road, as AddColliders expects. The cap keeps anything above 4 m
    // out of the load box.
    AddColliders(trailer, layout, std::min(model->body->LocalBounds().max.y, kTrailerRoof));
    AddCorners(trailer, layout);
    AddShadow(trailer, layout);
    // The follower gets no zone because it is already coupled to the lead, so a tractor can pick
    // up the set only by its first trailer.
    if (role != Role::kFollower) AddCouplingZone(trailer);
    return trailer;
}

void BuildDoubleSet(Object& root) {
    Trailer& lead = BuildTrailer(root.AddChild("lead"), kCargoImportedBeer, Role::kLead);
    // Placed with its king pin already on the lead's hitch, so that coupling finds the two in
    // line.
    Trailer& follower = BuildTrailer(root.AddChild("follower", kLeadHitch), kCargoImportedBeer, Role::kFollower);
    CoupleTrailer(lead.Owner(), kLeadHitch, follower.Owner());
    auto& set = root.Add<Trailers>();
    set.trailers = {lead, follower};
    set.firstTrailer = lead.Owner();
}

// Looks only, with no chassis or colliders, so the wheels that a chassis would bring are added by
// hand.
void AddStillTrailer(Object& place, int cargo, Role role) {
    Object& body = AddLooks(place, *ModelOf(cargo, role));
    for (const double z : LayoutOf(role).axles_z)
        for (const double side : {-1, 1})
            Instantiate(
                "Wheels/wheel_trailer",
                body.AddChild("hub", {side * TrailerMeasures{}.half_track, kWheelRadius, z}, Yaw(90 + side * 90)));
}

std::shared_ptr<Texture> PictureOf(int cargo) {
    Object& subject = NewObject("trailer picture");
    subject.SetActive(false);
    // When nothing is drawn, the subject stays empty and no model is built for it.
    if (IsDrawing()) {
        const bool is_double = cargo == kCargoImportedBeer;
        AddStillTrailer(subject, cargo, is_double ? Role::kLead : Role::kSingle);
        if (is_double) AddStillTrailer(subject.AddChild("follower", kLeadHitch), cargo, Role::kFollower);
    }
    Destroy(subject);
    return Photograph(subject, {.size = {384, 192}, .yaw = 122, .pitch = 9});
}

}  // namespace

void RegisterTrailers() {
    Art& art = The<Art>();
    for (int cargo = 0; cargo < kCargoCount; ++cargo) {
        // The cargo is captured by value because the builder may run after the loop has ended.
        art.RegisterObject(TrailerArt(cargo), [cargo](Object& root) {
            if (cargo == kCargoImportedBeer) return BuildDoubleSet(root);
            BuildTrailer(root, cargo, Role::kSingle);
        });
        art.Register<Texture>(fmt::format("Trailers_Pics/trailer{}", cargo), [cargo] { return PictureOf(cargo); });
    }
}

}  // namespace fw
