// Flares, the headlight beam, side markers and the roof beacon.
#include "content/shapes/finishes.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/components/components.h"
#include "engine/render/halo.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "game/vehicle/parts/small_parts.h"
#include "game/vehicle/parts/vehicle_light.h"

namespace fw::components {
namespace {

constexpr Color kAmber = Color::Hex(0xff9a1a);
constexpr Color kRed = Color::Hex(0xff1e14);
constexpr Color kHalogen = Color::Hex(0xfff0d6);
constexpr Color kXenon = Color::Hex(0xe4eeff);

// A wide glow with a small bright core, which is what shows by day.
struct Flare {
    std::string_view name;
    Color color;
    double size;
    double core_size;
};

constexpr Flare kFlares[] = {
    {"halo_blink", kAmber, 0.95, 0.4},
    {"halo_lowbeam", kHalogen.WithAlpha(0.8), 1.1, 0.45},
    {"halo_highbeam", kXenon.WithAlpha(0.55), 1.4, 0.45},
    {"halo_far", kHalogen, 2.2, 0.6},
    {"halo_stop", kRed, 1.05, 0.45},
    {"halo_stop2", kRed.WithAlpha(0.6), 0.8, 0.3},
    {"halo_reverse", kXenon.WithAlpha(0.7), 0.7, 0.3},
};

constexpr double kCoreWhiteness = 0.3;
// Moves the glow 3 cm out, clear of the lens that it belongs to.
constexpr Vec3 kBeforeLens{0, 0, 0.03};

void AddGlow(Object& lamp, const Color& color, double size) { lamp.Add<Halo>(color, size).directional = true; }

void BuildFlare(Object& root, const Flare& flare) {
    root.SetLocalPosition(kBeforeLens);
    AddGlow(root, flare.color, flare.size);
    // The core drops the flare's own alpha, so it stays strong where the wide glow is faint.
    // "halo_highbeam" has a glow of 1.4 at alpha 0.55 around an opaque core of 0.45, mixed 30%
    // towards white.
    AddGlow(root, Lerp(flare.color.WithAlpha(1), kWhite, kCoreWhiteness), flare.core_size);
}

// White to the front, amber to the sides and red to the rear.
void BuildPositionLight(Object& root) {
    constexpr double kFacing = 0.7;
    constexpr Vec2 kSizes{0.5, 0.2};
    // The cosine of the angle between the lamp and the whole vehicle, read once, while building.
    // The lamp must already hang at its final rotation under the vehicle. Turned by 30 degrees it
    // gives 0.87 and is white, by 90 degrees 0 and amber, by 180 degrees -1 and red.
    const double ahead = glm::dot(root.Forward(), root.Root().Forward());
    const Color color = ahead > kFacing ? kXenon : ahead < -kFacing ? kRed : kAmber;
    // The name stays empty, because BuildFlare does not read it.
    BuildFlare(root, {{}, color.WithAlpha(0.6), kSizes.x, kSizes.y});
}

// Differs from the plain material only in its black emission, so swapping the two is what lights
// or darkens a lens.
std::shared_ptr<Material> UnlitLens() {
    return SharedMaterial("unlit_lens", [] { return Material{.emission = kBlack}; });
}

void BuildSideMarker(Object& root) {
    constexpr Vec3 kLens{0.1, 0.04, 0.02};
    constexpr double kGlowSize = 0.3;
    AddPart(root, "led_side", [&](MeshBuilder& mesh) { mesh.Surface(kAmber, finish::kLamp).Box({}, kLens); });
    Object& flare = root.AddChild("flare", kBeforeLens);
    flare.Add<Halo>(kAmber.WithAlpha(0.7), kGlowSize);

    auto& light = root.Add<VehicleLight>();
    light.matOn = PlainMaterial();
    light.matOff = UnlitLens();
    light.has_flares = true;
    light.flares = {flare};
    // Comes last, when the materials and the flare to be switched are in place. The lens was made
    // with the lit material, so this call is needed for the marker to start dark.
    light.TurnLight(false);
}

void BuildBeacon(Object& root) {
    constexpr double kRadius = 0.075;
    constexpr double kBaseHeight = 0.05;
    constexpr double kHeight = 0.2;
    constexpr double kFlashSize = 2.2;
    AddPart(root, "beacon", [&](MeshBuilder& mesh) {
        mesh.Surface(Color::Hex(0x18191b), finish::kPlastic).Cylinder({}, kUp * kBaseHeight, kRadius * 1.15);
        mesh.Surface(kAmber.Shaded(0.9), finish::kLamp)
            .Lathe({{kRadius, kBaseHeight}, {kRadius * 0.92, kHeight * 0.8}, {kRadius * 0.6, kHeight}, {0, kHeight}});
    });
    // Halfway up the dome, at 0.125 m. The flash sits one radius ahead of this axis, so turning
    // the reflector carries it around the dome.
    Object& reflector = root.AddChild("reflektor", kUp * ((kBaseHeight + kHeight) / 2));
    reflector.Add<Halo>(kAmber.WithAlpha(0.4), kFlashSize / 3);
    AddGlow(reflector.AddChild("flash", kForward * kRadius), kAmber, kFlashSize);
    root.Add<BeaconLight>();
}

}  // namespace

void RegisterLamps() {
    // Capturing by reference is sound here, because kFlares lives as long as the program.
    for (const Flare& flare : kFlares) Register(flare.name, [&flare](Object& root) { BuildFlare(root, flare); });
    Register("halo_pozitii", BuildPositionLight);
    Register("projector_light", [](Object& root) { root.Add<Projector>(); });
    Register("led_side", BuildSideMarker);
    Register("beacon_light", BuildBeacon);
}

}  // namespace fw::components
