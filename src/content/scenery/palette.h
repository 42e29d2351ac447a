// The colours that the scenery's pieces have in common.
#pragma once

#include "engine/core/color.h"

namespace fw::palette {

// Hex digits run red, green, blue: kBrick is b4 red, 59 green and 3e blue. These constants serve
// unrelated pieces, so a new value shows in more than one place; kOffWhite, for instance, paints
// turbines, silos and barn doors alike.
inline constexpr Color kCharcoal = Color::Hex(0x2a2d32);
inline constexpr Color kGalvanised = Color::Hex(0xa4aab0);
inline constexpr Color kPaleConcrete = Color::Hex(0xc2bfb8);
inline constexpr Color kOffWhite = Color::Hex(0xeeece6);
inline constexpr Color kRoofFelt = Color::Hex(0x6c6e72);
inline constexpr Color kDarkGlass = Color::Hex(0x2c3c4c);
inline constexpr Color kTimber = Color::Hex(0x8a6a48);
inline constexpr Color kTerracotta = Color::Hex(0xb85f3e);
inline constexpr Color kSlate = Color::Hex(0x5c6672);
inline constexpr Color kVerdigris = Color::Hex(0x62a890);
inline constexpr Color kSandstone = Color::Hex(0xe6d2a8);
inline constexpr Color kLimestone = Color::Hex(0xf0e8d6);
inline constexpr Color kBrick = Color::Hex(0xb4593e);
inline constexpr Color kGold = Color::Hex(0xf0b828);
inline constexpr Color kFreshSnow = Color::Hex(0xf4f8ff);
// AddNightLamp uses this for both the halo and the pool of light, which keeps the two in tune.
inline constexpr Color kLampLight = Color::Hex(0xffdca8);

// Not for signs alone: the flasher on top of a turbine is kSignRed too.
inline constexpr Color kSignBlue = Color::Hex(0x14509e);
inline constexpr Color kSignRed = Color::Hex(0xd0202a);
inline constexpr Color kWarningYellow = Color::Hex(0xf4c420);

inline constexpr Color kFuelRed = Color::Hex(0xe0481c);
inline constexpr Color kServiceBlue = Color::Hex(0x1f62b4);
inline constexpr Color kMotelPlum = Color::Hex(0x5a3080);
inline constexpr Color kDinerRed = Color::Hex(0xc0283c);
inline constexpr Color kWashCyan = Color::Hex(0x1498c4);
inline constexpr Color kPoliceBlue = Color::Hex(0x1a3c94);
inline constexpr Color kNavy = Color::Hex(0x16305c);

}  // namespace fw::palette
