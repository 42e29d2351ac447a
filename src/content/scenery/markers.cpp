/*
 * Builds the glowing rings, spinning badges and tall beacons that mark places to drive to.
 * AddPoint and the registered warehouse both go through MakePoint, which takes its look from
 * LookOf and adds a zone and a Point, while the pick-up and unloading markers are put together by
 * hand. Meshes and materials are shared through Art under string keys, so a key must tell apart
 * everything that shapes what it names. Glows get their colour from the renderer's tint, but a
 * badge has it painted into its texture.
 */
#include "content/scenery/markers.h"

#include "content/scenery/model.h"
#include "content/scenery/signs.h"
#include "content/shapes/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/world/point.h"
#include "game/world/props/turning.h"

namespace fw {
namespace {

constexpr double kMarkerSight = 300;  // metres
constexpr double kBadgeRadius = 1.15;
constexpr double kBadgeHeight = 3.3;
constexpr double kBadgeOverTrailer = 6.4;
constexpr double kSpinRate = 70;  // degrees a second
constexpr double kZoneHeight = 5;
constexpr Vec2 kBaySize{6, 30};
constexpr Color kJobGreen = Color::Hex(0x38d878);
constexpr Color kJobRed = Color::Hex(0xf0453a);
constexpr Color kJobAmber = Color::Hex(0xffb020);

void Show(Object& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const Color& tint = kWhite) {
    MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.tint = tint;
    renderer.casts_shadows = false;
    renderer.detail_range = {.measured_from = object, .to = kMarkerSight};
}

// A bright line on the ground, with light that fades inwards and upwards from it.
void AddGlowingBorder(MeshBuilder& mesh, const Outline& border, double height) {
    constexpr double kLift = 0.06, kLine = 0.2, kSpill = 0.9;
    // Joins two closed rings point by point, so both need the same number of points.
    const auto band = [&](const Ring& from, double from_alpha, const Ring& to, double to_alpha) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            const std::size_t next = (i + 1) % from.size(), first = mesh.VertexCount();
            // In the order in which the quad below names its corners. The pointer moves on by one
            // for each vertex, so this relies on a quad adding exactly four.
            const double alphas[] = {from_alpha, to_alpha, to_alpha, from_alpha};
            const double* alpha = alphas;
            mesh.Quad(from[i], to[i], to[next], from[next]).Edit(first, [&](Vertex& v) {
                v.color.a = UnitToByte(*alpha++);
            });
        }
    };
    // Raised 6 cm to keep the light from flickering against the ground.
    const Ring outer = RingAtY(border, kLift), inner = RingAtY(Inset(border, kLine), kLift);
    // The line itself is opaque. From its inner edge light fades across the ground, and from its
    // outer edge it fades up to the given height.
    band(outer, 1, inner, 1);
    band(inner, 0.4, RingAtY(Inset(border, kSpill), kLift), 0);
    band(outer, 0.55, RingAtY(border, height), 0);
}

void AddGlow(Object& marker, const std::string& key, const std::function<void(MeshBuilder&)>& build,
             const Color& color) {
    const auto material = The<Art>().Shared("Markers/glow", [] {
        return MakeMaterial({.shader = Shader::kUnlit, .blend = Blend::kAlpha, .two_sided = true, .depth_bias = 3});
    });
    // The build function is needed only when the key has no mesh yet. Later markers reuse the
    // first mesh, whatever function they pass.
    const auto mesh = The<Art>().Shared("Markers/" + key, [&] {
        MeshBuilder builder;
        build(builder);
        return std::make_shared<Mesh>(builder.Take());
    });
    Show(marker, mesh, material, color);
}

void AddRingGlow(Object& marker, double radius, const Color& color) {
    AddGlow(
        marker, fmt::format("ring {}", radius),
        [=](MeshBuilder& mesh) { AddGlowingBorder(mesh, CircleOutline(radius, 28), 2); }, color);
}

std::shared_ptr<Mesh> BadgeMesh() {
    constexpr int kSides = 24;
    constexpr double kHalfThickness = 0.08;
    MeshBuilder mesh;
    // The second face is the first one turned by half a circle and not mirrored, so the icon reads
    // the right way round from both sides.
    mesh.Around(kUp, 2, [&] { mesh.Disc(kForward * kHalfThickness, kForward, kBadgeRadius, kSides); });
    // The rim takes its colour from one spot in the texture's corner, which lies outside the
    // painted circle and stays white.
    mesh.Uv(UvRect::Spot({0, 0}))
        .Cylinder(-kForward * kHalfThickness, kForward * kHalfThickness, kBadgeRadius, kSides, kNoCaps);
    return std::make_shared<Mesh>(mesh.Take());
}

std::shared_ptr<Material> BadgeMaterial(const char* icon, const Color& color) {
    constexpr int kPixels = 192;
    Canvas canvas(kPixels, kPixels, kWhite);
    canvas.Scale(Vec2(kPixels)).Circle({0.5, 0.5}, 0.45).Fill(Ink::Linear({}, {0, 1}, color, color.Shaded(0.68)));
    canvas.Icon(icon, {0.5, 0.5}, 0.6).Fill(kWhite);
    return MakeMaterial(
        {.shader = Shader::kUnlit, .texture = std::make_shared<Texture>(canvas.ToImage(), TextureWrap::kClamp)});
}

// A spinning disc with an icon.
Object& AddBadge(Object& marker, const char* icon, const Color& color, double height) {
    Object& badge = marker.AddChild("rotable", kUp * height);
    // The material is keyed by icon alone, so the first colour used with an icon holds for all
    // later badges. Markers that share an icon must share a colour too, as the two ferry points
    // do.
    Show(badge, The<Art>().Shared("Markers/badge", BadgeMesh),
         The<Art>().Shared(fmt::format("Markers/{}", icon), [&] { return BadgeMaterial(icon, color); }));
    badge.Add<Rotate>(kUp, kSpinRate);
    return badge;
}

// A shaft of light with a giant badge on top, which shows the way over the roofs.
Object& AddBeacon(Object& marker, const char* icon, const Color& color) {
    constexpr double kFoot = 8, kTop = 32, kTopRadius = 1.3, kBadgeScale = 5;
    constexpr double kSeenFrom = 45, kSeenTo = 700;
    const auto add_shaft = [](MeshBuilder& mesh) {
        // The cone stands on its tip, widening from nothing at 8 m to 1.3 at 32, and it is faint
        // at the tip and stronger at the top.
        mesh.Cone(kUp * kFoot, kUp * kTop, 0, kTopRadius, 6, kNoCaps).Edit(0, [](Vertex& v) {
            v.color.a = UnitToByte(v.position.y > kFoot ? 0.5 : 0.1);
        });
    };
    Object& beacon = marker.AddChild("beacon");
    AddGlow(beacon, "shaft", add_shaft, color);
    // The scaled badge has a radius of 5.75, so its centre at 37.75 rests its lower edge on the
    // top of the shaft.
    AddBadge(beacon, icon, color, kTop + kBadgeScale * kBadgeRadius).SetLocalScale(Vec3{kBadgeScale});
    // Replaces the 300 m range that Show gave each part, and so has to come after them. Closer
    // than 45 m the beacon gives way to the small badge.
    for (MeshRenderer* part : beacon.AllInTree<MeshRenderer>()) part->detail_range = {beacon, kSeenFrom, kSeenTo};
    return beacon;
}

// A driver who has a job is to be led to that job alone.
class HiddenDuringJob : public Component {
public:
    explicit HiddenDuringJob(Object& beacon) : beacon_(beacon) {}

private:
    void OnLateFrame() override {
        // Without a running game the beacon keeps the state it has.
        if (const MainGameplay* main = MainGameplay::Find()) beacon_->SetActive(!main->current_job);
    }

    Handle<Object> beacon_;
};

Object& AddMarker(Object& parent) {
    Object& marker = parent.AddChild("marker");
    // Set here so that the marker does not depend on the layer of the zone it hangs under.
    marker.SetLayer(kLayerDefault);
    return marker;
}

Point& MakePoint(Object& zone, PointKind kind) {
    const PointLook look = LookOf(kind);
    // A square box around the ring: a radius of 3.5 gives 7 by 7 m, 5 m high.
    MakeZone(zone, look.tag, {2 * look.radius, kZoneHeight, 2 * look.radius});
    Object& marker = AddMarker(zone);
    AddRingGlow(marker, look.radius, look.color);
    AddBadge(marker, look.icon, look.color, kBadgeHeight);
    // The component sits on the marker and not on the beacon, so it does not switch off the object
    // it belongs to.
    if (kind == PointKind::kWarehouse) marker.Add<HiddenDuringJob>(AddBeacon(marker, look.icon, look.color));
    Point& point = zone.Add<Point>();
    // The ring, badge and beacon all hang under the marker, so hiding it takes them together and
    // leaves the zone.
    point.to_hide = marker;
    return point;
}

// Purely visual, with no zone or Point of its own. The badge hangs at 6.4 m, to be seen above a
// trailer.
void BuildPickUpMarker(Object& root) {
    Object& marker = AddMarker(root);
    AddRingGlow(marker, 3.5, kJobAmber);
    AddBadge(marker, "download", kJobAmber, kBadgeOverTrailer);
    AddBeacon(marker, "download", kJobAmber);
}

void BuildUnloadBay(Object& root) {
    // The plan's second number becomes the depth, so the zone is 6 wide, 5 high and 30 deep,
    // matching the border drawn below.
    MakeZone(root, "point_unload", AtHeight(kBaySize, kZoneHeight));
    Object& marker = AddMarker(root);
    AddGlow(
        marker, "bay", [](MeshBuilder& mesh) { AddGlowingBorder(mesh, RectangleOutline(kBaySize), 1.2); }, kJobGreen);
    AddBadge(marker, "flag", kJobRed, kBadgeOverTrailer);
    AddBeacon(marker, "flag", kJobRed);
}

}  // namespace

PointLook LookOf(PointKind kind) {
    // Indexed by the value of the kind, so the rows must keep the order of PointKind. Rows without
    // a number at the end use the default radius of PointLook.
    const PointLook looks[] = {
        {"point_gas", IconOf(Notice::kFuel), Color::Hex(0xff7a28)},
        {"point_service", IconOf(Notice::kService), Color::Hex(0x3c94ff)},
        {"point_sleep", IconOf(Notice::kMotel), Color::Hex(0xa874ff)},
        {"point_eat", IconOf(Notice::kDiner), Color::Hex(0xff5470)},
        {"point_wash", IconOf(Notice::kWash), Color::Hex(0x24c4ec), 2.2},
        {"point_weight", IconOf(Notice::kWeighbridge), kJobAmber},
        {"point_police", IconOf(Notice::kPolice), Color::Hex(0x3c6cff)},
        {"point_pay", IconOf(Notice::kToll), kJobAmber, 2.2},
        {"point_ferry", IconOf(Notice::kFerry), Color::Hex(0x24b4d8)},
        {"point_ferry2", IconOf(Notice::kFerry), Color::Hex(0x24b4d8)},
        {"point_warehouse", "local_shipping", kJobGreen, 3.5},
    };
    return looks[static_cast<int>(kind)];
}

Point& AddPoint(Object& parent, PointKind kind) { return MakePoint(parent.AddChild(LookOf(kind).tag), kind); }

void RegisterJobMarkers() {
    Art& art = The<Art>();
    art.RegisterObject("Points/point_warehouse", [](Object& root) { MakePoint(root, PointKind::kWarehouse); });
    art.RegisterObject("Points/point_load", BuildPickUpMarker);
    art.RegisterObject("Points/point_unload", BuildUnloadBay);
}

}  // namespace fw
