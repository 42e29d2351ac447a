// The colours of the ground, and where winter lies on it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace fw::palette {

inline constexpr Color kAsphalt = Color::Hex(0x626367);
inline constexpr Color kWheelTrack = Color::Hex(0x535459);
inline constexpr Color kShoulder = Color::Hex(0x6b6b6c);
inline constexpr Color kApron = Color::Hex(0x757576);
inline constexpr Color kConcrete = Color::Hex(0x9c9a94);
inline constexpr Color kKerb = Color::Hex(0xc2bfb7);
inline constexpr Color kFlagstones = Color::Hex(0xaba69c);
inline constexpr Color kGravel = Color::Hex(0x938a76);
inline constexpr Color kWhitePaint = Color::Hex(0xf4f3ec);
inline constexpr Color kYellowPaint = Color::Hex(0xf0c23c);
inline constexpr Color kRailSteel = Color::Hex(0xb5b7ba);
inline constexpr Color kGrass = Color::Hex(0x6f9147);
inline constexpr Color kDryGrass = Color::Hex(0x9d9e58);
inline constexpr Color kLawn = Color::Hex(0x69964a);
inline constexpr Color kWoodFloor = Color::Hex(0x486334);
inline constexpr Color kSand = Color::Hex(0xd6c79c);
inline constexpr Color kRock = Color::Hex(0x716c69);
inline constexpr Color kSnow = Color::Hex(0xf1f4f9);
inline constexpr Color kWater = Color::Hex(0x2c5f7c);

// Snow is already well under way here: Winter's band runs from 7250 to 7550, so this z lies five
// sixths of the way through it.
inline constexpr double kWinterLine = 7500;  // z

// From 0 to 1 across the winter line.
constexpr double Winter(double z) { return SmoothStep(kWinterLine - 250, kWinterLine + 50, z); }
// Up to z 7250 the weight is 0 and the colour comes back as it was; from 7550 on nothing but kSnow
// is left.
inline Color UnderSnow(const Color& color, double z) { return Lerp(color, kSnow, Winter(z)); }
// From 0 to 1 towards the Mediterranean.
constexpr double South(double z) { return SmoothStep(-3600, -6500, z); }
// South's edges fall, from -3600 down to -6500, so its weight grows as z drops. The bands of
// drought and snow lie far apart: between -3600 and 7250 the result is plain kGrass.
inline Color GrassAt(double z) { return UnderSnow(Lerp(kGrass, kDryGrass, South(z)), z); }

}  // namespace fw::palette
