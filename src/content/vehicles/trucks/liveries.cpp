// A livery is drawn on a unit square, which every cab wears alike.
#include "content/vehicles/trucks/liveries.h"

#include "content/shapes/canvas.h"
#include "content/vehicles/trucks/truck_family.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

using livery::kBeltV, livery::kCornerU, livery::kHeaderV;

// Colours of one livery, unpacked from the hex values in its Livery row. The canvas is already
// filled with ground when a painter starts, so a painter names ground only to cover something
// again, as Wave does, or to blend from it, as Peaks does.
struct Palette {
    Color ground, main, accent;
};

void Pinstripes(Canvas& canvas, const Palette& palette) {
    // Each stripe runs level to u 0.7, climbs 0.34 by u 0.88 and goes on to 1.1, past the
    // picture's edge, so that its end is never seen. The main stripe lies at 0.48 + 0.08 = 0.56
    // and leaves at 0.22.
    const auto stripe = [&](double v, double width, const Color& color) {
        canvas.MoveTo({0, v}).LineTo({0.7, v}).LineTo({0.88, v - 0.34}).LineTo({1.1, v - 0.34}).Stroke(color, width);
    };
    stripe(kBeltV + 0.08, 0.04, palette.main);
    stripe(kBeltV + 0.125, 0.02, palette.accent);
    stripe(kBeltV + 0.152, 0.008, palette.accent);
}

void TwoTone(Canvas& canvas, const Palette& palette) {
    // The same curve is needed twice: once closed through the bottom corners and filled, then
    // alone, so that the accent line follows the curve and not the picture's border.
    const auto edge = [&]() -> Canvas& {
        return canvas.MoveTo({0, 0.8})
            .CurveTo({0.2, 0.78}, {0.24, kBeltV + 0.09}, {0.45, kBeltV + 0.09})
            .LineTo({1, kBeltV + 0.09});
    };
    edge().LineTo({1, 1}).LineTo({0, 1}).Fill(palette.main);
    edge().Stroke(palette.accent, 0.014);
    canvas.Rect({0, 0}, {1, kHeaderV - 0.1}).Fill(palette.main);
    canvas.Line({0, kHeaderV - 0.1}, {1, kHeaderV - 0.1}).Stroke(palette.accent, 0.01);
}

void Wave(Canvas& canvas, const Palette& palette) {
    // Each swell fills everything below its curve, so the order of the calls makes the bands: a
    // later one covers all but a strip of the one before. On the left accent shows from 0.70 to
    // 0.73 and ground to 0.745. On the right the curve ends at 4 * drop, which makes the strips
    // four times as wide.
    const auto swell = [&](double drop, const Color& color) {
        canvas.MoveTo({0, 0.7 + drop}).CurveTo({0.5, 0.68 + drop}, {0.75, 0.62 + drop}, {1, 4 * drop});
        canvas.LineTo({1, 1}).LineTo({0, 1}).Fill(color);
    };
    swell(0, palette.accent);
    swell(0.03, palette.ground);
    swell(0.045, palette.main);
}

void Shards(Canvas& canvas, const Palette& palette) {
    // The fixed seed gives the same shards on every run. One more draw, or another order of draws,
    // changes all the shards that follow.
    Random random(7);
    for (int shard = 0; shard < 26; ++shard) {
        const Vec2 root{random.Real(0.45, 1.1), random.Real(0.05, 0.95)};
        const Vec2 tip = root + Vec2{-1, 0.6} * random.Real(0.2, 0.5);
        // Shards 0, 3, 6 and so on to 24 take the accent, nine of the 26.
        canvas.Polygon({root, root + Vec2{0.02, random.Real(0.04, 0.12)}, tip})
            .Fill(shard % 3 ? palette.main : palette.accent);
    }
}

void Flames(Canvas& canvas, const Palette& palette) {
    constexpr double kReaches[] = {0.78, 0.98, 0.88, 1.0, 0.8};
    constexpr double kTongueHeight = 0.085;
    // One outline holds all five tongues. Each turn of the loop licks out to its reach and comes
    // back to u 0.43, one tongue height lower, so v goes from 0.52 to 0.945 before the shape is
    // closed along the bottom.
    double v = kBeltV + 0.04;
    canvas.MoveTo({0, v});
    for (const double reach : kReaches) {
        canvas.CurveTo({reach - 0.3, v - 0.05}, {reach - 0.16, v + 0.07}, {reach, v - 0.04});
        v += kTongueHeight;
        canvas.CurveTo({reach - 0.1, v + 0.03}, {kCornerU + 0.04, v - 0.07}, {kCornerU + 0.1, v});
    }
    canvas.LineTo({0.6, 1}).LineTo({0, 1}).Fill(Ink::Linear({0.15, 0}, {0.8, 0}, palette.accent, palette.main));
}

void Chequers(Canvas& canvas, const Palette& palette) {
    constexpr double kSquare = 0.04;
    canvas.Polygon({{0.3, 1}, {0.86, 0}, {1, 0}, {1, 1}}).Fill(palette.main);
    // Puts the origin at the foot of the panel's slanted edge and turns the x axis along it: the
    // edge rises 1 over 0.56, about 60.7 degrees. The four rows then straddle the edge, and 32
    // columns of 0.04 make 1.28, more than its length of 1.15.
    canvas.Push().Move({0.3, 1}).Turn(-60.7);
    for (int column = 0; column < 32; ++column)
        for (int row = column % 2; row < 4; row += 2) canvas.Rect(Vec2{column, row - 2} * kSquare, Vec2{kSquare});
    canvas.Fill(palette.accent).Pop();
}

void Peaks(Canvas& canvas, const Palette& palette) {
    canvas.Flood(Ink::Linear({0, 0.1}, {0, 0.65}, palette.ground, palette.accent));
    // Drawn before the ranges, so that a peak can stand in front of it.
    canvas.Circle({0.84, 0.42}, 0.075).Fill(Lerp(palette.accent, kWhite, 0.7));
    Random random(3);
    for (int range = 0; range < 3; ++range) {
        canvas.MoveTo({0, 1});
        // Odd steps are lifted into peaks and even ones stay on the base line, which climbs to the
        // right. Each range starts 0.06 lower and is painted over the one behind, with the mix
        // going 0.4, 0.7, 1.0 until the nearest is pure main.
        for (int step = 0; step <= 14; ++step)
            canvas.LineTo({step / 14.0, 0.68 + 0.06 * range - 0.009 * step - step % 2 * random.Real(0.02, 0.1)});
        canvas.LineTo({1, 1}).Fill(Lerp(palette.accent, palette.main, 0.4 + 0.3 * range));
    }
}

void Honeycomb(Canvas& canvas, const Palette& palette) {
    constexpr double kCell = 0.05;
    for (int column = 0; column < 25; ++column) {
        for (int row = 0; row < 22; ++row) {
            // Columns stand 0.866 of a cell apart and odd ones are shifted by half a cell, which
            // is how hexagons pack.
            const Vec2 center = Vec2{column * 0.866, row + column % 2 * 0.5} * kCell;
            const double growth = InverseLerp(0.85, 1.55, center.x + center.y);
            if (growth == 0) continue;
            // Size and colour both follow the diagonal: where u + v is 1.2, growth is 0.5, the
            // radius 0.0135 and the colour halfway. Even at full growth 0.54 of a cell is less
            // than the 0.577 at which neighbours would touch, so a gap stays.
            canvas.Push().Move(center).Polygon(Arc({}, 0.54 * kCell * growth, 0, 300, 5));
            canvas.Fill(Lerp(palette.accent, palette.main, growth)).Pop();
        }
    }
}

// A row's place in kLiveries is its paint number, which goes into the names of the skins, so
// moving a row renumbers the paints. A null paint means no picture at all, and the row's colours
// then go unused.
struct Livery {
    void (*paint)(Canvas&, const Palette&);
    std::uint32_t ground, main, accent;
};

// The first is left white, for the owner's colour to dye.
constexpr Livery kLiveries[kLiveryCount] = {
    {nullptr, 0xffffff, 0, 0},
    {Pinstripes, 0xf2f2ee, 0xc81e1e, 0x1c3c8c},
    {TwoTone, 0xf0e6cc, 0x14503c, 0xc8962c},
    {Wave, 0xf4f6f8, 0x1650b4, 0x38b4e8},
    {Shards, 0x1a1b1e, 0xf06414, 0xe8e8e8},
    {Pinstripes, 0x16171a, 0xd4a636, 0xf0dca0},
    {TwoTone, 0xf2f2f0, 0xb4141c, 0x202024},
    {Wave, 0xf5be14, 0x1c1d20, 0xd8281c},
    {Chequers, 0xd21e19, 0xf4f4f4, 0x141416},
    {Honeycomb, 0x2a2e34, 0x8ce01e, 0x2c8c50},
    {Pinstripes, 0x6e3c1e, 0xf08c1e, 0xf5dc96},
    {Shards, 0xeef0f2, 0x1464dc, 0x14203c},
    {TwoTone, 0x8cc8e6, 0x14284b, 0xf07820},
    {Wave, 0x146e46, 0xf0f0e8, 0xb4dc32},
    {Flames, 0x121216, 0xdc1e0f, 0xffd22d},
    {Peaks, 0x3c2878, 0x1a1230, 0xff8c46},
    {Flames, 0x0f1937, 0x1e64ff, 0xc8f5ff},
    {Honeycomb, 0xf0f0f2, 0xc8146e, 0xffa028},
};

// Painters work on the unit square and the canvas is scaled to this size, so it can change without
// touching them.
constexpr int kPixels = 768;

// The picture's alpha is not opacity here but says how far the dye takes: 1 is dyed in full, 0
// keeps its own colour.
std::shared_ptr<Material> SkinOf(Image picture) {
    return MakeMaterial({.shader = Shader::kPaint,
                         .texture = std::make_shared<Texture>(std::move(picture), TextureWrap::kClamp),
                         .alpha_masks_dye = true});
}

std::shared_ptr<Material> PaintLivery(const Livery& livery) {
    if (!livery.paint) return MakeMaterial({.shader = Shader::kPaint});
    Canvas canvas(kPixels, kPixels, Color::Hex(livery.ground));
    // The scale has to be set before the painter runs, since it draws in units of the whole
    // picture.
    livery.paint(canvas.Scale(Vec2{kPixels}),
                 {Color::Hex(livery.ground), Color::Hex(livery.main), Color::Hex(livery.accent)});
    return SkinOf(canvas.ToImage());
}

// Two tapering sweeps along each side, which keep their colours whatever the cab is dyed.
std::shared_ptr<Material> PaintFactoryStripes() {
    Canvas canvas(kPixels, kPixels);
    // Goes out along the upper edge and back along the lower one to the same tip, which makes the
    // taper. At the far end the sweep is 2.2 times its width: the first spans 0.16 to 0.226 there
    // and the second starts at 0.246, so they stay apart.
    const auto sweep = [&](double drop, double width, const Color& color) {
        const Vec2 tip{kCornerU + 0.06, kBeltV + 0.075 + drop}, bend{0.8, tip.y + 0.02}, end{1.02, 0.16 + 2.4 * drop};
        canvas.MoveTo(tip).CurveTo(bend, bend + Vec2{0.06, -0.1}, end).LineTo(end + Vec2{0, 2.2 * width});
        canvas.CurveTo(bend + Vec2{0.06 + width, width - 0.08}, bend + Vec2{0, width}, tip).Fill(color);
    };
    canvas.Scale(Vec2{kPixels});
    sweep(0, 0.03, Color::Hex(0xf2f3f5));
    sweep(0.036, 0.018, Color::Hex(0x2a2c31));
    Image picture = canvas.ToImage();
    for (Color32& pixel : picture.pixels) {
        const Color stripe = Unpack(pixel);
        // Turns coverage into the dye mask. A pixel without a stripe becomes white with alpha 1
        // and takes the dye, a covered one keeps its colour with alpha 0, and a half covered edge
        // gets half of each.
        pixel = Pack(Lerp(kWhite, stripe, stripe.a).WithAlpha(1 - stripe.a));
    }
    return SkinOf(std::move(picture));
}

// Only paint 0 depends on the truck, and then only on whether it has the stripes fitting. The
// shared names therefore leave the truck's number out, and all trucks use one material for each
// paint.
std::shared_ptr<Material> SharedSkin(int truck_id, int paint) {
    if (paint == 0 && TruckModelOf(truck_id).family.Has(Fitting::kStripes))
        return The<Art>().Shared("Skins/stripes", PaintFactoryStripes);
    return The<Art>().Shared(fmt::format("Skins/paint{}", paint), [&] { return PaintLivery(kLiveries[paint]); });
}

}  // namespace

// Each maker captures by value, because the loop's paint moves on and truck_id is gone once this
// returns.
void RegisterLiveries(int truck_id) {
    for (int paint = 0; paint < kLiveryCount; ++paint)
        The<Art>().Register<Material>(fmt::format("Skins/truck{}/paint{}", truck_id, paint),
                                      [=] { return SharedSkin(truck_id, paint); });
}

}  // namespace fw
