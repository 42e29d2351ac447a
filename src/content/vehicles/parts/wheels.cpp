// Wheels are turned on a lathe. One picture for each set holds what would cost too many triangles: the holes of the
// rim, the lettering of the tyre and the grooves of its tread.
#include "content/shapes/canvas.h"
#include "content/vehicles/chassis.h"
#include "content/vehicles/parts/coats.h"
#include "content/vehicles/parts/vehicle_parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

// One look for a wheel. Colours and holes only go into the picture that PaintWheel makes, while
// the finish and the nut length shape the mesh in AddRim.
struct WheelSet {
    Color disc, lip, hub;
    Finish finish;
    int holes;
    Vec2 hole_radii;  // round the wheel, and along its radius
    double nut_length = 0.03;
};

constexpr Color kSilver = Color::Hex(0xc3c7cc), kBright = Color::Hex(0xf0f2f4), kCoal = Color::Hex(0x26272a);
constexpr Color kRed = Color::Hex(0xc41e18), kGold = Color::Hex(0xd9a93c);
constexpr Finish kSilverPaint{.metal = 110, .gloss = 150, .tint = 0};
// The index is the number in the registered paths. An entry left out would still compile, but as a
// set of zeros. Set 0 also dresses the trailer wheel.
constexpr WheelSet kSets[kWheelSetCount] = {
    {kSilver, kSilver, Color::Hex(0x45484d), kSilverPaint, 10, {0.024, 0.022}},
    {kBright, kBright, kBright, finish::kChrome, 10, {0.028, 0.028}},
    {kCoal, kBright, kCoal, kSilverPaint, 20, {0.012, 0.02}},
    {kRed, kBright, kBright, finish::kEnamel, 5, {0.05, 0.02}},
    {kBright, kCoal, kRed, finish::kSteel, 6, {0.078, 0.04}},
    {kBright, Color::Hex(0x1e5fc4), Color::Hex(0x1e5fc4), finish::kEnamel, 3, {0.09, 0.008}},
    {kGold, kGold, kCoal, finish::kChrome, 14, {0.026, 0.04}},
    {kCoal, kRed, kBright, finish::kChrome, 8, {0.05, 0.034}, 0.09},
};

enum class WheelKind { kFront, kTwin, kTrailer };

constexpr double kRimRadius = 0.305, kHoleCircle = 0.218, kNutCircle = 0.145, kHubRadius = 0.105;
constexpr int kNuts = 10;
constexpr double kOuterFace = 0.19;  // of the tyre, from the wheel's pivot
constexpr double kTyreWidth = 0.36, kTwinWidth = 0.3, kTwinGap = 0.03;
constexpr int kFacePixels = 256, kTreadPixels = 32;
// 256 / 288, about 0.889: the face takes the picture down to this v, and the strip for the tread
// lies below it.
constexpr double kFaceShare = static_cast<double>(kFacePixels) / (kFacePixels + kTreadPixels);
constexpr Color kTyre = Color::Hex(0x2a2a2c), kGroove = Color::Hex(0x0b0b0c);

void PaintSidewall(Canvas& canvas) {
    constexpr std::string_view kBrand = "LONGHAUL";
    constexpr double kDegreesPerLetter = 8.5;
    // Lengths are in metres from the hub, as PaintWheel has already moved and scaled the canvas.
    for (const double radius : {0.335, 0.465}) canvas.Circle({}, radius).Stroke(kTyre.Shaded(0.6), 0.008);
    for (const double start : {0, 180}) {
        for (std::size_t i = 0; i < kBrand.size(); ++i) {
            // Each letter is turned 8.5 degrees further and then moved out to 0.4 m, so the word
            // follows the tyre. The small scale turns the font size of 66 into 0.066 m.
            canvas.Push().Turn(start + kDegreesPerLetter * i).Move({0, -0.4}).Scale(Vec2{0.001});
            canvas.Text(kBrand.substr(i, 1), {}, {.size = 66, .font = Font::kBlack}).Fill(kTyre.Shaded(1.9)).Pop();
        }
    }
}

void PaintRim(Canvas& canvas, const WheelSet& set) {
    canvas.Circle({}, kRimRadius + 0.004).Fill(set.lip);
    // Covers the lip's colour except for a ring from 0.279 to 0.309 m.
    canvas.Circle({}, kRimRadius - 0.026)
        .Fill(Ink::Radial(
            {}, kRimRadius,
            {{0.3, set.disc.Shaded(0.75)}, {0.55, set.disc}, {0.8, set.disc}, {0.92, set.disc.Shaded(0.45)}}));
    for (int hole = 0; hole < set.holes; ++hole)
        canvas.Push().Turn(360.0 * hole / set.holes).Ellipse({0, kHoleCircle}, set.hole_radii).Fill(kGroove).Pop();
    // Darker and slightly wider than the solid nuts of AddRim, which stand on the same circle. A
    // trailer wheel has no solid ones and shows just these.
    for (int nut = 0; nut < kNuts; ++nut)
        canvas.Push().Turn(360.0 * nut / kNuts).Circle({0, kNutCircle}, 0.019).Fill(set.disc.Shaded(0.4)).Pop();
    canvas.Circle({}, kHubRadius).Fill(set.hub).Circle({}, kHubRadius * 0.5).Stroke(set.hub.Shaded(0.6), 0.008);
}

Image PaintWheel(const WheelSet& set) {
    Canvas canvas(kFacePixels, kFacePixels + kTreadPixels, kTyre);
    // The grooves are in pixels and have to be drawn before the canvas is moved and scaled for the
    // face. The first begins at 0.115 of the width.
    for (const double across : {0.14, 0.38, 0.62, 0.86})
        canvas.Rect({(across - 0.025) * kFacePixels, kFacePixels}, {0.05 * kFacePixels, kTreadPixels}).Fill(kGroove);
    // Puts the origin in the middle of the face, and fits the tyre's full radius to half its 256
    // pixels.
    canvas.Move(Vec2{kFacePixels / 2.0}).Scale(Vec2{kFacePixels / (2 * kWheelRadius)});
    PaintSidewall(canvas);
    PaintRim(canvas, set);
    return canvas.ToImage();
}

void TurnFace(MeshBuilder& mesh, const Outline& profile, int sides) {
    const std::size_t first = mesh.VertexCount();
    // Edits only the vertices added since `first`, so that earlier parts keep their place in the
    // picture.
    mesh.Lathe(profile, sides, Axis::kX).Edit(first, [](Vertex& vertex) {
        // A face towards +x is seen the other way round, and its letters would read backwards.
        const double across = vertex.position.x > 0 ? -vertex.position.z : vertex.position.z;
        // Maps the wheel's square to 0..1 with the top first: a height of kWheelRadius gives -0.5
        // + 0.5 = 0, and the axle 0.5.
        const Vec2 on_face = Vec2{across, vertex.position.y} / (-2 * kWheelRadius) + 0.5;
        vertex.uv = on_face * Vec2{1, kFaceShare};
    });
}

constexpr double kShoulder = 0.035;
constexpr double kShoulderRadius = kWheelRadius - kShoulder;
constexpr Finish kRubber{.gloss = 55, .tint = 0};

void AddSidewall(MeshBuilder& mesh, double outer, int sides) {
    mesh.Surface(kWhite, kRubber);
    TurnFace(mesh, {{kShoulderRadius, outer}, {0.4, outer + 0.016}, {kRimRadius, outer - 0.015}}, sides);
}

// A closed tyre has a wall towards the axle; an open one is only its tread, between two faces in sight.
void AddTyre(MeshBuilder& mesh, double outer, double width, int sides, bool in_sight, bool closed = true) {
    const double inner = outer - width;
    Outline profile{{kShoulderRadius, inner},
                    {kWheelRadius, inner + kShoulder},
                    {kWheelRadius, outer - kShoulder},
                    {kShoulderRadius, outer}};
    // Starting from radius 0 adds a disc across the inner side.
    if (closed) profile.insert(profile.begin(), {0, inner});
    mesh.Surface(kWhite, kRubber);
    const std::size_t first = mesh.VertexCount();
    mesh.Lathe(profile, sides, Axis::kX);
    mesh.Edit(first, [&](Vertex& vertex) {
        // BuildWheel's half turn has put the outer side at -x, hence the minus. v stays in the
        // middle of the tread strip, about 0.944, while u runs across the width, so the grooves
        // become rings round the tyre.
        vertex.uv = Vec2{InverseLerp(inner, outer, -vertex.position.x), (1 + kFaceShare) / 2};
    });
    if (in_sight) AddSidewall(mesh, outer, sides);
}

// A steered wheel bulges out round its brake; a twin is dished in round a long hub.
void AddRim(MeshBuilder& mesh, const WheelSet& set, WheelKind kind, int sides) {
    const bool bulges = kind == WheelKind::kFront;
    // For a steered wheel the well, flange and cap lie at 0.115, 0.195 and 0.24; for the other
    // kinds at 0.07, 0.02 and 0.16.
    const double well = kOuterFace - (bulges ? 0.075 : 0.12);
    const double flange = kOuterFace - (bulges ? -0.005 : 0.17);
    const double cap = kOuterFace - (bulges ? -0.05 : 0.03);
    mesh.Surface(kWhite, set.finish);
    TurnFace(mesh,
             {{kRimRadius, kOuterFace - 0.015},
              {kRimRadius - 0.014, kOuterFace},
              {kRimRadius - 0.036, well},
              {kNutCircle + 0.03, flange},
              {kHubRadius - 0.01, flange}},
             sides);
    // Begins 0.01 outside the inner edge of the disc above, so the two overlap without a gap.
    TurnFace(mesh, {{kHubRadius, flange}, {kHubRadius - 0.02, cap}, {0, cap + 0.012}}, sides / 2);
    if (kind == WheelKind::kTrailer) return;
    // A single spot of the picture, 0.295 m from the hub, lies on the painted lip. Nuts therefore
    // take the lip's colour instead of stretching the face over themselves.
    const Vec2 bright_spot{0.5, kFaceShare * (0.5 + (kRimRadius - 0.01) / (2 * kWheelRadius))};
    mesh.Surface(kWhite, finish::kChrome).Uv(UvRect::Spot(bright_spot)).Around(kRight, kNuts, [&] {
        mesh.Cone({flange, kNutCircle, 0}, {flange + set.nut_length, kNutCircle, 0}, 0.016, 0.009, 4,
                  {.cap_start = false});
    });
}

MeshData BuildWheel(const WheelSet& set, WheelKind kind) {
    // Integer division further down turns 28 sides into 16 for the hidden twin tyre.
    const int sides = kind == WheelKind::kTrailer ? 20 : 28;
    MeshBuilder mesh;
    mesh.Turn(Yaw(180)).Crease(50);
    if (kind == WheelKind::kTrailer) {
        // Every wheel of a trailer goes on the same way round, so that one shows its rim on either side of a single
        // tread.
        AddTyre(mesh, kOuterFace, 2 * kOuterFace, sides, true, /*closed=*/false);
        AddRim(mesh, set, kind, sides);
        // Has to stay in scope while the second face is built, as it holds the half turn. The
        // tread reaches equally far to both sides of the pivot, so the turned face meets its other
        // edge.
        const auto far_side = mesh.At(Vec3{}, 180);
        AddSidewall(mesh, kOuterFace, sides);
        AddRim(mesh, set, kind, sides);
        return mesh.Take();
    }
    AddTyre(mesh, kOuterFace, kind == WheelKind::kTwin ? kTwinWidth : kTyreWidth, sides, true);
    // The second tyre runs from -0.14 to -0.44 along the axle, behind the first, and gets no
    // sidewall.
    if (kind == WheelKind::kTwin) AddTyre(mesh, kOuterFace - kTwinWidth - kTwinGap, kTwinWidth, sides * 3 / 5, false);
    AddRim(mesh, set, kind, sides);
    return mesh.Take();
}

void RegisterWheel(const std::string& path, int set, WheelKind kind) {
    // Copies the path, set and kind, since the function outlives this call.
    The<Art>().RegisterObject(path, [=](Object& root) {
        Art& art = The<Art>();
        // The mesh is shared under the wheel's own path, but the material under the number of the
        // set, so front and rear wheels use one picture.
        root.Add<MeshRenderer>(art.Shared(path, [&] { return std::make_shared<Mesh>(BuildWheel(kSets[set], kind)); }),
                               art.Shared(fmt::format("Wheels/set{}", set), [&] {
                                   return MakeMaterial({.texture = std::make_shared<Texture>(PaintWheel(kSets[set]),
                                                                                             TextureWrap::kClamp)});
                               }));
    });
}

}  // namespace

void RegisterWheels() {
    for (int set = 0; set < kWheelSetCount; ++set) {
        RegisterWheel(fmt::format("Wheels/wheel_f_{}", set), set, WheelKind::kFront);
        RegisterWheel(fmt::format("Wheels/wheel_r_{}", set), set, WheelKind::kTwin);
    }
    RegisterWheel("Wheels/wheel_trailer", 0, WheelKind::kTrailer);
}

}  // namespace fw
