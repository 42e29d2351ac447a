#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace fw {

class CubeMap;
class Texture;

enum class Shader {
    kLit,      // highlights and reflections as the vertices' Finish says
    kDiffuse,  // matt whatever the Finish, and the cheapest lit one: ground, walls, leaves
    kPaint,    // as kLit, under a clear coat wherever the material's colour may dye it (Finish::tint)
    kGlass,    // always blended: alpha is how much it hides, and its reflections stay at full strength
    kWater,    // level, with moving ripples
    kFlag,     // matt cloth that waves along its normal, not at all at u = 0 and most at u = 1
    kUnlit,    // exactly its colour, by day and by night
};

enum class Blend { kOpaque, kAlpha, kAdditive };

// How a mesh looks. A surface's colour is its texture times its vertex colour, dyed by `color`. Renderers share a
// material through a pointer: a change shows on all of them, and those that also share a mesh are drawn in one call.
struct Material {
    Shader shader = Shader::kLit;
    Color color;
    std::shared_ptr<Texture> texture;
    // Its green shades the light from the sky, over the same coordinates as `texture`. It takes the place of an
    // `emission_texture`, and of the ripples of water.
    std::shared_ptr<Texture> occlusion_map;
    Vec2 uv_scale{1, 1};
    Vec2 uv_offset{};
    // The texture's alpha is then no opacity: `color` dyes where it is 1, and where it is 0 the texture stays as it is.
    bool alpha_masks_dye = false;

    // Scales the light it gives off: its own colour as far as Finish::glow says, plus `emission_texture`.
    Color emission = kWhite;
    std::shared_ptr<Texture> emission_texture;
    // Windows and lamps: the emission comes on at dusk and goes off at dawn, by itself.
    bool glows_by_night = false;

    // The least that any of its vertices has, from 0 to 1.
    double metal = 0;
    double gloss = 0;
    double reflection = 1;  // scales what it mirrors
    Color reflection_color;
    std::shared_ptr<CubeMap> reflection_map;  // without one it mirrors the scene's surroundings
    bool gets_wet = false;                    // darkens and shines in the rain, as roads do
    double sheen = 0;                         // of one that gets wet: a shine it has even when dry, 0 to 0.15

    double wave_speed = 1;     // of flags and water
    double wave_strength = 1;  // 1 is a fresh breeze

    Blend blend = Blend::kOpaque;
    bool cutout = false;  // leaves out what has an alpha below one half; slow on large areas
    bool two_sided = false;
    int depth_bias = 0;  // decals: wins over a surface in the same plane that has a lower one
    int draw_order = 0;  // among solid or among blended surfaces a higher one is drawn later, whatever the distance

    bool IsBlended() const { return blend != Blend::kOpaque || shader == Shader::kGlass; }
};

// MakeMaterial({.shader = Shader::kPaint, .color = red}), or MakeMaterial(*original) for a copy.
inline std::shared_ptr<Material> MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace fw
