// What vehicles are made of.
#pragma once

#include "content/shapes/mesh_builder.h"

namespace fw {

class Shell;

struct Coat {
    Color color;
    Finish finish;

    constexpr Coat Shaded(double factor) const { return {color.Shaded(factor), finish}; }
};

namespace coat {

inline constexpr Coat kPaint{kWhite, finish::kPaint};
inline constexpr Coat kChrome{Color::Hex(0xd2d6dc), finish::kChrome};
inline constexpr Coat kAluminium{Color::Hex(0xc4c8cc), finish::kSteel};
inline constexpr Coat kSteel{Color::Hex(0x6a6e73), finish::kSteel};
inline constexpr Coat kFrame{Color::Hex(0x34373c), {.gloss = 110, .tint = 0}};
inline constexpr Coat kPlastic{Color::Hex(0x2f3134), finish::kPlastic};
inline constexpr Coat kGreyPlastic{Color::Hex(0x53565b), finish::kPlastic};
inline constexpr Coat kGlossBlack{Color::Hex(0x131417), {.gloss = 215, .tint = 0}};
inline constexpr Coat kRubber{Color::Hex(0x1c1c1e), finish::kRubber};
inline constexpr Coat kHollow{Color::Hex(0x08080a), finish::kCloth};  // gaps, and what lies behind a grille
inline constexpr Coat kGlass{kWhite, {.gloss = 250}};                 // its material gives the colour

// Lamps that are off still catch a little light.
inline constexpr Finish kLens{.gloss = 230, .glow = 16, .tint = 0};
inline constexpr Coat kClearLens{Color::Hex(0xdfe6ee), kLens};
inline constexpr Coat kAmberLens{Color::Hex(0xf08a14), kLens};
inline constexpr Coat kRedLens{Color::Hex(0xc01212), kLens};
inline constexpr Coat kWhiteLed{Color::Hex(0xe8f2ff), finish::kLamp};

}  // namespace coat

inline MeshBuilder& Use(MeshBuilder& mesh, const Coat& coat) { return mesh.Surface(coat.color, coat.finish); }
void Draw(MeshBuilder& mesh, const Shell& shell, const Coat& coat);

// A right half together with its reflection.
MeshBuilder BothSides(const MeshBuilder& right_half);

// Darkens what the sky hardly reaches: undersides, and whatever is near the road.
void ShadeUnderside(MeshBuilder& mesh);

}  // namespace fw
