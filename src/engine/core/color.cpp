/*
 * Reads colours from hex text and blends them channel by channel, alpha included.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"

namespace fw {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is not hex, so "12G456" ends early and is refused.
    if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
    // "FF000080" splits into FF0000 and an alpha of 128/255.
    return hex.size() == 6 ? Hex(bits) : Hex(bits >> 8).WithAlpha((bits & 0xff) / 255.0);
}

Color Lerp(const Color& from, const Color& to, double t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace fw
