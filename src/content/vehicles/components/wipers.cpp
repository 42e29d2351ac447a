// The wipers and the rain that they clear. The glass is the xy plane, with the origin in the middle of its lower edge.
#include "game/vehicle/parts/wipers.h"

#include "content/shapes/canvas.h"
#include "content/shapes/finishes.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/components/components.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/animator.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/parts/water_drops_animator.h"

namespace fw::components {
namespace {

constexpr Vec2 kGlass{2.05, 0.8};
constexpr double kBladeFrom = 0.17;  // metres from the pivot
constexpr double kBladeTo = 0.8;
// Pivots are measured from the middle of the glass's lower edge. Both arms lie towards +x, so at
// rest the left one spans from x = -0.88 to -0.08 and the right one from 0 to 0.8.
constexpr struct {
    const char* mask;
    Vec3 pivot;
} kArms[] = {{"wiper_masking_l", {-0.88, 0.01, 0}}, {"wiper_masking_r", {0, 0.01, 0}}};

void BuildArm(MeshBuilder& mesh) {
    constexpr Vec3 kHub{0, 0, 0.03};
    // The arm meets the blade at its middle, 0.485 m from the pivot.
    constexpr Vec3 kClip{(kBladeFrom + kBladeTo) / 2, 0.012, 0.028};
    mesh.Surface(Color::Hex(0x121315), finish::kPlastic);
    mesh.Cylinder({}, kHub * 1.3, 0.02, 8).Beam(kHub, kClip, {0.014, 0.008});
    mesh.Finished(finish::kRubber).Beam({kBladeFrom, 0, 0.012}, {kBladeTo, 0, 0.012}, {0.009, 0.018});
}

// A bead of water is a lens: it shows the dark ground at its top and the bright sky at its bottom.
void DrawDrop(Canvas& canvas, const Vec2& center, double radius) {
    const Vec2 half_height{0, radius};
    const Color ground = Color::Hex(0x1c232b).WithAlpha(0.7);
    const Color clear = Color::Hex(0x9fb0c0).WithAlpha(0.25);
    const Color sky = kWhite.WithAlpha(0.9);
    canvas.Ellipse(center, {radius * 0.85, radius})
        .Fill(Ink::Linear(center - half_height, center + half_height, {{0, ground}, {0.55, clear}, {1, sky}}));
}

std::shared_ptr<Texture> DropTexture() {
    constexpr int kPixels = 32;
    return The<Art>().Shared(VehicleComponentPath("drop"), [] {
        Canvas canvas(kPixels, kPixels);
        // The radius of 15 leaves a clear pixel all around, so clamping at the texture's edge does
        // not smear the drop.
        DrawDrop(canvas, Vec2(kPixels / 2.0), kPixels / 2.0 - 1);
        return std::make_shared<Texture>(canvas.ToImage(), TextureWrap::kClamp);
    });
}

struct Rainfall {
    const char* name;
    double rate;
    ParticleStyle::Range size, life;
    double slide;  // m/s², down the glass
};
constexpr Rainfall kRainfalls[] = {
    {"Rain_Drips", 10, {0.018, 0.026}, {1, 1.6}, 0.14},
    {"Spashes_A", 70, {0.013, 0.024}, {3, 6}, 0},
    {"Spashes_B", 130, {0.006, 0.012}, {3, 5}, 0},
};

// The cap is the rate times the longest life, which is as many drops as can be alive at once: 16
// drips, and 420 and 650 splashes. The rate is thus never held back, and the cap follows when the
// table changes.
ParticleSystem& AddRainfall(Object& root, const Rainfall& rain) {
    return root.AddChild(rain.name).Add<ParticleSystem>(ParticleStyle{
        .rate = rain.rate,
        .most = static_cast<int>(rain.rate * rain.life.max),
        .plays_at_start = false,
        .box = {kGlass, 0},
        .speed = {0, 0},
        .life = rain.life,
        .size = rain.size,
        .acceleration = {0, -rain.slide, 0},
        .local = true,
        .end_color = kWhite.WithAlpha(0.6),
        .texture = DropTexture(),
        .flat = true,
    });
}

void BuildWipers(Object& root) {
    // The drops are born around the middle of the glass.
    const Vec3 middle{0, kGlass.y / 2, 0};
    // The rain and the arms hang under this object, so their positions count from the middle of
    // the glass and not from its lower edge.
    Object& glass = root.AddChild("glass", middle);
    std::vector<Handle<ParticleSystem>> drops;
    for (const Rainfall& rain : kRainfalls) drops.emplace_back(AddRainfall(glass, rain));

    auto& motor = root.Add<Wipers>();
    for (const auto& place : kArms) {
        // Converts the pivot to the glass's own origin: the left one, at y = 0.01, comes to y =
        // -0.39.
        Object& arm = glass.AddChild("arm", place.pivot - middle);
        AddPart(arm, "wiper_arm", BuildArm);
        // The mask covers the same stretch as the rubber blade, and each arm gets all three
        // rainfalls to clear.
        arm.AddChild(place.mask).Add<WiperMask>(kBladeFrom, kBladeTo, drops);
        motor.wipers.emplace_back(arm);
    }
    auto& animator = root.Add<Animator>();
    // The states have no tracks. While one is active it writes the speed to the motor, which sits
    // on the same object as the animator.
    animator.AddState({.name = "idle", .drive = [&motor](double) { motor.wipering = WiperSpeed::kOff; }});
    animator.AddState({.name = "wipe", .drive = [&motor](double) { motor.wipering = WiperSpeed::kSlow; }});
}

// Counts the glass to the right of a pivot, within the blade's tip, as swept. The stretch inside
// kBladeFrom is included too. The point (0.3, 0.4) is 1.24 m from the left pivot but 0.49 m from
// the right one, so it is swept; (-1, 0.4) lies left of both and is not.
bool IsSwept(const Vec2& on_glass) {
    return std::ranges::any_of(kArms, [&](const auto& arm) {
        const Vec2 offset = on_glass - Vec2(arm.pivot);
        return offset.x > 0 && glm::length(offset) < kBladeTo;
    });
}

// The same drops at every stage, but fewer of them where the wipers reach.
std::shared_ptr<Texture> PaintedDrops(int stage) {
    constexpr double kPixelsPerMetre = 500;
    constexpr int kDropCount = 700;
    // The share of swept drops that remains at each stage. If kStageCount grows, the added entries
    // are zero and those stages come out wiped bare.
    constexpr double kLeftByWipers[WaterDropsAnimator::kStageCount] = {1, 0.35, 0};
    const Vec2i pixels = kGlass * kPixelsPerMetre;
    Canvas canvas(pixels.x, pixels.y);
    Random random;
    for (int i = 0; i < kDropCount; ++i) {
        const Vec2 at{random.Real(0, kGlass.x), random.Real(0, kGlass.y)};
        const double radius = random.Real(1.5, 4);
        // Drawn for each drop at every stage, before the test, so that the places and sizes of
        // later drops do not depend on the stage.
        const bool stays = random.Chance(kLeftByWipers[stage]);
        // The canvas starts at the top left with y down, the glass at the middle of its lower edge
        // with y up. A drop at (1.325, 0.4) on the canvas is at (0.3, 0.4) on the glass.
        if (stays || !IsSwept({at.x - kGlass.x / 2, kGlass.y - at.y})) DrawDrop(canvas, at * kPixelsPerMetre, radius);
    }
    return std::make_shared<Texture>(canvas.ToImage(), TextureWrap::kClamp);
}

}  // namespace

void RegisterWipers() {
    Register("Wipers", BuildWipers);
    for (int stage = 0; stage < WaterDropsAnimator::kStageCount; ++stage) {
        The<Art>().Register<Texture>(VehicleComponentPath(fmt::format("water_drops{}", stage)),
                                     [stage] { return PaintedDrops(stage); });
    }
}

}  // namespace fw::components
