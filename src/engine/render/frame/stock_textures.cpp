/*
 * Computes the renderer's own pictures from noise and simple falloffs instead of loading them.
 * TilingNoise gives one layer of gradient noise that wraps at the edges, and FractalNoise sums
 * finer and finer layers of it. Billows stores two such sums and the slopes of the first, while
 * RoundSprite turns a function of place and distance into the alpha of a small sprite.
 */
#include "engine/render/frame/stock_textures.h"

#include "engine/core/parallel.h"
#include "engine/core/random.h"

namespace fw {
namespace {

// Smooth noise from about -0.7 to 0.7 that repeats over the unit square, with so many cells across and down.
class TilingNoise {
public:
    // One slope of length 1 for each cell corner. The last column and row need none of their own,
    // since they wrap to the first.
    TilingNoise(Vec2i cells, Random& random) : cells_(cells), slopes_(static_cast<std::size_t>(cells.x) * cells.y) {
        for (Vec2& slope : slopes_) slope = OnMap(Yaw(random.Real(0, 360)) * kForward);
    }

    // Expects `uv` not to be negative, as the cell is found by cutting off the fraction. With 6
    // cells, u 0.99 falls in cell 5, whose right corner is 6 % 6 = 0; that is what makes the noise
    // tile.
    double At(const Vec2& uv) const {
        const Vec2 place = uv * Vec2(cells_);
        const Vec2i cell = place;
        const Vec2 within = place - Vec2(cell);
        const auto corner = [&](int x, int y) {
            return glm::dot(slopes_[(cell.y + y) % cells_.y * cells_.x + (cell.x + x) % cells_.x], within - Vec2{x, y});
        };
        // Easing flattens the blend at the cell borders, where straight interpolation would show
        // creases.
        const Vec2 eased{SmoothStep(0, 1, within.x), SmoothStep(0, 1, within.y)};
        return Lerp(Lerp(corner(0, 0), corner(1, 0), eased.x), Lerp(corner(0, 1), corner(1, 1), eased.x), eased.y);
    }

private:
    Vec2i cells_;
    std::vector<Vec2> slopes_;
};

// Layers of noise, each twice as fine and about half as strong as the last.
class FractalNoise {
public:
    FractalNoise(Vec2i coarsest_cells, int octaves, std::uint64_t seed) {
        Random random(seed);
        // Whole doublings keep every layer tiling: 6 cells become 12, 24 and so on. The layers
        // draw from one generator in turn, so their slopes differ.
        for (int octave = 0; octave < octaves; ++octave) layers_.emplace_back(coarsest_cells * (1 << octave), random);
    }

    double At(const Vec2& uv) const {
        constexpr double kPersistence = 0.53;
        double sum = 0;
        // Running from the finest layer to the coarsest multiplies each by the right power without
        // computing it: the coarsest ends with weight 1, the next with 0.53, the third with 0.28.
        for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) sum = sum * kPersistence + layer->At(uv);
        return sum;
    }

private:
    std::vector<TilingNoise> layers_;
};

// `opacity` takes the place in the picture and the distance from its middle, which is 1 at its edges.
template <typename Opacity>
std::shared_ptr<Texture> RoundSprite(Opacity opacity) {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 uv = (Vec2{x, y} + 0.5) / kSize;
            image.At(x, y).a = UnitToByte(opacity(uv, std::min(1.0, 2 * glm::length(uv - 0.5))));
        }
    }
    return std::make_shared<Texture>(std::move(image), TextureWrap::kClamp);
}

std::shared_ptr<Texture> Billows() {
    constexpr int kSize = 512;
    constexpr int kSlopeSpan = 4;  // pixels either way
    const FractalNoise heaps({6, 6}, 6, 7);
    const FractalNoise streaks({3, 9}, 5, 11);
    Image image(kSize, kSize);
    // Rows can be painted in parallel because each writes only its own pixels and reads none.
    ParallelFor(kSize, [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < kSize; ++x) {
            const Vec2 uv = Vec2{x, y} / kSize;
            image.At(x, y) = {.r = UnitToByte(0.5 + 0.62 * heaps.At(uv)), .a = UnitToByte(0.5 + 0.7 * streaks.At(uv))};
        }
    });
    // Wraps round the edges so that the slopes tile too: x -4 reads 508. It reads red from other
    // rows, so the first pass must be finished before the second starts.
    const auto height = [&](int x, int y) { return image.At((x + kSize) % kSize, (y + kSize) % kSize).r / 255.0; };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // A byte of one half means level ground; a rise of 0.1 between the two samples gives
            // 0.65.
            image.At(x, y).g = UnitToByte(0.5 + 1.5 * (height(x + kSlopeSpan, y) - height(x - kSlopeSpan, y)));
            image.At(x, y).b = UnitToByte(0.5 + 1.5 * (height(x, y + kSlopeSpan) - height(x, y - kSlopeSpan)));
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace

StockTextures::StockTextures() : billows(Billows()) {
    // A wide glow plus a tight core. At the rim the first is 0 and the second exp(-25), so the
    // square's edge does not show.
    flare = RoundSprite(
        [](const Vec2&, double out) { return 0.55 * std::pow(1 - out, 2.5) + std::exp(-Square(out / 0.2)); });
    const FractalNoise lumps({3, 3}, 3, 3);
    puff =
        RoundSprite([&](const Vec2& uv, double out) { return SmoothStep(1, 0.1, out) * (0.8 + 0.6 * lumps.At(uv)); });
}

}  // namespace fw
