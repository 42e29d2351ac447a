// Smoke, dust, sparks, skid marks and the soft shadow under a truck.
#include "content/shapes/canvas.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/components/components.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "game/vehicle/effects/skidmarks.h"
#include "game/vehicle/fittings.h"

namespace fw::components {
namespace {

constexpr Vec3 kPointingUp{-90, 0, 0};

// The cap leaves room for the full rate: 30 a second living at most 1.3 s makes 39 puffs, under
// the 40 allowed. Raise the rate or the life and the cap has to follow; the steam and the dust
// below are balanced the same way.
ParticleStyle ExhaustSoot() {
    return {.rate = 30,
            .most = 40,
            .plays_at_start = false,
            .spread = 10,
            .speed = {2, 3},
            .life = {0.8, 1.3},
            .size = {0.3, 0.45},
            .growth = 5,
            .acceleration = {0, 0.8, 0},
            .drag = 1.5,
            .color = Color::Hex(0x2c2c2e).WithAlpha(0.5),
            .end_color = Color::Hex(0x77777a).WithAlpha(0)};
}

ParticleStyle EngineSteam() {
    return {.rate = 12,
            .most = 30,
            .plays_at_start = false,
            .box = {0.9, 0.3, 0.1},
            .spread = 25,
            .speed = {0.7, 1.3},
            .life = {1.5, 2.3},
            .size = {0.4, 0.6},
            .growth = 3.5,
            .acceleration = {0, 0.5, 0},
            .color = Color::Hex(0x55575c).WithAlpha(0.5),
            .end_color = Color::Hex(0x9a9ca0).WithAlpha(0)};
}

ParticleStyle WheelDust() {
    return {.rate = 10,
            .most = 16,
            .plays_at_start = false,
            .spread = 50,
            .speed = {0.5, 1.2},
            .life = {0.9, 1.5},
            .size = {0.6, 0.9},
            .growth = 3,
            .drag = 1,
            .color = Color::Hex(0xb59d78).WithAlpha(0.45),
            .end_color = Color::Hex(0xc7b697).WithAlpha(0)};
}

// With a rate of zero the burst is the only source, so this is one shower and not a stream. The
// sparks fall with the full weight of gravity, where the smokes above drift.
ParticleStyle CrashSparks() {
    return {.rate = 0,
            .burst = 22,
            .spread = 85,
            .speed = {2, 7},
            .life = {0.3, 0.8},
            .size = {0.04, 0.08},
            .acceleration = {0, -9.81, 0},
            .color = Color::Hex(0xffe6a0),
            .end_color = Color::Hex(0xff5a14).WithAlpha(0.2),
            .blend = Blend::kAdditive,
            .stretch = 0.05};
}

// The wheels say where each puff is born and how long it lives.
ParticleStyle TyreSmoke() {
    // Nothing is emitted at a rate of its own. Start and end share one colour and differ in alpha,
    // so a puff thins out without changing its tint.
    return {.rate = 0,
            .most = 60,
            .growth = 2.5,
            .acceleration = {0, 0.4, 0},
            .color = Color::Hex(0xdcdde0).WithAlpha(0.18),
            .end_color = Color::Hex(0xdcdde0).WithAlpha(0)};
}

// Turns the object so that its particles leave upwards. The exhaust is registered without this,
// and keeps the direction in which its pipe is mounted.
void RegisterRising(std::string_view name, ParticleStyle (*style)()) {
    Register(name, [style](Object& root) {
        root.SetLocalEulerAngles(kPointingUp);
        root.Add<ParticleSystem>(style());
    });
}

Material Decal(Image image, int depth_bias) {
    return {.shader = Shader::kUnlit,
            .texture = std::make_shared<Texture>(std::move(image), TextureWrap::kClamp),
            .blend = Blend::kAlpha,
            .two_sided = true,
            .depth_bias = depth_bias};
}

// Across a tyre: ribs with grooves between them.
Image TreadPrint() {
    constexpr int kRibs = 4;
    constexpr int kPixelsPerRib = 8;
    Canvas canvas(kRibs * kPixelsPerRib, 1);
    // Each rib is 6 pixels wide and starts one pixel into its share of 8, which leaves grooves of
    // 2 pixels between ribs and one clear pixel at either edge: 1 to 6, 9 to 14 and so on.
    for (int rib = 0; rib < kRibs; ++rib)
        canvas.Rect({rib * kPixelsPerRib + 1, 0}, {kPixelsPerRib - 2, 1}).Fill(kBlack.WithAlpha(0.8));
    return canvas.ToImage();
}

void BuildSkidmarks(Object& root) {
    // The mesh starts empty and belongs to this object alone, so it does not go through AddPart,
    // whose meshes are shared by name. The material can be shared.
    root.Add<MeshRenderer>(std::make_shared<Mesh>(), SharedMaterial("skid", [] { return Decal(TreadPrint(), 2); }));
    root.Add<ParticleSystem>(TyreSmoke());
    root.Add<Skidmarks>();
}

Image SoftRectangle() {
    constexpr Vec2i kPixels{32, 64};
    constexpr Vec2 kFadeWidth{0.3, 0.14};  // shares of each side
    constexpr double kDarkness = 0.55;
    Image image(kPixels.x, kPixels.y);
    for (int y = 0; y < kPixels.y; ++y) {
        for (int x = 0; x < kPixels.x; ++x) {
            // Dividing by the size less one puts the first and last pixels exactly at 0 and 1. The
            // result is the distance to the nearer edge, 0 at the border and 0.5 in the middle.
            const Vec2 from_edge = 0.5 - glm::abs(Vec2{x, y} / Vec2(kPixels - 1) - 0.5);
            // The product is zero along the whole border, so the plate shows no outline. Across
            // the width the cover is full from pixel 10 on, as 0.3 * 31 = 9.3.
            const double cover = SmoothStep(0, kFadeWidth.x, from_edge.x) * SmoothStep(0, kFadeWidth.y, from_edge.y);
            image.At(x, y) = Pack(kBlack.WithAlpha(kDarkness * cover));
        }
    }
    return image;
}

// A metre square, with its blur around it. It stands for the skylight that a vehicle keeps from the road.
void BuildShadow(Object& root) {
    // The plate reaches 0.175 m past the square on either side. The fade is half done 0.15 * 1.35
    // = 0.2 m in from the plate's edge, so the shadow seems to end near the square's own border.
    constexpr Vec2 kWithBlur{1.35, 1.14};
    constexpr Vec3 kAboveRoad{0, 0.05, 0};
    const auto plate = [&](MeshBuilder& mesh) { mesh.Plate(kAboveRoad, kWithBlur, Face::kTop); };
    AddPart(root, "Shadow", plate, SharedMaterial("Shadow", [] { return Decal(SoftRectangle(), 3); }));
}

// The open road as glass and paint mirror it: a blue sky that pales to the horizon, over grey-green land.
Color OpenAir(const Vec3& direction) {
    constexpr Color kZenith = Color::Hex(0x3f78c8);
    constexpr Color kHorizon = Color::Hex(0xc4d8ea);
    constexpr Color kLand = Color::Hex(0x5c6456);
    const double rise = direction.y;
    // Both branches give kHorizon at a rise of 0, so no seam shows there. The land is reached
    // within a few degrees, at -0.08, while the sky takes until 0.6, about 37 degrees up.
    if (rise < 0) return Lerp(kHorizon, kLand, SmoothStep(0, 0.08, -rise));
    return Lerp(kHorizon, kZenith, SmoothStep(0, 0.6, rise));
}

}  // namespace

void RegisterEffects() {
    The<Art>().Register<CubeMap>(VehicleComponentPath("hdr_cubemap"),
                                 [] { return std::make_shared<CubeMap>(32, OpenAir); });
    Register("smoke_exhaust", [](Object& root) { root.Add<ParticleSystem>(ExhaustSoot()); });
    RegisterRising("smoke_engine", EngineSteam);
    RegisterRising("Wheel_Smoke", WheelDust);
    RegisterRising("crash_particles", CrashSparks);
    Register("Skidmarks", BuildSkidmarks);
    // Both names use the same builder, which asks for its mesh and material as "Shadow", so they
    // share one of each.
    for (const char* name : {"Shadow", "shadow_traffic"}) Register(name, BuildShadow);
}

}  // namespace fw::components
