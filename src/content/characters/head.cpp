// Everything on a head is laid on one egg shape, by longitude from the nose and latitude from the ears.
#include "content/characters/body.h"

namespace fw {
namespace {

constexpr Vec3 kSkullCenter{0, 1.665, 0.012};
constexpr Vec3 kSkullRadii{0.096, 0.128, 0.11};
constexpr double kJawNarrowing = 0.12, kChinJut = 0.03;
constexpr Color kEyeColor = Color::Hex(0x241c1a);
constexpr Color kVisorColor = Color::Hex(0x14181e);

// Maps longitude and latitude in degrees to a point on the egg. Below ear level jaw rises from 0
// to 1 at the chin, narrowing the face by up to 12% and pushing it up to 3 cm forward: at latitude
// -30 it is 0.5, giving 6% and 1.5 cm. A swell above 1 lies outside the skin, which is how hair
// and hats are layered.
Vec3 OnSkull(double longitude, double latitude, double swell = 1) {
    const double up = std::sin(Radians(latitude)), jaw = std::max(0.0, -up);
    // The 0.75 power makes the egg fuller than an ellipsoid. The max keeps a cosine that rounding
    // leaves barely negative at a pole from turning into NaN.
    const double round = std::pow(std::max(0.0, std::cos(Radians(latitude))), 0.75) * (1 - kJawNarrowing * jaw);
    const Vec3 direction{std::sin(Radians(longitude)) * round, up, std::cos(Radians(longitude)) * round};
    return kSkullCenter + direction * kSkullRadii * swell + kForward * (kChinJut * jaw);
}

// The latitude of an edge that runs round the head.
struct Edge {
    double front, temple, side, back;

    // Both sides of the head share one edge, since only the distance from the nose counts. For
    // kShortHairline, longitudes 60 and 300 both give a third of the way from 34 to 2, about 23.3.
    double At(double longitude) const {
        const double away = std::abs(DeltaAngle(0, longitude));
        if (away < 45) return Lerp(front, temple, away / 45);
        return away < 90 ? Lerp(temple, side, away / 45 - 1) : Lerp(side, back, away / 45 - 2);
    }
};

constexpr Edge Level(double latitude) { return {latitude, latitude, latitude, latitude}; }
constexpr Edge kCrown = Level(90), kChin = Level(-90);
constexpr Edge kShortHairline{36, 34, 2, -32}, kLongHairline{38, 24, -25, -40}, kHatBand{26, 24, 16, 6};

class Barber {
public:
    Barber(MeshBuilder& mesh, const Outfit& outfit) : mesh_(mesh), outfit_(outfit), sides_(outfit.close_up ? 16 : 8) {}

    void AddAll() {
        // A helmet stands in for the whole head, with no face or hair built under it.
        if (outfit_.hat == Hat::kHelmet) return AddHelmet();
        Cover(outfit_.skin, kChin, kCrown, 1, outfit_.close_up ? 8 : 5);
        mesh_.Mirrored([&] { AddHalfFace(); });
        // The upper edge passes below the mouth at -38, climbs to -4 at the sides and drops to -80
        // behind, so the beard leaves the lips and nape bare.
        if (outfit_.beard) Cover(outfit_.hair_color, kChin, {-38, -26, -4, -80}, 1.05);
        AddHair();
        if (outfit_.hat != Hat::kNone) AddCap();
    }

private:
    Ring RingAlong(const Edge& from, const Edge& to, double t, double swell) const {
        Ring ring;
        for (int i = 0; i < sides_; ++i) {
            const double longitude = 360.0 * i / sides_;
            // Each point interpolates between the two edges at its own longitude, so bands widen
            // where the edges part and close where they meet.
            ring.push_back(OnSkull(longitude, Lerp(from.At(longitude), to.At(longitude), t), swell));
        }
        return ring;
    }

    void Cover(const Color& color, const Edge& from, const Edge& to, double swell, int bands = 3) {
        std::vector<Ring> rings;
        for (int band = 0; band <= bands; ++band) rings.push_back(RingAlong(from, to, 1.0 * band / bands, swell));
        mesh_.Colored(color).Loft(rings, kNoCaps);
    }

    // Between two corners given as (longitude, latitude).
    void Patch(const Color& color, const Vec2& from, const Vec2& to, double swell = 1.012) {
        mesh_.Colored(color).Quad(OnSkull(to.x, from.y, swell), OnSkull(to.x, to.y, swell),
                                  OnSkull(from.x, to.y, swell), OnSkull(from.x, from.y, swell));
    }

    void AddHalfFace() {
        // Bridge and nostril sink just under the skin, at 0.97 and 0.96, so that the nose joins it
        // without a gap.
        const Vec3 nose_tip = OnSkull(0, -14, 1.2), nostril = OnSkull(11, -18, 0.96);
        mesh_.Colored(outfit_.skin).Triangle(nostril, OnSkull(0, 6, 0.97), nose_tip);
        Patch(kEyeColor, {18, -2}, {28, 6});
        Patch(outfit_.hair_color, {13, 11}, {35, 15});
        // Starts at longitude 0, so the mirrored half joins it into one mouth 32 degrees wide.
        Patch(outfit_.skin * Color{0.8, 0.55, 0.52}, {0, -31}, {16, -28});
        if (!outfit_.close_up) return;
        mesh_.Colored(outfit_.skin.Shaded(0.85)).Triangle(nostril, nose_tip, OnSkull(0, -20, 0.97));
        mesh_.Colored(outfit_.skin).Ellipsoid(OnSkull(92, -4), {0.012, 0.03, 0.018}, 6);
    }

    void AddHair() {
        constexpr double kSwell = 1.1, kHangsToY = 1.46;
        const Color color = outfit_.hair_color;
        // Hair can stop at latitude 36 because the cap starts lower, at 26 in front and 6 behind,
        // and lies further out.
        if (outfit_.hat != Hat::kNone) return Cover(color, kShortHairline, Level(36), 1.05, 2);
        // The two edges coincide from the nose to the temples, so the band closes to nothing there
        // and the crown stays bare.
        if (outfit_.hair == Hair::kReceding) return Cover(color, {-5, 20, 0, -32}, {-5, 20, 32, 34}, 1.06, 2);
        Cover(color, outfit_.hair == Hair::kLong ? kLongHairline : kShortHairline, kCrown, kSwell);
        if (outfit_.hair == Hair::kBun) mesh_.Sphere(OnSkull(180, 32, 1.3), 0.05, 6);
        if (outfit_.hair != Hair::kLong) return;
        const Outline mane = EllipseOutline({0.098, 0.068}, 6);
        mesh_.Loft({RingAtY(Moved(mane, {0, -0.052}), kHangsToY), RingAtY(Moved(mane, {0, -0.03}), kSkullCenter.y)},
                   {.cap_end = false});
    }

    void AddCap() {
        constexpr double kSwell = 1.12;
        const bool peaked = outfit_.hat == Hat::kPeakedCap;
        const Vec3 brow = OnSkull(0, kHatBand.front);
        Cover(outfit_.hat_color, kHatBand, kCrown, kSwell);
        if (peaked) mesh_.Cone({0, brow.y + 0.03, 0.01}, {0, brow.y + 0.09, 0}, 0.1, 0.135, sides_);
        const auto placed = mesh_.At({brow + kUp * 0.008, Euler(10, 0, 0)});
        mesh_.Colored(peaked ? kVisorColor : outfit_.hat_color.Shaded(0.8))
            .Extrude(EllipseOutline({0.084, peaked ? 0.06 : 0.095}, sides_ / 2 + 2), Axis::kY, -0.005, 0.005);
    }

    void AddHelmet() {
        constexpr double kSwell = 1.3;
        const auto saved = mesh_.Saved();
        mesh_.Finished(finish::kEnamel);
        Cover(outfit_.hat_color, Level(-55), kCrown, kSwell, 5);
        mesh_.Finished(finish::kGlass).Mirrored([&] {
            // Two quads a side bend the visor round the shell, 150 degrees across once mirrored.
            Patch(kVisorColor, {0, -14}, {45, 18}, kSwell + 0.06);
            Patch(kVisorColor, {45, -14}, {75, 18}, kSwell + 0.06);
        });
    }

    MeshBuilder& mesh_;
    const Outfit& outfit_;
    const int sides_;
};

}  // namespace

void AddHead(MeshBuilder& mesh, const Outfit& outfit) { Barber(mesh, outfit).AddAll(); }

}  // namespace fw
