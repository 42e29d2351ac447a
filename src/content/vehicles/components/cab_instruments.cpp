// Warning lamps, digital read-outs and the cameras behind the mirrors.
#include "content/shapes/canvas.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/components/components.h"
#include "content/vehicles/parts/coats.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/layers.h"
#include "game/vehicle/parts/vehicle_light.h"

namespace fw::components {
namespace {

constexpr double kLampSize = 0.024;
constexpr int kSymbolPixels = 64;
constexpr Color kLampOff = Color::Hex(0x2a2d31);
constexpr Color kSignalGreen = Color::Hex(0x35f06a);
constexpr Color kHighBeamBlue = Color::Hex(0x3d8bff);
constexpr Color kDisplayColor = Color::Hex(0xbfe9ff);

// Laid out for kSymbolPixels: symmetric about y = 32, with the tip at x = 61 to leave a margin of
// 3 pixels.
void DrawArrow(Canvas& canvas) {
    canvas.Polygon({{4, 22}, {30, 22}, {30, 6}, {61, 32}, {30, 58}, {30, 42}, {4, 42}}).Fill(kWhite);
}

// A headlamp whose rays drop by so many pixels.
void DrawHeadlamp(Canvas& canvas, double ray_drop) {
    constexpr double kStroke = 6;
    canvas.MoveTo({34, 12}).CurveTo({68, 12}, {68, 52}, {34, 52}).Close().Stroke(kWhite, kStroke);
    // Half the drop is taken off at the lamp's end and half is added at the far end, so each ray
    // tilts about its middle and the set stays centred. With a drop of 9 the first ray runs from y
    // = 9.5 down to 18.5; with 0 it stays level at 14.
    for (double y : {14, 26, 38, 50})
        canvas.Line({25, y - ray_drop / 2}, {4, y + ray_drop / 2}).Stroke(kWhite, kStroke, true);
}

// The prefab captures everything by value, because it runs later, when the arguments are gone.
void RegisterWarningLamp(const std::string& name, const Color& lit, const std::function<void(Canvas&)>& draw) {
    Register(name, [=](Object& root) {
        auto& light = root.Add<VehicleLight>();
        light.matOn = SharedMaterial(name, [&] {
            Canvas canvas(kSymbolPixels, kSymbolPixels);
            draw(canvas);
            return Material{.shader = Shader::kUnlit,
                            .color = lit,
                            .texture = std::make_shared<Texture>(canvas.ToImage(), TextureWrap::kClamp),
                            .blend = Blend::kAlpha};
        });
        // A copy of the lit material, so both use one texture and only the colour changes when the
        // lamp switches. It reads matOn, which must therefore be set first.
        light.matOff = SharedMaterial(name + "_off", [&] {
            Material dark = *light.matOn;
            dark.color = kLampOff;
            return dark;
        });
        // One plate serves all the warning lamps under a single mesh name, as the symbol lives in
        // the material and not in the mesh.
        const auto plate = [](MeshBuilder& mesh) { mesh.Plate({}, Vec2(kLampSize), Face::kBack); };
        AddPart(root, "warning_lamp", plate, light.matOff);
    });
}

// The glossy case of the navigation device, around and behind a screen that is a unit square.
void BuildNavigationDevice(Object& root) {
    AddPart(root, "gps", [](MeshBuilder& mesh) {
        Use(mesh, coat::kGlossBlack).BevelledBox({0, 0, 0.007}, {1.12, 1.18, 0.012}, 0.03);
    });
}

void BuildReadOut(Object& root) {
    root.Add<TextMesh>(TextMesh::Style{.height = 0.025, .color = kDisplayColor, .glows = true});
}

void BuildRearCamera(Object& root) {
    auto& camera = root.Add<Camera>();
    camera.field_of_view = 50;
    camera.near_clip = 0.3;
    // Cleared first, so that the camera draws just the layers listed below. A new layer stays out
    // of the mirrors until it is added to the list.
    camera.culling_mask = 0;
    for (int layer : {kLayerDefault, kLayerRoads, kLayerBuildings, kLayerVegetation, kLayerStreetObjects, kLayerTraffic,
                      kLayerRemote, kLayerExterior, kLayerMirrorsOnly})
        camera.culling_mask |= LayerBit(layer);
    root.Add<RearCameraDelayer>();
}

}  // namespace

void RegisterCabInstruments() {
    RegisterWarningLamp("int_blink", kSignalGreen, DrawArrow);
    RegisterWarningLamp("int_low_beam", kSignalGreen, [](Canvas& canvas) { DrawHeadlamp(canvas, 9); });
    RegisterWarningLamp("int_high_beam", kHighBeamBlue, [](Canvas& canvas) { DrawHeadlamp(canvas, 0); });
    Register("int_digital_text", BuildReadOut);
    Register("gps", BuildNavigationDevice);
    Register("RearCamera", BuildRearCamera);
}

}  // namespace fw::components
