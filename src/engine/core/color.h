#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fw {

// An sRGB colour, as a designer picks it. Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(double red, double green, double blue, double alpha = 1)
        : r(static_cast<float>(red)),
          g(static_cast<float>(green)),
          b(static_cast<float>(blue)),
          a(static_cast<float>(alpha)) {}

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
    }
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }
    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Darker below 1 and lighter above; alpha stays.
    constexpr Color Shaded(double factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

Color Lerp(const Color& from, const Color& to, double t);

// A colour as images and vertices store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

constexpr std::uint8_t UnitToByte(double x) { return x >= 1 ? 255 : x > 0 ? static_cast<int>(x * 510 + 1) / 2 : 0; }
constexpr Color32 Pack(const Color& c) { return {UnitToByte(c.r), UnitToByte(c.g), UnitToByte(c.b), UnitToByte(c.a)}; }
constexpr Color Unpack(const Color32& c) { return Color::Bytes(c.r, c.g, c.b, c.a); }

}  // namespace fw
