/*
 * Builds a dressed person as a mesh in one fixed modelling pose, and bends copies of it into
 * stances. Trunk, limbs and clothes are tubes lofted through tables of cuts, which Tailor adds
 * part by part. Each vertex gets a tie to two bones, in vertex order, so a part must be tied
 * before the next one with other bones is added. Bend then reads mesh and ties by the same index.
 */
#include "content/characters/body.h"

#include <span>

namespace fw {
namespace {

using namespace joint;

// A level cut through a limb or the trunk.
struct Girth {
    double y, half_width, half_depth;
    double z = 0;
};
using Profile = std::span<const Girth>;  // from the bottom up

constexpr Girth kLeg[] = {{0.07, 0.05, 0.056},
                          {0.36, 0.06, 0.068, -0.008},
                          {kKneeY, 0.062, 0.068, 0.004},
                          {0.8, 0.085, 0.095},
                          {0.95, 0.08, 0.1}};
constexpr Girth kArm[] = {
    {kWristY, 0.031, 0.035}, {kElbowY, 0.046, 0.05}, {1.37, 0.056, 0.064}, {1.425, 0.044, 0.056}, {1.447, 0.004, 0.01}};
constexpr Girth kHand[] = {{0.735, 0.01, 0.02, 0.008}, {0.8, 0.024, 0.046, 0.006}, {0.89, 0.022, 0.028}};
constexpr Girth kTrunk[] = {{0.84, 0.06, 0.05},         {0.93, 0.178, 0.108, -0.006}, {kWaistY, 0.168, 0.114, 0.004},
                            {1.31, 0.19, 0.128, 0.008}, {1.44, 0.205, 0.092},         {1.51, 0.068, 0.062, -0.008}};
constexpr Girth kSlenderTrunk[] = {{0.84, 0.06, 0.05},     {0.93, 0.178, 0.108, -0.01},
                                   {kWaistY, 0.132, 0.09}, {1.3, 0.165, 0.128, 0.018},
                                   {1.44, 0.192, 0.078},   {1.5, 0.055, 0.052, -0.008}};
constexpr Girth kSkirt[] = {{0.56, 0.215, 0.19}, {0.91, 0.192, 0.13, -0.008}, {1.02, 0.152, 0.104}};
constexpr Girth kNeck[] = {{1.47, 0.052, 0.054, -0.008}, {1.6, 0.047, 0.05, 0.002}};
constexpr Girth kCollar[] = {{1.485, 0.092, 0.082, -0.01}, {1.545, 0.068, 0.068, -0.014}};

// Cuts across a shoe, from the heel to the toe.
constexpr struct {
    double z, half_width, height;
} kShoe[] = {{-0.07, 0.04, 0.1}, {0.04, 0.052, 0.105}, {0.13, 0.054, 0.062}, {0.195, 0.034, 0.04}};

constexpr double kHemY = 0.97, kShortSleeveY = 1.24, kShortsY = 0.56;
constexpr double kReflectiveBandsY[] = {1.08, 1.22}, kReflectiveBandHeight = 0.05;
// Layers nest by these shares: skin at 0.86 stays inside cloth at 1, and a top at 0.95 inside a
// jacket at 1.07.
constexpr double kBare = 0.86, kUnderJacket = 0.95, kLoose = 1.07;  // shares of the clothed girth
constexpr double kSlenderLimbs = 0.88;
constexpr double kJointBlend = 0.05;  // metres either side of a joint
constexpr double kTop = INFINITY;
constexpr Color kSilver = Color::Hex(0xd8dce0);

// Interpolates between the two cuts that enclose y. In kLeg a height of 0.2 lies between 0.07 and
// 0.36, so t is about 0.45 and the half width about 0.0545.
Girth GirthAt(Profile profile, double y) {
    // Leaving both ends out of the search keeps above[-1] and *above inside the table: a height
    // beyond the inner cuts gets the top pair. A profile needs at least two cuts.
    const auto above = std::find_if(profile.begin() + 1, profile.end() - 1, [&](const Girth& g) { return g.y >= y; });
    const Girth &a = above[-1], &b = *above;
    const double t = InverseLerp(a.y, b.y, y);
    return {Lerp(a.y, b.y, t), Lerp(a.half_width, b.half_width, t), Lerp(a.half_depth, b.half_depth, t),
            Lerp(a.z, b.z, t)};
}

// The stretch of a profile between two heights, its girth scaled, and how much of the way round it goes.
struct Stretch {
    double from_y = 0, to_y = kTop;
    double scale = 1;
    double gap = 0;  // degrees left open either side of the front
};

class Tailor {
public:
    explicit Tailor(const Outfit& outfit)
        : outfit_(outfit),
          limb_sides_(outfit.close_up ? 8 : 5),
          trunk_sides_(outfit.close_up ? 14 : 8),
          limb_scale_(outfit.slender ? kSlenderLimbs : 1) {
        mesh_.Crease(85).Finished(finish::kCloth);
    }

    Body Finish() {
        AddTrunk();
        for (const BodySide side : kBodySides) {
            AddLeg(side);
            AddShoe(side);
            AddArm(side);
        }
        Wrap(kNeck, outfit_.skin.Shaded(0.88), limb_sides_, {});
        AddHead(mesh_, outfit_);
        // One call ties neck and head together. Its middle lies one blend below kNeckY, so
        // everything from kNeckY up follows the head bone alone.
        TieNew(kHeadBone, kChestBone, kNeckY - kJointBlend);
        return {mesh_.Take(), std::move(ties_)};
    }

private:
    void Wrap(Profile profile, const Color& color, int sides, const Stretch& stretch) {
        std::vector<Girth> cuts{GirthAt(profile, stretch.from_y)};
        // Strict comparisons leave out a table cut that coincides with either end and would make a
        // second ring at the same height.
        for (const Girth& girth : profile)
            if (girth.y > cuts[0].y && girth.y < stretch.to_y) cuts.push_back(girth);
        // With to_y left at infinity no end cut is made, as the loop has already taken the table's
        // last one.
        if (stretch.to_y <= profile.back().y) cuts.push_back(GirthAt(profile, stretch.to_y));

        const bool open = stretch.gap > 0;
        std::vector<Ring> rings;
        for (const Girth& cut : cuts) {
            Ring& ring = rings.emplace_back();
            // An open sheet needs one more point than it has sides, while a closed tube joins its
            // last point to its first. A gap of 16 with 14 sides puts 15 points from 16 to 344
            // degrees, about 23.4 apart.
            for (int i = 0; i < sides + open; ++i) {
                const double angle = -Radians(stretch.gap + (360 - 2 * stretch.gap) * i / sides);
                const Vec2 round = Vec2{std::sin(angle), std::cos(angle)} * stretch.scale;
                ring.push_back({round.x * cut.half_width, cut.y, round.y * cut.half_depth + cut.z});
            }
        }
        mesh_.Colored(color).Loft(rings, open ? kOpenSheet : kNoCaps);
    }

    // What was built since the last call follows `upper` above the joint and `lower` below it.
    void TieNew(Bone upper, Bone lower, double joint_y, double blend = kJointBlend) {
        // Starts at the first vertex without a tie, so that ties_ grows to one entry per vertex.
        mesh_.Edit(ties_.size(), [&](const Vertex& vertex) {
            // The edges are given high to low, which makes the share 0 at joint_y + blend, a half
            // at the joint and 1 at joint_y - blend.
            const double share = SmoothStep(joint_y + blend, joint_y - blend, vertex.position.y);
            ties_.push_back({upper, lower, static_cast<float>(share)});
        });
    }

    void AddTrunk() {
        const Profile trunk = outfit_.slender ? Profile(kSlenderTrunk) : Profile(kTrunk);
        Wrap(trunk, outfit_.bottom, trunk_sides_, {.to_y = kHemY});
        Wrap(trunk, outfit_.top, trunk_sides_, {.from_y = kHemY, .scale = outfit_.jacket ? kUnderJacket : 1});
        if (outfit_.jacket) AddJacket(trunk);
        // Tied after the jacket so that the layers bend alike, over 30 cm round the waist. The
        // skirt comes later because it brings its own ties.
        TieNew(kChestBone, kPelvisBone, kWaistY, 0.15);
        if (outfit_.legwear == Legwear::kSkirt) AddSkirt();
    }

    void AddJacket(Profile trunk) {
        const double gap = outfit_.reflective ? 4 : 16;
        Wrap(trunk, *outfit_.jacket, trunk_sides_, {.from_y = kHemY - 0.04, .scale = kLoose, .gap = gap});
        if (outfit_.close_up) Wrap(kCollar, outfit_.jacket->Shaded(0.85), trunk_sides_, {.gap = 2 * gap});
        if (!outfit_.reflective) return;
        // Slightly wider than the jacket and open by the same gap, so the bands lie on its
        // outside.
        for (const double y : kReflectiveBandsY)
            Wrap(trunk, kSilver, trunk_sides_, {y, y + kReflectiveBandHeight, kLoose + 0.02, gap});
    }

    // Each half of the hem swings with the thigh under it.
    void AddSkirt() {
        Wrap(kSkirt, outfit_.bottom, trunk_sides_, {});
        mesh_.Edit(ties_.size(), [&](const Vertex& vertex) {
            // The share grows from 0 at the hip to 1 at the knee. Vertices within a centimetre of
            // the middle stay with the pelvis, so that neither thigh pulls them to its side.
            const double share = InverseLerp(kHipY, kKneeY, vertex.position.y) * (std::abs(vertex.position.x) > 0.01);
            ties_.push_back({kPelvisBone, BoneOn(vertex.position.x > 0 ? kRightSide : kLeftSide, kThighBone),
                             static_cast<float>(share)});
        });
    }

    void AddLeg(BodySide side) {
        const auto placed = mesh_.At(kRight * (Outward(side) * kHipX));
        const double hem = outfit_.legwear == Legwear::kTrousers ? 0 : kShortsY;
        // Bare skin runs 5 cm up inside the hem, to 0.61 for a hem at 0.56, so that no gap shows
        // under the cloth. Legs under a skirt take this path too.
        if (hem > 0) Wrap(kLeg, outfit_.skin, limb_sides_, {.to_y = hem + 0.05, .scale = kBare * limb_scale_});
        Wrap(kLeg, outfit_.bottom, limb_sides_, {.from_y = hem});
        TieNew(BoneOn(side, kThighBone), BoneOn(side, kShinBone), kKneeY);
    }

    void AddShoe(BodySide side) {
        const auto placed = mesh_.At(kRight * (Outward(side) * kHipX));
        std::vector<Ring> rings;
        for (const auto& [z, half_width, height] : kShoe) {
            const double top = half_width * 0.7;
            // Without close_up the third section, at z = 0.13, is dropped: two rings are in by
            // then, and only the toe passes the last test.
            if (outfit_.close_up || rings.size() != 2 || z == std::end(kShoe)[-1].z)
                rings.push_back(RingAtZ({{-half_width, 0}, {-top, height}, {top, height}, {half_width, 0}}, z));
        }
        mesh_.Colored(outfit_.shoes).Loft(rings);
        // With the same bone given twice the share has no effect, and the shoe stays rigid.
        TieNew(BoneOn(side, kFootBone), BoneOn(side, kFootBone), kAnkleY);
    }

    void AddArm(BodySide side) {
        const auto placed = mesh_.At(kRight * (Outward(side) * kShoulderX));
        const Color sleeve = outfit_.gilet ? outfit_.top : outfit_.jacket.value_or(outfit_.top);
        const double cuff = outfit_.sleeves == Sleeves::kShort ? kShortSleeveY : 0;
        if (cuff > 0) Wrap(kArm, outfit_.skin, limb_sides_, {.to_y = cuff + 0.03, .scale = kBare * limb_scale_});
        Wrap(kArm, sleeve, limb_sides_, {.from_y = cuff, .scale = limb_scale_});
        Wrap(kHand, outfit_.skin, outfit_.close_up ? 6 : 4, {.scale = limb_scale_});
        if (outfit_.close_up) mesh_.Cone({0, 0.85, 0.022}, {-Outward(side) * 0.018, 0.785, 0.062}, 0.017, 0.011, 4);
        TieNew(BoneOn(side, kUpperArmBone), BoneOn(side, kForearmBone), kElbowY);
    }

    const Outfit& outfit_;
    const int limb_sides_, trunk_sides_;
    const double limb_scale_;
    MeshBuilder mesh_;
    std::vector<Body::Tie> ties_;
};

}  // namespace

Body BuildBody(const Outfit& outfit) { return Tailor(outfit).Finish(); }

// Blends the matrices of two bones for each vertex. Positions come from the untouched mesh, never
// from posed, so stances may follow in any order without errors adding up. posed needs a vertex
// for every tie.
void Body::Bend(const Stance& stance, MeshData& posed) const {
    const BoneMotions motions = SolveBones(stance);
    std::array<glm::mat4x3, kBoneCount> bones;
    std::ranges::transform(motions, bones.begin(), [](const Pose& motion) {
        const glm::mat3 turn(glm::mat3_cast(motion.rotation));
        return glm::mat4x3(turn[0], turn[1], turn[2], Vec3f(motion.position));
    });
    for (std::size_t i = 0; i < ties.size(); ++i) {
        const Tie& tie = ties[i];
        const glm::mat4x3 blend = bones[tie.upper] * (1 - tie.lower_share) + bones[tie.lower] * tie.lower_share;
        posed.vertices[i].position = blend * glm::vec4(mesh.vertices[i].position, 1);
        // The zero leaves translation out of a normal, and normalizing restores the length lost in
        // blending two rotations.
        posed.vertices[i].normal = glm::normalize(blend * glm::vec4(mesh.vertices[i].normal, 0));
    }
}

}  // namespace fw
