/*
 * Paints the maker's name, the model's name and the number plate of a truck family into one
 * picture, and lays pieces of it on the cab and the tail. PaintLettering fills the three rows,
 * LetteringMaterial shares the result by family name, and UvOf picks the row for a surface. Cab
 * and tail use that same material, so the row numbers, the painting order and the UVs have to
 * agree.
 */
#include "content/vehicles/trucks/truck_lettering.h"

#include "content/shapes/canvas.h"
#include "content/vehicles/parts/coats.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

// One picture holds them all, one below the other.
enum Row { kMakerRow, kModelRow, kPlateRow, kRowCount };
constexpr int kWidth = 512, kRowHeight = 88;
constexpr double kRowAspect = 1.0 * kWidth / kRowHeight;
constexpr Coat kLetters{kWhite, {.metal = 40, .gloss = 180, .tint = 0}};

// A hundredth of a row is left off above and below, so that filtering does not bleed in the
// neighbouring row. The model's row runs from 1.01 / 3 to 1.99 / 3.
UvRect UvOf(int row) { return {{0, (row + 0.01) / int{kRowCount}}, {1, (row + 0.99) / int{kRowCount}}}; }

std::string InCapitals(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(letter));
    return text;
}

void PaintChromeText(Canvas& canvas, const std::string& text, const Lettering& lettering) {
    const Vec2 middle{kWidth / 2, kRowHeight / 2};
    canvas.Text(text, middle + Vec2{0, 2}, lettering).Stroke(Color::Hex(0x101012), 6, true);
    canvas.Text(text, middle, lettering).Fill(Ink::Linear({}, {0, kRowHeight}, kWhite, Color::Hex(0xc4c9d0)));
}

void PaintPlate(Canvas& canvas, const TruckFamily& family) {
    constexpr double kBand = 50;
    canvas.RoundedRect({2, 2}, {kWidth - 4, kRowHeight - 4}, 8).Fill(Color::Hex(0xf0f0ea));
    canvas.RoundedRect({2, 2}, {kBand, kRowHeight - 4}, 8).Fill(Color::Hex(0x1c44a8));
    canvas.Circle({2 + kBand / 2, 30}, 12).Stroke(Color::Hex(0xf0d020), 3);
    // The power is the family's and not the variant's, because the whole family shares the
    // picture.
    const std::string number = fmt::format("FW {} {}", family.dealer.power, InCapitals(family.name.substr(0, 2)));
    canvas.Text(number, {(kWidth + kBand) / 2, kRowHeight / 2}, {.size = 78}).Fill(Color::Hex(0x141416));
}

Image PaintLettering(const TruckFamily& family) {
    Canvas canvas(kWidth, kRowHeight * kRowCount);
    PaintChromeText(canvas, InCapitals(family.Maker()),
                    {.size = 84, .font = Font::kBlack, .max_width = kWidth - 16, .spacing = 0.2});
    PaintChromeText(canvas.Move({0, kRowHeight}), InCapitals(family.Model()),
                    {.size = 76, .font = Font::kBlackItalic, .max_width = kWidth - 16, .spacing = 0.08});
    // The moves add up: this one starts from the model's row and so reaches the third, kPlateRow.
    PaintPlate(canvas.Move({0, kRowHeight}), family);
    return canvas.ToImage();
}

std::shared_ptr<Material> LetteringMaterial(const TruckFamily& family) {
    return The<Art>().Shared("Trucks/lettering " + family.name, [&] {
        return MakeMaterial({.texture = std::make_shared<Texture>(PaintLettering(family), TextureWrap::kClamp),
                             .blend = Blend::kAlpha});
    });
}

// On the forehead of a tall cab, and else across the top of the windscreen.
void AddCompanyNamePlace(Blueprint& parent, const CabLines& lines) {
    const bool tall = lines.Eaves() - lines.size.header > 0.4;
    const ShellPoint banner = lines.cab.FrontAt({0, lines.size.header + (tall ? 0.3 : -0.14)});
    parent.Add("ref_company_name", {banner.position + banner.normal * 0.015, LookRotation(-banner.normal)}).scale =
        Vec3{0.7};
}

Vec2 RowSize(double width) { return {width, width / kRowAspect}; }

}  // namespace

Outline BadgeArea(const CabLines& lines) {
    const TruckFamily& family = lines.family;
    if (family.bonnet) return Moved(RectangleOutline(RowSize(0.56)), {0, family.grille.top - 0.07});
    // Without a bonnet the badge has to fit between the belt and the grille. A gap of 0.2 gives a
    // width of 0.56, a height of about 0.096 and a centre 0.1 below the belt; larger gaps stop at
    // 0.88 and 0.18.
    const double gap = lines.size.belt - family.grille.top;
    return Moved(RectangleOutline(RowSize(std::min(0.88, 2.8 * gap))), {0, lines.size.belt - std::min(0.18, gap / 2)});
}

void AddCabLettering(Blueprint& parent, const CabLines& lines) {
    const Outline area = BadgeArea(lines);
    Bounds bounds;
    for (const Vec2& corner : area) bounds.Include({corner, 0});
    const Shell badge = lines.nose.Within(Zone::FromFront(area)).Lifted(lines.family.bonnet ? 0.026 : 0.01);
    MeshBuilder mesh;
    // The UVs follow from the final positions, after the mirroring, so that the word runs on
    // across both halves instead of reading backwards on one. They start at the largest x, which
    // is on the left for someone facing the truck. The side plates are added afterwards, with UVs
    // of their own.
    mesh.Mirrored([&] { Draw(mesh, badge, kLetters); }).Edit(0, [&](Vertex& vertex) {
        vertex.uv = UvOf(kMakerRow).At((Vec2{bounds.max} - Vec2{vertex.position}) / Vec2{bounds.Size()});
    });

    const double back = lines.family.CabBack() + 0.15, room = lines.DoorBack() - back;
    // The model's name needs a clear panel between the door and the back of the cab. With 0.5 of
    // room it is 0.45 wide; with 0.4 or less, or with stripes, it is left out.
    if (room > 0.4 && !lines.family.Has(Fitting::kStripes)) {
        const Vec3 middle{lines.size.half_width + 0.004, lines.size.belt - 0.1, back + room / 2};
        const Vec2 size = RowSize(std::min(0.56, room - 0.05));
        Use(mesh, kLetters)
            .Uv(UvOf(kModelRow))
            .Plate(middle, size, Face::kRight)
            .Plate(middle * Vec3{-1, 1, 1}, size, Face::kLeft);
    }
    parent.AddMesh("lettering", mesh.Take(), LetteringMaterial(lines.family));
    AddCompanyNamePlace(parent, lines);
}

void AddTailLettering(Blueprint& parent, const TruckFamily& family, const Vec3& plate, const Vec3& mudflap) {
    MeshBuilder mesh;
    mesh.Surface(kWhite, finish::kPlastic)
        .Uv(UvOf(kPlateRow))
        .Plate(plate, {0.56, 0.115}, Face::kBack)
        .Uv(UvOf(kMakerRow));
    // The maker's row is still selected here, so both flaps carry the same name.
    for (const double side : {-1, 1}) mesh.Plate(mudflap * Vec3{side, 1, 1}, RowSize(0.54), Face::kBack);
    parent.AddMesh("lettering", mesh.Take(), LetteringMaterial(family));
}

}  // namespace fw
