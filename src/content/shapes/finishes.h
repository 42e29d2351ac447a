// The finishes that art is made of.
#pragma once

#include "engine/render/mesh_data.h"

namespace fw::finish {

inline constexpr Finish kPlain{};
inline constexpr Finish kMatte{.gloss = 10};
// Only paint is dyed by its material's colour; the others keep their own.
inline constexpr Finish kPaint{.metal = 30, .gloss = 210};
inline constexpr Finish kEnamel{.gloss = 170, .tint = 0};
inline constexpr Finish kChrome{.metal = 255, .gloss = 240, .tint = 0};
inline constexpr Finish kSteel{.metal = 190, .gloss = 130, .tint = 0};
inline constexpr Finish kPlastic{.gloss = 80, .tint = 0};
inline constexpr Finish kRubber{.gloss = 25, .tint = 0};
inline constexpr Finish kCloth{.gloss = 0, .tint = 0};
inline constexpr Finish kGlass{.metal = 90, .gloss = 250, .tint = 0};
inline constexpr Finish kLamp{.gloss = 200, .glow = 255, .tint = 0};

}  // namespace fw::finish
