/*
 * Builds plants from very few triangles: near trees from a trunk and loose cards or boughs,
 * distant ones from three crossed cards, hedges as tapering blocks and woods on the horizon as
 * flat silhouettes. One table of species gives them their sizes and colours. Crowns are built
 * first and get new normals afterwards, so that scattered cards are lit like one round body. A
 * tree's kind is also its random seed, so every instance of a kind can share one mesh.
 */
#include "content/scenery/trees.h"

#include "content/scenery/atlas/foliage.h"
#include "content/scenery/masonry.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr double kRootDepth = 0.6;  // for trees on a slope
constexpr Color kBrownBark = Color::Hex(0x64503e);

// Sizes are in metres above the foot. A negative crown_bottom, as for the bush, sinks the crown
// into the ground, and a trunk_radius of 0 means no trunk.
struct Species {
    double height;
    double crown_radius;
    double crown_bottom;
    Color leaves;
    double trunk_radius = 0.3;
    Color bark = kBrownBark;

    Vec3 CrownMiddle() const { return kUp * ((height + crown_bottom) / 2); }
    // The crown counts as an ellipsoid. The broadleaf's reaches from 2.8 to 11 m, so its middle is
    // at 6.9 m and its radii are 4.3, 4.1 and 4.3.
    Vec3 CrownRadii() const { return {crown_radius, (height - crown_bottom) / 2, crown_radius}; }
};

// By TreeKind.
constexpr Species kSpecies[kTreeKindCount] = {
    {11, 4.3, 2.8, Color::Hex(0x74984c), 0.36},
    {11, 2.8, 3, Color::Hex(0x9cb850), 0.2, Color::Hex(0xe8e4da)},
    {17, 2.1, 1.8, Color::Hex(0x7a9c54)},
    {14, 3.5, 1.5, Color::Hex(0x3f6c3e)},
    {13, 3.3, 1.3, Color::Hex(0xb0c4c0)},
    {11, 1.25, 0.4, Color::Hex(0x456e3c), 0.2},
    {11, 5, 7, Color::Hex(0x5c8442), 0.34, Color::Hex(0x84604a)},
    {2.1, 1.6, -0.5, Color::Hex(0x648e3e), 0},
};

const Species& SpeciesOf(TreeKind kind) { return kSpecies[static_cast<int>(kind)]; }
bool IsFir(TreeKind kind) { return kind == TreeKind::kConifer || kind == TreeKind::kSnowyConifer; }

void AddTrunk(MeshBuilder& mesh, const Species& species, int sides) {
    if (species.trunk_radius <= 0) return;
    mesh.Uv(UvOf(Foliage::kBark)).Colored(species.bark);
    // Tapers to a point at 85% of the tree's height, so that the tip ends within the crown.
    mesh.Cone(-kUp * kRootDepth, kUp * (species.height * 0.85), species.trunk_radius * 1.2, 0, sides, kNoCaps);
}

void AddCard(MeshBuilder& mesh, const Vec3& middle, const Vec2& size) {
    mesh.Plate(middle, size, Face::kBack).Plate(middle, size, Face::kFront);
}

// Cards take the light as the whole crown would, and darken towards its underside.
void ShadeAsOneCrown(MeshBuilder& mesh, std::size_t first, const Species& species) {
    // Dividing by the radii makes a sphere of the crown, and each normal points away from its
    // middle. The added 0.9 tips them towards the sky: a vertex at the side, halfway up, gets (1,
    // 0.9, 0), about 42 degrees above level. Only vertices from `first` on change, which spares
    // the trunk.
    mesh.Edit(first, [&](Vertex& vertex) {
        vertex.normal = Normalized((Vec3(vertex.position) - species.CrownMiddle()) / species.CrownRadii() + kUp * 0.9);
    });
    mesh.ShadeByHeight(first, species.crown_bottom, 0.72, species.height, 1.1);
}

// Sprays of leaves spiral down round a dense core.
void AddLeafyCrown(MeshBuilder& mesh, const Species& species, Random& random) {
    // A card costs four triangles, so the sprays take 92 of the 120 that a tree may have. Trunk
    // and core must fit into the rest.
    constexpr int kSprays = 23;
    constexpr double kGoldenAngle = 137.5;
    const auto saved = mesh.At(species.CrownMiddle());
    // From here on, lengths are fractions of the crown's radii, so the same numbers suit a slim
    // cypress and a broad pine.
    mesh.Scale(species.CrownRadii());
    mesh.Uv(UvOf(Foliage::kDenseLeaves)).Colored(species.leaves.Shaded(0.8)).Sphere({}, 0.62, 5);
    mesh.Uv(UvOf(Foliage::kSpray));
    for (int i = 0; i < kSprays; ++i) {
        // Even steps in the sine spread the sprays evenly over a sphere, and the golden angle
        // keeps them from lining up. The pitch runs from -74 degrees, near the top, to 50 degrees
        // below level, which leaves the underside open.
        const Quat outwards = Euler(Degrees(std::asin(1.8 * (i + 0.5) / kSprays - 1)), i * kGoldenAngle, 0);
        const Quat tilt = Euler(random.Real(-45, 45), random.Real(-45, 45), random.Real(0, 360));
        const auto placed = mesh.At(Pose{outwards * kForward * random.Real(0.52, 0.72), outwards * tilt});
        AddCard(mesh.Colored(species.leaves.Shaded(random.Real(0.88, 1.12))), {}, Vec2{random.Real(0.95, 1.2)});
    }
}

void AddFirCrown(MeshBuilder& mesh, const Species& species, bool snowy, Random& random) {
    // Two triangles for each bough make 7 * 7 * 2 = 98.
    constexpr int kTiers = 7, kBoughs = 7;
    mesh.Uv(UvOf(snowy ? Foliage::kSnowyBough : Foliage::kBough));
    for (int tier = 0; tier < kTiers; ++tier) {
        const double up = static_cast<double>(tier) / kTiers;
        const double hem = Lerp(species.crown_bottom, species.height, up);
        // Each tier reaches past the hem of the next, so that no gap shows: the conifer's lowest
        // runs from 1.5 to 6.1 m, and the second begins near 3.3 m. The limit stops the top tier,
        // which would reach 15.1 m, at 14.6 m.
        const Vec3 tip = kUp * std::min(species.height + 0.6, hem + Lerp(4.6, 2.6, up));
        // A turn of its own for each tier keeps the boughs from standing in columns.
        const auto turned = mesh.At(Vec3{}, random.Real(0, 360));
        mesh.Around(kUp, kBoughs, [&] {
            const double reach = species.crown_radius * (1 - up * 0.92) * random.Real(0.8, 1.05);
            const double droop = hem + random.Real(-0.3, 0.3);
            const Vec3 left{-reach * 0.62, droop, -reach}, right{reach * 0.62, droop, -reach};
            // The tint is white, so the picture alone gives the colour and species.leaves plays no
            // part. The second triangle has the opposite winding and is the darker inner side.
            mesh.Colored(kWhite.Shaded(random.Real(0.85, 1))).Triangle(left, tip, right);
            mesh.Colored(kWhite.Shaded(0.7)).Triangle(right, tip, left);
        });
    }
}

}  // namespace

MeshData TreeMesh(TreeKind kind) {
    const Species& species = SpeciesOf(kind);
    Random random(static_cast<std::uint64_t>(kind));
    MeshBuilder mesh;
    AddTrunk(mesh, species, 6);
    // Marks where the crown begins, so it must be read after the trunk is added and before the
    // crown is.
    const std::size_t crown = mesh.VertexCount();
    if (IsFir(kind))
        AddFirCrown(mesh, species, kind == TreeKind::kSnowyConifer, random);
    else
        AddLeafyCrown(mesh, species, random);
    ShadeAsOneCrown(mesh, crown, species);
    return mesh.Take();
}

MeshData DistantTreeMesh(TreeKind kind) {
    const Species& species = SpeciesOf(kind);
    MeshBuilder mesh;
    if (!IsFir(kind)) AddTrunk(mesh, species, 3);
    const std::size_t crown = mesh.VertexCount();
    mesh.Around(kUp, 3, [&] {
        if (IsFir(kind)) {
            mesh.Uv(UvOf(kind == TreeKind::kSnowyConifer ? Foliage::kSnowyFir : Foliage::kFir)).Colored(kWhite);
            // Centred on half the height but kRootDepth taller, the conifer's card runs from -0.3
            // to 14.3 m, so its foot doesn't float. It stands in for the trunk as well.
            AddCard(mesh, kUp * (species.height / 2), {2.1 * species.crown_radius, species.height + kRootDepth});
        } else {
            mesh.Uv(UvOf(Foliage::kCrown)).Colored(species.leaves.Shaded(1.08));
            AddCard(mesh, species.CrownMiddle(), 2.2 * Vec2(species.CrownRadii()));
        }
    });
    ShadeAsOneCrown(mesh, crown, species);
    return mesh.Take();
}

void AddHedge(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
    constexpr double kHeight = 1.6, kHalfBase = 0.6, kHalfTop = 0.42;
    constexpr Vec2 kTile{6, INFINITY};
    const double half_length = glm::distance(from, to) / 2;
    // Puts the pen midway with its z along the hedge, so the corners below need only half_length.
    // The two points must differ to give a direction.
    const auto placed = mesh.At(Pose{(from + to) / 2, LookRotation(to - from)});
    Textured(mesh, Tile::kHedge, SpeciesOf(TreeKind::kBush).leaves).Uv(UvOf(Tile::kHedge).Part({}, {1, 0.45}));
    // One long side and one end, repeated after half a turn, close the hedge all round. The top is
    // drawn once, outside the turn.
    mesh.Around(kUp, 2, [&] {
        const Vec3 base{kHalfBase, -kRootDepth, -half_length}, top{kHalfTop, kHeight, -half_length};
        const Vec3 along = kForward * (2 * half_length), across{-1, 1, 1};
        AddTiledQuad(mesh, base, top, top + along, base + along, kTile);
        mesh.Quad(base * across, top * across, top, base);
    });
    AddTiledQuad(mesh, {kHalfTop, kHeight, -half_length}, {-kHalfTop, kHeight, -half_length},
                 {-kHalfTop, kHeight, half_length}, {kHalfTop, kHeight, half_length}, kTile);
}

void AddTreeLine(MeshBuilder& mesh, const Vec3& from, const Vec3& to, TreeKind kind, std::uint64_t seed) {
    const Species& species = SpeciesOf(kind);
    const bool pointed = IsFir(kind);
    // Firs stand every 6 m with two triangles each, clumps every 20 m with six. 100 m take 16 firs
    // or 5 clumps, and a shorter stretch than one spacing still gets one.
    const int count = std::max(1, static_cast<int>(glm::distance(from, to) / (pointed ? 6 : 20)));
    const Vec3 step = (to - from) / count;
    // Across, the unit is one step; upwards, it is the tree's height. Shapes wider than one step
    // overlap their neighbours, and the part below 0 hides the foot on uneven ground.
    const Outline fir{{-1.1, -0.3}, {0, 1}, {1.1, -0.3}};
    const Outline clump{{-0.85, -0.3}, {-0.5, 0.72}, {-0.05, 1}, {0.45, 0.85}, {0.85, -0.3}};
    Random random(seed);
    const auto saved = mesh.Saved();
    const std::size_t first = mesh.VertexCount();
    for (int i = 0; i < count; ++i) {
        const double height = species.height * random.Real(0.8, 1.2);
        // The shift by up to 2 m also takes overlapping shapes out of a common plane, where they
        // would flicker.
        const Vec3 foot = from + step * (i + 0.5) + Vec3{random.Real(-2, 2), 0, random.Real(-2, 2)};
        Ring corners;
        for (const Vec2& corner : pointed ? fir : clump)
            corners.push_back(foot + step * corner.x + kUp * (corner.y * height));
        Textured(mesh, Tile::kHedge, species.leaves.Shaded(random.Real(0.75, 0.95))).Polygon(corners);
        // The same corners in reverse order, for viewers on the other side.
        mesh.Polygon(Ring(corners.rbegin(), corners.rend()));
    }
    // Both sides take the same light from above. Starting at `first` leaves alone what the mesh
    // already held.
    mesh.Edit(first, [](Vertex& vertex) { vertex.normal = kUp; });
}

}  // namespace fw
