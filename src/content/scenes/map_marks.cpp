// The marks lie flat, point along +z, and are sized for a view of 1000 m.
#include "content/scenes/camera_rig.h"
#include "content/shapes/canvas.h"
#include "content/shapes/mesh_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

constexpr int kPixels = 96;
constexpr Vec2 kMiddle{kPixels / 2, kPixels / 2};
constexpr Color kOutline = Color::Hex(0x0d1218);
constexpr Color kOwnTruck = Color::Hex(0x2f9bff);
constexpr Color kOtherTruck = Color::Hex(0x3ddc84);
constexpr Color kDestination = Color::Hex(0xf0453a);

void DrawBadge(Canvas& canvas, const Color& color, std::string_view icon) {
    constexpr double kRadius = kPixels / 2.0 - 1;
    canvas.Circle(kMiddle, kRadius).Fill(kOutline.WithAlpha(0.5));
    canvas.Circle(kMiddle, kRadius * 0.9).Fill(kWhite).Circle(kMiddle, kRadius * 0.78).Fill(color);
    canvas.Icon(icon, kMiddle, kRadius * 1.25).Fill(kWhite);
}

// Where marks overlap, the one of the higher `rank` lies on top.
void RegisterMark(const std::string& path, double metres, const Color& color, std::string_view icon, int rank) {
    The<Art>().RegisterObject(path, [=](Object& root) {
        Canvas canvas(kPixels, kPixels);
        DrawBadge(canvas, color, icon);
        const auto texture = std::make_shared<Texture>(canvas.ToImage(), TextureWrap::kClamp);
        root.Add<MeshRenderer>(
            std::make_shared<Mesh>(MeshBuilder().Plate({}, Vec2(metres), Face::kTop).Take()),
            MakeMaterial({.shader = Shader::kUnlit, .texture = texture, .blend = Blend::kAlpha, .draw_order = rank}));
    });
}

}  // namespace

void RegisterMapMarks() {
    RegisterMark("Map/gps_vehicle", 100, kOwnTruck, "navigation", 3);
    RegisterMark("Map/mp_icon_minimap", 85, kOtherTruck, "navigation", 2);
    RegisterMark("Map/gps_destination", 110, kDestination, "flag", 1);
}

}  // namespace fw
