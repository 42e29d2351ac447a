/*
 * Registers the textures of the flags that a truck can carry, numbered by one running id. Country
 * flags are read from pictures installed on the system and stretched to a common size, while
 * pennants are painted from a small table of colours, cuts and icons. Each id is bound to a
 * function that paints its image, and both kinds come out at 192 by 128 pixels.
 */
#include "content/shapes/canvas.h"
#include "content/vehicles/parts/vehicle_parts.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/vehicle/truck_tuning.h"

namespace fw {
namespace {

constexpr const char* kCountryFlagFolder = "/usr/share/iso-flags-png-320x240";
// By flag id; the pennants follow them.
constexpr const char* kCountries[] = {"at", "be", "bg", "cz", "dk", "fi", "de", "gr", "hu", "is", "ie",
                                      "lt", "no", "pl", "ro", "rs", "sk", "si", "es", "ua", "gb"};

enum class Cut { kChevron, kDiagonal, kBand };
struct Pennant {
    Color field, charge;
    Cut cut;
    const char* icon;
};
constexpr Pennant kPennants[] = {
    {Color::Hex(0xc4231c), Color::Hex(0x1b1b1e), Cut::kDiagonal, "whatshot"},
    {Color::Hex(0xe8632a), Color::Hex(0x7a1c14), Cut::kChevron, "flash_on"},
    {Color::Hex(0x7a2a8c), Color::Hex(0x24367e), Cut::kBand, "star"},
    {Color::Hex(0x1c56c0), Color::Hex(0x4fb0e8), Cut::kChevron, "waves"},
    {Color::Hex(0x14706e), Color::Hex(0x1b1b1e), Cut::kDiagonal, "explore"},
    {Color::Hex(0x1b1b1e), Color::Hex(0x74787e), Cut::kBand, "terrain"},
    {Color::Hex(0x2c8c3c), Color::Hex(0x14502a), Cut::kChevron, "sports_soccer"},
    {Color::Hex(0xe0a818), Color::Hex(0x8c2018), Cut::kDiagonal, "wb_sunny"},
    {Color::Hex(0x20242c), Color::Hex(0xf0a020), Cut::kChevron, "local_shipping"},
};

constexpr int kWidth = 192, kHeight = 128;

// The installed pictures have a clear margin, whose width depends on the flag's shape.
void DrawWithoutMargin(Canvas& canvas, const Image& flag) {
    // High enough to pass over the half-clear pixels at the cloth's rim, which would widen the
    // bounds.
    constexpr int kOpaque = 250;
    Bounds cloth;
    for (int y = 0; y < flag.height; ++y)
        for (int x = 0; x < flag.width; ++x)
            if (flag.At(x, y).a >= kOpaque) cloth.Include({x, y, 0});
    // Width and height scale separately, so a cloth of any shape fills the canvas. One from x = 10
    // to 310 in a picture 320 wide is scaled by 0.64 and drawn from -6.4, which pushes the margins
    // off the canvas.
    const Vec2 scale = Vec2{kWidth, kHeight} / Vec2(cloth.Size());
    canvas.Draw(flag, -Vec2(cloth.min) * scale, Vec2{flag.width, flag.height} * scale);
}

Image PaintCountryFlag(const char* country) {
    const std::filesystem::path file = fmt::format("{}/{}.png", kCountryFlagFolder, country);
    Canvas canvas(kWidth, kHeight, kWhite);
    // A missing picture leaves a plain white cloth, so the id still has a texture.
    if (std::filesystem::exists(file))
        DrawWithoutMargin(canvas, ReadImage(file));
    else
        LogWarning("The flag {} is not installed", file.string());
    return canvas.ToImage();
}

// Corners are shares of the cloth with y down, which PaintPennant scales to pixels. The chevron's
// tip, at 0.3 and 0.5, lands on (57.6, 64).
Outline ChargeOf(Cut cut) {
    switch (cut) {
        case Cut::kChevron: return {{0, 0}, {0.3, 0.5}, {0, 1}};
        case Cut::kDiagonal: return {{0, 1}, {1, 0}, {1, 1}};
        case Cut::kBand: return {{0, 0.22}, {1, 0.22}, {1, 0.78}, {0, 0.78}};
    }
    return {};
}

Image PaintPennant(const Pennant& pennant) {
    Canvas canvas(kWidth, kHeight, pennant.field);
    canvas.Polygon(Scaled(ChargeOf(pennant.cut), {kWidth, kHeight})).Fill(pennant.charge);
    // Drawn after the charge, to lie on top of it. It sits right of the middle, where it clears
    // the tip of a chevron.
    return canvas.Icon(pennant.icon, {kWidth * 0.56, kHeight * 0.5}, kHeight * 0.6).Fill(kWhite).ToImage();
}

}  // namespace

void RegisterFlags() {
    // Ids follow the order of the tables: countries take 0 to 20 and pennants 21 to 29. An entry
    // put in anywhere but at the end of the pennants shifts the ids after it.
    int flag_id = 0;
    const auto add = [&](const std::function<Image()>& paint) {
        The<Art>().Register<Texture>(FlagTexturePath(flag_id++),
                                     [paint] { return std::make_shared<Texture>(paint(), TextureWrap::kClamp); });
    };
    for (const char* country : kCountries) add([country] { return PaintCountryFlag(country); });
    for (const Pennant& pennant : kPennants) add([&pennant] { return PaintPennant(pennant); });
}

}  // namespace fw
