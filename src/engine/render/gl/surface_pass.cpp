/*
 * Turns batches of mesh instances into instanced draw calls, for the picture and for the shadow
 * map. A material and its surroundings are first boiled down to feature bits, which pick the
 * shader variant and decide which textures are bound; numbers that need no other code go in as
 * parameters. Draw and DrawDepth upload all instances at once, then set the state for a batch and
 * leave the drawing to DrawBatchOf. PipelineOf uses the same feature bits, so that a rehearsal
 * builds what Draw will ask for.
 */
#include "engine/render/gl/surface_pass.h"

#include <bit>

#include "engine/render/frame/lamp_map.h"
#include "engine/render/frame/stock_textures.h"
#include "engine/render/gl/gl_assets.h"
#include "engine/render/gl/packing.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/mesh.h"

namespace fw {
namespace {

constexpr int kShadowSlopeBias = -2;
constexpr double kSheenOfWetRoad = 0.15;
constexpr double kGlossOfGlass = 0.92;

bool IsShiny(const Material& material) {
    return material.shader != Shader::kDiffuse && material.shader != Shader::kFlag && material.shader != Shader::kUnlit;
}

// What glows by night fades in with the night, while other emission keeps its full strength.
double EmissionStrength(const Material& material, const Atmosphere& air) {
    return material.glows_by_night ? air.night : 1;
}

const CubeMap* ReflectionOf(const Material& material, const View& view, const Lighting& lighting) {
    if (!IsShiny(material)) return nullptr;
    const CubeMap* cube = material.reflection_map ? material.reflection_map.get() : lighting.reflection;
    // A cube map can't be read while it is being drawn into, so the view that fills it goes
    // without that reflection.
    return cube == view.drawn_into ? nullptr : cube;
}

// The picture and the shadow map share these bits, so that a waving flag or a cut-out leaf casts
// the shadow of its own shape.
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
    // A map that glows by night is left out while no lamps shine, which spares its texture read by
    // day.
    const bool glows = material.emission_texture && (around.lamps_shine || !material.glows_by_night);
    // Emission, occlusion and the water's pattern share one texture unit, so at most one of the
    // three bits may be set. Water wins over both maps, and a glowing map over occlusion.
    const bool occludes = material.occlusion_map && !glows && !is_water;
    return FeatureIf(IsShiny(material), kShiny) | FeatureIf(is_water, kWater) |
           FeatureIf(glows && !is_water, kEmissionMap) | FeatureIf(occludes, kOcclusionMap) |
           FeatureIf(around.shadows, kShadows) | FeatureIf(around.lamps_shine, kLamps) |
           FeatureIf(around.lamps_shine && around.lighting.local_lights.size() > 1, kMoreLights) |
           FeatureIf(around.shadows && !GlDevice::IsSoftware(), kFine);
}

unsigned FeaturesOf(const Material& material, const View& view, const Surroundings& around) {
    return ShapeFeatures(material) | TextureFeatures(material) | LightFeatures(material, around) |
           FeatureIf(ReflectionOf(material, view, around.lighting), kReflectionMap);
}

// A number that textures share if the same code can read them.
int SamplingOf(const Texture* texture) {
    // No texture has to differ from a plain one, whose bits may all be 0.
    if (!texture) return -1;
    const auto is_power_of_two = [](unsigned side) { return std::has_single_bit(side); };
    // A repeating, mipmapped texture of 256 by 300 gives 1 + 4 + 8 = 13, plus 16 times the number
    // of its format.
    return is_power_of_two(texture->Width()) | is_power_of_two(texture->Height()) << 1 | texture->mipmapped << 2 |
           (texture->Wrap() == TextureWrap::kRepeat) << 3 | static_cast<int>(texture->Format()) << 4;
}

const Texture* SecondTextureOf(const Material& material) {
    return material.emission_texture ? material.emission_texture.get() : material.occlusion_map.get();
}

bool IsTwoSided(const Material& material) { return material.two_sided || material.shader == Shader::kFlag; }

// These two are in the order of data/shaders/material.glsl.
std::array<glm::vec4, 4> ParametersOf(const Material& material) {
    const bool is_polished = material.shader == Shader::kGlass || material.shader == Shader::kWater;
    // Glass and water are raised to this gloss at least, and a higher one of their own is kept.
    const double least_gloss = std::max(material.gloss, is_polished ? kGlossOfGlass : 0);
    return {{{Rgb(material.color), material.color.a},
             {material.uv_scale, material.uv_offset},
             {material.metal, least_gloss, material.shader == Shader::kPaint, 0},
             {material.wave_speed, material.wave_strength, 0, 0}}};
}

glm::ivec4 PackedParametersOf(const DrawKey& key, const Lighting& lighting) {
    const Material& material = *key.material;
    const double wetness = material.gets_wet ? lighting.atmosphere.wetness : 0;
    // A dry road keeps up to half the sheen of a wet one: a material sheen of 0.06 gives 0.4 / 2 =
    // 0.2, and 0.15 or more gives 0.5. Wetness takes over once it is greater.
    const double sheen = material.gets_wet ? std::max(wetness, Clamp01(material.sheen / kSheenOfWetRoad) / 2) : 0;
    // Five switches fill bits 0 to 4. They are moved up by 20 below, into the ten bits that
    // PackUnits leaves empty because its third number is 0.
    const int switches = key.receives_shadows | (material.shader == Shader::kGlass) << 1 | IsTwoSided(material) << 2 |
                         material.IsBlended() << 3 | (material.blend != Blend::kAdditive) << 4;
    return {PackLight(Linear(material.emission) * EmissionStrength(material, lighting.atmosphere)),
            PackLight(Linear(material.reflection_color) * (material.reflection * lighting.reflection_intensity)),
            PackUnits({wetness, sheen, 0}) | switches << 20, 0};
}

Faces FacesOf(const DrawKey& key, const View& view) {
    if (IsTwoSided(*key.material)) return Faces::kBoth;
    // Turning the mesh inside out and flipping the view each reverse the winding, so together they
    // cancel out.
    return key.inside_out != view.IsFlipped() ? Faces::kAnticlockwise : Faces::kClockwise;
}

}  // namespace

// Two keys with equal results count as one pipeline, so whatever makes the driver build anew must
// show up here. Colours and other plain parameters stay out.
SurfacePass::Pipeline SurfacePass::PipelineOf(const DrawKey& key, const View& view, const Surroundings& around) {
    const Material& material = *key.material;
    return {FeaturesOf(material, view, around),
            material.IsBlended(),
            key.fading,
            material.depth_bias,
            {SamplingOf(material.texture.get()), SamplingOf(SecondTextureOf(material))}};
}

void SurfacePass::Draw(std::span<const DrawInstance> instances, std::span<const DrawBatch> batches, const View& view,
                       const Surroundings& around) {
    if (batches.empty()) return;
    // One upload serves all batches, which find their share of it by first_instance.
    instances_.Fill(GL_ARRAY_BUFFER, instances);
    if (around.shadows) around.shadows->Bind();
    if (around.lamps) Bind(TextureUnit::kLamps, around.lamps->Picture());

    for (const DrawBatch& batch : batches) {
        Prepare(batch.key, view, around);
        DrawBatchOf(batch);
    }
}

void SurfacePass::DrawOne(const DrawKey& key, const View& view, const Surroundings& around) {
    const FrameStatistics before = device_.statistics;
    constexpr double kAhead = 10;  // metres
    // Instances are placed relative to the eye, which is why the eye's own position isn't added.
    Draw(std::array{DrawInstance{.position = view.Forward() * kAhead}},
         std::array{DrawBatch{.key = key, .instance_count = 1}}, view, around);
    device_.statistics = before;
}

void SurfacePass::Prepare(const DrawKey& key, const View& view, const Surroundings& around) {
    const Material& material = *key.material;
    const unsigned features = FeaturesOf(material, view, around);
    // The feature bits also vouch for the pointers: a bit is set only if its texture exists, so
    // the dereferences below need no test.
    if (features & kTextured) Bind(TextureUnit::kMain, *material.texture);
    if (features & kEmissionMap) Bind(TextureUnit::kSecond, *material.emission_texture);
    if (features & kOcclusionMap) Bind(TextureUnit::kSecond, *material.occlusion_map);
    if (features & kWater) Bind(TextureUnit::kSecond, *The<StockTextures>().billows);
    if (features & kReflectionMap) Bind(TextureUnit::kReflection, *ReflectionOf(material, view, around.lighting));

    surface_.Use(features, ParametersOf(material), PackedParametersOf(key, around.lighting));
    // A solid thing that fades blends and still writes depth, while a blended material only tests
    // it.
    device_.Set({.depth = material.IsBlended() ? DepthUse::kTest : DepthUse::kTestAndWrite,
                 .blends = material.IsBlended() || key.fading,
                 .faces = FacesOf(key, view),
                 .depth_bias = material.depth_bias});
}

void SurfacePass::DrawDepth(const DrawList& list, const View& view) {
    instances_.Fill(GL_ARRAY_BUFFER, list.Instances());
    for (const DrawBatch& batch : list.Opaque()) {
        const unsigned features = ShapeFeatures(*batch.key.material);
        // Without a cutout the outline comes from the mesh alone, and no texture is needed for
        // depth.
        if (features & kCutout) Bind(TextureUnit::kMain, *batch.key.material->texture);
        depth_.Use(features, ParametersOf(*batch.key.material));
        device_.Set({DepthUse::kTestAndWrite, false, FacesOf(batch.key, view), kShadowSlopeBias});
        DrawBatchOf(batch);
    }
}

void SurfacePass::DrawBatchOf(const DrawBatch& batch) {
    // All meshes share this vertex array, so the mesh's buffers and the instance attributes must
    // be pointed anew for each batch.
    glBindVertexArray(layout_);
    Bind(*batch.key.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    int location = kFirstInstanceAttribute;
    const auto point = [&](int count, GLenum type, std::size_t offset) {
        constexpr std::size_t kStride = sizeof(DrawInstance);
        // DrawIndexed gets a count of instances but no first one, so the pointers start there
        // instead: a batch whose first instance is 3 begins 3 * kStride bytes into the buffer.
        PointAttribute(location++, count, type, kStride, batch.first_instance * kStride + offset, true);
    };
    // The three axes take a location each, and the order of these calls fixes the locations, so it
    // has to match the shaders' inputs.
    for (int axis = 0; axis < 3; ++axis) point(3, GL_FLOAT, offsetof(DrawInstance, axes) + axis * sizeof(Vec3f));
    point(4, GL_FLOAT, offsetof(DrawInstance, position));  // and the fade
    point(4, GL_UNSIGNED_BYTE, offsetof(DrawInstance, tint));

    device_.DrawIndexed(batch.key.indices.first_index, batch.key.indices.index_count, batch.instance_count);
}

}  // namespace fw
