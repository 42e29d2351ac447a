#include "content/world/ground_materials.h"

#include "content/world/palette.h"
#include "content/world/plan/noise.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

constexpr int kTexels = 256;
constexpr double kMeanGrey = 0.88;

// Noise that joins itself at the texture's edges. `cells` is how many humps fit across.
double TiledNoise(const Vec2i& texel, int cells) {
    const Vec2 scaled = Vec2(texel) * cells / kTexels;
    const Vec2i corner(scaled);
    const auto value = [&](int x, int y) { return RandomAt((corner + Vec2i{x, y}) % cells, cells).Real(-1, 1); };
    const Vec2 share = scaled - Vec2(corner);
    return Lerp(Lerp(value(0, 0), value(1, 0), share.x), Lerp(value(0, 1), value(1, 1), share.x), share.y);
}

double AsphaltGrain(const Vec2i& texel) {
    return 0.05 * TiledNoise(texel, kTexels) + 0.022 * TiledNoise(texel, 32) + 0.022 * TiledNoise(texel, 5);
}

double GrassGrain(const Vec2i& texel) {
    return 0.06 * TiledNoise(texel, kTexels) + 0.05 * TiledNoise(texel, 64) + 0.045 * TiledNoise(texel, 18) +
           0.04 * TiledNoise(texel, 5);
}

double CropRows(const Vec2i& texel) {
    constexpr int kRows = 10;
    constexpr int kTramline = 10;  // texels: the wheel ruts of the sprayer
    const double rows = 0.085 * std::cos(kTau * kRows * texel.x / kTexels);
    return rows + 0.7 * GrassGrain(texel) - (texel.x < kTramline ? 0.2 : 0);
}

std::shared_ptr<Material> Grained(const std::string& name, double (*grain)(const Vec2i&), Material material) {
    return The<Art>().Shared("World/" + name, [&] {
        Image image(kTexels, kTexels);
        for (int y = 0; y < kTexels; ++y)
            for (int x = 0; x < kTexels; ++x) image.At(x, y) = Pack(kWhite.Shaded(kMeanGrey + grain({x, y})));
        material.shader = Shader::kDiffuse;
        material.texture = std::make_shared<Texture>(std::move(image));
        return MakeMaterial(material);
    });
}

}  // namespace

GroundMaterials LoadGroundMaterials() {
    constexpr Vec2 kCountryScale{0.4, 0.4};
    constexpr Vec2 kCropScale{0.3, 0.12};  // drawn out along the rows, which keeps them sharp into the distance
    // Each after all that lies on it, so that what is covered is never shaded.
    enum { kPavingOrder = 1, kLandOrder, kWaterOrder };
    return {
        .paving = Grained("paving", AsphaltGrain, {.gets_wet = true, .draw_order = kPavingOrder}),
        .grass = Grained("grass", GrassGrain, {.uv_scale = kCountryScale, .draw_order = kLandOrder}),
        .crops = Grained("crops", CropRows, {.uv_scale = kCropScale, .draw_order = kLandOrder}),
        .water = MakeMaterial({.shader = Shader::kWater, .color = palette::kWater, .draw_order = kWaterOrder}),
        .horizon = MakeMaterial({.shader = Shader::kDiffuse, .color = kWhite.Shaded(kMeanGrey)}),
    };
}

}  // namespace fw
