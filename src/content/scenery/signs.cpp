/*
 * Builds road signs from flat layers appended to the caller's mesh: galvanised posts, a sheet in
 * front of them and, on white boards, plates in front of the sheet. The layers face -z, towards
 * the driver, and each lies nearer to him than the one behind it. The helpers change the pen's
 * look freely and leave it changed, so the public functions hold mesh.Saved() while they work,
 * either themselves or through AddSignOnPost.
 */
#include "content/scenery/signs.h"

#include "content/scenery/atlas/atlas.h"
#include "content/scenery/palette.h"

namespace fw {
namespace {

constexpr double kReflectance = 0.45;  // how brightly a sign shows by night
constexpr double kFaceZ = -0.12;       // clear of its posts
// Keeps a plate off the sheet that it covers, so that the two don't flicker. Plates end up at z =
// -0.12 - 0.04 = -0.16.
constexpr double kLayerGap = 0.04;
constexpr double kRim = 0.09;
constexpr double kDirectionRow = 1, kDirectionNameWidth = 4;

void AddPost(MeshBuilder& mesh, double x, double height) {
    Plain(mesh, palette::kGalvanised).Cylinder({x, -1, 0}, {x, height, 0}, 0.07, 5, kNoCaps);
}

// A sheet with the pen's look in front and bare metal behind.
void AddSheet(MeshBuilder& mesh, const Outline& shape, double middle_y) {
    const Ring corners = RingAtZ(Moved(shape, {0, middle_y}), kFaceZ);
    // The front goes first, because Plain below replaces the look that the caller set on the pen.
    mesh.Polygon(corners, -kForward);
    Plain(mesh, palette::kGalvanised.Shaded(0.8)).Polygon(corners, kForward);
}

// A third of the width to either side, so 5 / 3 = 1.67 m for a direction sign. AddBoard and
// DirectionSignPostOffset share this, which keeps the published offset true to the mesh.
double PostOffset(const Vec2& plates_size) { return plates_size.x / 3; }

// A white board on two posts, for blue plates to cover all but the rim of.
void AddBoard(MeshBuilder& mesh, const Vec2& plates_size, double bottom) {
    // `bottom` is the lower edge of the plates. The sheet reaches kRim beyond them, so posts that
    // end at the plates' top stay hidden behind it.
    for (const double side : {-1, 1}) AddPost(mesh, side * PostOffset(plates_size), bottom + plates_size.y);
    AddSheet(Luminous(mesh, Tile::kPlain, kWhite, kReflectance),
             RoundedRectangleOutline(plates_size + 2 * kRim, 2 * kRim, 1), bottom + plates_size.y / 2);
}

void AddPlate(MeshBuilder& mesh, const Swatch& face, const Vec2& middle, const Vec2& size) {
    Luminous(mesh, face, kWhite, kReflectance).Plate({middle, kFaceZ - kLayerGap}, size, Face::kBack);
}

void AddSignOnPost(MeshBuilder& mesh, const Swatch& face, const Outline& shape) {
    constexpr double kMiddleY = 3;
    const auto saved = mesh.Saved();
    // The post ends behind the sheet: 0.3 m above its middle even the triangle is still about 0.65
    // m wide.
    AddPost(mesh, 0, kMiddleY + 0.3);
    AddSheet(Luminous(mesh, face, kWhite, kReflectance), shape, kMiddleY);
}

}  // namespace

void AddDirectionSign(MeshBuilder& mesh, std::span<const Signposted> destinations) {
    constexpr double kRow = kDirectionRow, kNameWidth = kDirectionNameWidth, kBottom = 2.4;
    const auto saved = mesh.Saved();
    const double height = kRow * static_cast<double>(destinations.size());
    AddBoard(mesh, {kNameWidth + kRow, height}, kBottom);
    // The middle of the top row. Two destinations give a height of 2, so the rows lie at 2.4 + 2 -
    // 0.5 = 3.9 and at 2.9.
    double y = kBottom + height - kRow / 2;
    for (const Signposted& destination : destinations) {
        // An arrow to the right goes on the right edge, the others on the left. For kRight the
        // arrow spans x = 1.5 to 2.5 and the name -2.5 to 1.5, which together fill the 5 m.
        const double arrow_side = destination.arrow == SignArrow::kRight ? 1 : -1;
        AddPlate(mesh, {Tile::kArrow, static_cast<int>(destination.arrow)}, {arrow_side * kNameWidth / 2, y},
                 {kRow, kRow});
        AddPlate(mesh, {Tile::kCityName, destination.city_id}, {-arrow_side * kRow / 2, y}, {kNameWidth, kRow});
        y -= kRow;
    }
}

double DirectionSignPostOffset() { return PostOffset({kDirectionNameWidth + kDirectionRow, 0}); }

void AddTownSign(MeshBuilder& mesh, int city_id) {
    constexpr Vec2 kSize{3.4, 0.95};
    constexpr double kBottom = 2.2;
    const auto saved = mesh.Saved();
    AddBoard(mesh, kSize, kBottom);
    AddPlate(mesh, {Tile::kCityName, city_id}, {0, kBottom + kSize.y / 2}, kSize);
}

void AddPullInSign(MeshBuilder& mesh, Notice check) {
    constexpr double kRow = 1.3, kNameWidth = 5.8, kBottom = 3, kMiddleY = kBottom + kRow / 2;
    const auto saved = mesh.Saved();
    AddBoard(mesh, {kNameWidth + kRow, kRow}, kBottom);
    // Any notice but kPolice gets the weighbridge's board.
    AddPlate(mesh, check == Notice::kPolice ? Board::kPolice : Board::kWeighbridge, {-kRow / 2, kMiddleY},
             {kNameWidth, kRow});
    AddPlate(mesh, {Tile::kArrow, static_cast<int>(SignArrow::kRight)}, {kNameWidth / 2, kMiddleY}, {kRow, kRow});
}

void AddSpeedLimitSign(MeshBuilder& mesh, int kmh) {
    // The tile has one variant for each 10 km/h, so a limit 60 above kLowestSignedLimit picks
    // variant 6.
    AddSignOnPost(mesh, {Tile::kSpeedLimit, (kmh - kLowestSignedLimit) / 10}, CircleOutline(0.72, 16));
}

void AddNoticeSign(MeshBuilder& mesh, Notice notice) {
    const Outline triangle{{-0.9, -0.7}, {0, 0.86}, {0.9, -0.7}};
    // IsHazard goes by position in the enum, so a new facility belongs before kLevelCrossing and a
    // new hazard after it.
    AddSignOnPost(mesh, {Tile::kNotice, static_cast<int>(notice)},
                  IsHazard(notice) ? triangle : RoundedRectangleOutline({1.7, 1.7}, 0.1, 1));
}

}  // namespace fw
