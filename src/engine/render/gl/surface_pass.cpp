#include "engine/render/gl/surface_pass.h"

#include "engine/render/frame/lamp_map.h"
#include "engine/render/frame/stock_textures.h"
#include "engine/render/gl/gl_assets.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/mesh.h"

namespace fw {
namespace {

constexpr int kShadowSlopeBias = -2;
constexpr double kSheenOfWetRoad = 0.15;

// In the order of data/shaders/material.glsl.
using Parameters = std::array<glm::vec4, 7>;

bool IsShiny(const Material& material) {
    return material.shader != Shader::kDiffuse && material.shader != Shader::kFlag && material.shader != Shader::kUnlit;
}

double EmissionStrength(const Material& material, const Atmosphere& air) {
    return material.glows_by_night ? air.night : 1;
}

const CubeMap* ReflectionOf(const Material& material, const View& view, const Lighting& lighting) {
    if (!IsShiny(material)) return nullptr;
    const CubeMap* cube = material.reflection_map ? material.reflection_map.get() : lighting.reflection;
    return cube == view.drawn_into ? nullptr : cube;
}

unsigned ShapeFeatures(const Material& material) {
    return FeatureIf(material.shader == Shader::kFlag, kWaving) |
           FeatureIf(material.cutout && material.texture, kCutout);
}

unsigned TextureFeatures(const Material& material) {
    if (!material.texture) return 0;
    return kTextured | FeatureIf(material.texture->Format() == TextureFormat::kDistanceField, kDistanceField) |
           FeatureIf(material.alpha_masks_dye, kDyeMask);
}

unsigned LightFeatures(const Material& material, const Surroundings& around) {
    if (material.shader == Shader::kUnlit) return kUnlit;
    const bool is_water = material.shader == Shader::kWater;
    const bool glows = material.emission_texture && EmissionStrength(material, around.lighting.atmosphere) > 0;
    return FeatureIf(IsShiny(material), kShiny) | FeatureIf(is_water, kWater) |
           FeatureIf(glows && !is_water, kEmissionMap) | FeatureIf(around.shadows, kShadows) |
           FeatureIf(around.lamps, kLamps) | FeatureIf(around.shadows && !GlDevice::IsSoftware(), kFine);
}

Parameters ParametersOf(const DrawKey& key, const Lighting& lighting) {
    const Material& material = *key.material;
    const Shader shader = material.shader;
    const bool is_glass = shader == Shader::kGlass;
    const double least_gloss = is_glass || shader == Shader::kWater ? std::max(material.gloss, 0.92) : material.gloss;
    const double wetness = material.gets_wet ? lighting.atmosphere.wetness : 0;
    const double sheen = material.gets_wet ? std::max(wetness, Clamp01(material.sheen / kSheenOfWetRoad) / 2) : 0;
    return {{{Rgb(material.color), material.color.a},
             {material.uv_scale, material.uv_offset},
             {Linear(material.emission) * EmissionStrength(material, lighting.atmosphere), key.receives_shadows},
             {Linear(material.reflection_color) * (material.reflection * lighting.reflection_intensity), is_glass},
             {material.metal, least_gloss, shader == Shader::kPaint, material.two_sided},
             {material.wave_speed, material.wave_strength, wetness, sheen},
             {material.IsBlended(), material.blend != Blend::kAdditive, 0, 0}}};
}

Faces FacesOf(const DrawKey& key, const View& view) {
    if (key.material->two_sided || key.material->shader == Shader::kFlag) return Faces::kBoth;
    return key.inside_out != view.IsFlipped() ? Faces::kAnticlockwise : Faces::kClockwise;
}

}  // namespace

void SurfacePass::Draw(const DrawList& list, std::span<const DrawBatch> batches, const View& view,
                       const Surroundings& around) {
    if (batches.empty()) return;
    instances_.Fill(GL_ARRAY_BUFFER, list.Instances());
    if (around.shadows) around.shadows->Bind();
    if (around.lamps) Bind(TextureUnit::kLamps, around.lamps->Picture());

    for (const DrawBatch& batch : batches) {
        const Material& material = *batch.key.material;
        const CubeMap* reflection = ReflectionOf(material, view, around.lighting);
        const unsigned features = ShapeFeatures(material) | TextureFeatures(material) |
                                  LightFeatures(material, around) | FeatureIf(reflection, kReflectionMap);
        if (features & kTextured) Bind(TextureUnit::kMain, *material.texture);
        if (features & kEmissionMap) Bind(TextureUnit::kSecond, *material.emission_texture);
        if (features & kWater) Bind(TextureUnit::kSecond, *The<StockTextures>().billows);
        if (reflection) Bind(TextureUnit::kReflection, *reflection);

        surface_.Use(features, ParametersOf(batch.key, around.lighting));
        device_.Set({.depth = material.IsBlended() ? DepthUse::kTest : DepthUse::kTestAndWrite,
                     .blends = material.IsBlended() || batch.key.fading,
                     .faces = FacesOf(batch.key, view),
                     .depth_bias = material.depth_bias});
        DrawBatchOf(batch);
    }
}

void SurfacePass::DrawDepth(const DrawList& list, const View& view) {
    instances_.Fill(GL_ARRAY_BUFFER, list.Instances());
    const Lighting no_light;
    for (const DrawBatch& batch : list.Opaque()) {
        const unsigned features = ShapeFeatures(*batch.key.material);
        if (features & kCutout) Bind(TextureUnit::kMain, *batch.key.material->texture);
        depth_.Use(features, ParametersOf(batch.key, no_light));
        device_.Set({DepthUse::kTestAndWrite, false, FacesOf(batch.key, view), kShadowSlopeBias});
        DrawBatchOf(batch);
    }
}

void SurfacePass::DrawBatchOf(const DrawBatch& batch) {
    Bind(*batch.key.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    int location = kFirstInstanceAttribute;
    const auto point = [&](int count, GLenum type, std::size_t offset) {
        constexpr std::size_t kStride = sizeof(DrawInstance);
        PointAttribute(location++, count, type, kStride, batch.first_instance * kStride + offset, true);
    };
    for (int axis = 0; axis < 3; ++axis) point(3, GL_FLOAT, offsetof(DrawInstance, axes) + axis * sizeof(Vec3f));
    point(4, GL_FLOAT, offsetof(DrawInstance, position));  // and the fade
    point(4, GL_UNSIGNED_BYTE, offsetof(DrawInstance, tint));

    const Mesh::Section section = batch.key.mesh->SectionAt(batch.key.section);
    device_.DrawIndexed(section.first_index, section.index_count, batch.instance_count);
}

}  // namespace fw
