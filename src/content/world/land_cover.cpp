/*
 * Decides what grows at a place and how its ground is coloured, from height, slope, latitude and
 * noise with fixed seeds. The horizon builds its corner colours on these functions, and HewRocks
 * then goes over a finished mesh, using the same measure of bareness as Weathered, so hard edges
 * appear where the rock colour does.
 */
#include "content/world/land_cover.h"

#include "content/world/ground_mesh.h"
#include "content/world/palette.h"
#include "content/world/plan/noise.h"

namespace fw {
namespace {

using namespace palette;

// Each noise has its own seed, so that woods, mottling and snow do not follow one pattern. The
// values count up from 41; a name inserted midway would shift the later ones and change their
// patterns.
enum Seed { kWoodSeed = 41, kStandSeed, kMottleSeed, kSnowSeed, kStrataSeed };

constexpr double kSnowLine = 350;
constexpr Color kWheat = Color::Hex(0xd2b865);
constexpr Color kStubble = Color::Hex(0xbfae78);
constexpr Color kRapeseed = Color::Hex(0xdcd044);
constexpr Color kMaize = Color::Hex(0x5c8a3c);
constexpr Color kYoungCorn = Color::Hex(0x8fb052);
constexpr Color kPloughed = Color::Hex(0x86684c);
constexpr Color kRedEarth = Color::Hex(0xab7a52);
constexpr Color kLavender = Color::Hex(0x8c7bb4);
// A repeated entry gives a crop a larger share: wheat holds two of these eight places.
constexpr Color kNorthernCrops[] = {kWheat, kWheat, kStubble, kRapeseed, kMaize, kYoungCorn, kYoungCorn, kPloughed};
constexpr Color kSouthernCrops[] = {kWheat, kWheat, kStubble, kStubble, kRedEarth, kLavender, kYoungCorn};

double Bareness(const Vec3& at, const Vec3& normal) {
    // The first pair of edges runs downwards, so bareness grows as the ground steepens: a normal.y
    // of 0.68 is halfway and gives 0.5. The stronger of slope and height wins.
    return std::max(SmoothStep(0.74, 0.62, normal.y), SmoothStep(kTreeLine, kTreeLine + 90, at.y));
}

}  // namespace

bool IsWooded(const Terrain& terrain, const Vec2& at) {
    // Leaning lowers the noise that a wood needs. With a relief of 260 or more it adds 0.75, so
    // noise above -0.33 is enough.
    const double leaning = 0.75 * SmoothStep(30, 260, terrain.Relief(at)) + 0.6 * SmoothStep(5600, 7000, at.y);
    return Noise(at, 340, kWoodSeed) + leaning > 0.42;
}

TreeKind TreeFor(const Vec3& at, Random& random) {
    // The tests run in order of precedence, each reached only if those before it failed, so the
    // number of random draws varies with the result.
    if (random.Chance(Winter(at.z))) return TreeKind::kSnowyConifer;
    if (random.Chance(South(at.z)) && at.y < 70) return random.Chance(0.65) ? TreeKind::kStonePine : TreeKind::kCypress;
    const double conifers = SmoothStep(35, 85, at.y) + SmoothStep(5000, 6800, at.z) + Noise(OnMap(at), 700, kStandSeed);
    if (random.Chance(conifers)) return TreeKind::kConifer;
    return random.Chance(at.z > 2000 ? 0.3 : 0.1) ? TreeKind::kBirch : TreeKind::kBroadleaf;
}

Color CropColor(const Vec2& at, Random& random) {
    const Color crop = random.Chance(South(at.y)) ? random.Pick(kSouthernCrops) : random.Pick(kNorthernCrops);
    return crop.Shaded(random.Real(0.94, 1.05));
}

Color Weathered(const Color& color, const Vec3& at, const Vec3& normal) {
    Color ground = color.Shaded(1 + 0.07 * Noise(OnMap(at), 55, kMottleSeed));
    ground = Lerp(ground, kSand, SmoothStep(kSeaLevel + 3, kSeaLevel + 1.5, at.y));
    // Height counts four times in the noise, which squeezes the pattern into layers. Rock goes
    // over sand, and snow over both.
    ground =
        Lerp(ground, kRock.Shaded(1 + 0.14 * Noise({at.y * 4, at.x + at.z}, 130, kStrataSeed)), Bareness(at, normal));
    const double high = SmoothStep(kSnowLine - 25, kSnowLine + 25, at.y + 60 * Noise(OnMap(at), 170, kSnowSeed));
    // Snow fades out between a normal.y of 0.62 and 0.5, so steep faces stay bare even in full
    // winter.
    return Lerp(ground, kSnow, std::max(Winter(at.z), high) * SmoothStep(0.5, 0.62, normal.y));
}

void HewRocks(GroundMesh& mesh) {
    std::vector<std::uint32_t>& indices = mesh.data.indices;
    // Only vertices are appended, never indices, so the loop's end stays put. The shared old
    // vertices are left where they are, because neighbouring triangles may still use them.
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto corner = [&](int i) { return mesh.PlaceOf(indices[first + i]); };
        const Vec3 corners[] = {corner(0), corner(1), corner(2)};
        const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3;
        const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        if (Bareness(middle, normal) < 0.5) continue;
        const Color color = Weathered(GrassAt(middle.z), middle, normal);
        for (int i = 0; i < 3; ++i) indices[first + i] = mesh.AddVertex(corners[i], color, normal);
    }
}

}  // namespace fw
