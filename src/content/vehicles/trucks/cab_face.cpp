#include "content/shapes/canvas.h"
#include "content/vehicles/parts/hulls.h"
#include "content/vehicles/trucks/bodywork.h"
#include "content/vehicles/trucks/truck_blueprints.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

constexpr double kGrilleDepth = 0.07;
constexpr double kChinTop = 0.5;  // of the dark lip under the bumper
constexpr double kPlateHeight = 0.58;

Zone FaceZone(const CabLines& lines, const Outline& outline) {
    return Zone::FromFront(outline).AheadOf(lines.family.Nose() - 0.75);
}

// A strip across the whole grille, between two fractions of its height.
Outline GrilleRow(const CabLines& lines, double from, double to, double margin) {
    const GrilleMeasures& grille = lines.family.grille;
    const double bottom = Lerp(grille.bottom, grille.top, from), top = Lerp(grille.bottom, grille.top, to);
    return TaperedOutline(bottom, top, lines.GrilleHalfWidthAt(bottom) - margin, lines.GrilleHalfWidthAt(top) - margin);
}

void AddBars(Bodywork& work, const Shell& sunk) {
    const int rows = work.family.grille.rows;
    for (int row = 0; row < rows; ++row) {
        const auto bar = [&](double from, double to, double margin) {
            return Zone::FromFront(GrilleRow(work.lines, (row + from) / rows, (row + to) / rows, margin));
        };
        Draw(work.body.trim, sunk.Raised(bar(0.34, 0.66, 0), 0.035), coat::kGlossBlack.Shaded(1.6));
        Draw(work.body.trim, sunk.Within(bar(0.52, 0.68, 0.04)).Lifted(0.035 + kDecal), coat::kAluminium);
    }
}

void AddWireMesh(Bodywork& work, const Shell& sunk) {
    constexpr double kPitch = 0.11, kWire = 0.014;
    const GrilleMeasures& grille = work.family.grille;
    const double height = grille.top - grille.bottom;
    for (double x = -height; x < 1 + height; x += kPitch) {
        for (const double lean : {-height, height}) {
            const Outline wire = StrokeOutline({x, grille.bottom}, {x + lean, grille.top}, kWire);
            Draw(work.body.trim, sunk.Within(Zone::FromFront(wire)).Lifted(lean > 0 ? 0 : kDecal), coat::kGreyPlastic);
        }
    }
    for (int row = 1; row < grille.rows; ++row) {
        const double at = static_cast<double>(row) / grille.rows;
        Draw(work.body.trim, sunk.Raised(Zone::FromFront(GrilleRow(work.lines, at - 0.02, at + 0.02, 0)), 0.04),
             coat::kAluminium);
    }
}

void AddUprights(Bodywork& work, const Shell& sunk) {
    const GrilleMeasures& grille = work.family.grille;
    for (int bar = 0; bar < grille.rows; ++bar) {
        const double share = (bar + 0.5) / grille.rows;
        const Outline upright = StrokeOutline({share * grille.half_width_bottom, grille.bottom},
                                              {share * grille.half_width_top, grille.top}, 0.022);
        Draw(work.body.trim, sunk.Raised(Zone::FromFront(upright), 0.022), work.Garnish().Shaded(0.9));
    }
}

// Separate openings in the paint, each with a blade across it.
void AddSlots(Bodywork& work) {
    const int rows = work.family.grille.rows;
    for (int row = 0; row < rows; ++row) {
        const auto part = [&](double from, double to) {
            return GrilleRow(work.lines, (row + from) / rows, (row + to) / rows, 0);
        };
        const Zone slot = FaceZone(work.lines, Rounded(part(0.14, 0.86), 0.04, 1));
        work.Recess(work.lines.nose, slot, kGrilleDepth, coat::kHollow);
        Draw(work.body.trim, work.lines.nose.Within(slot).Lifted(-0.03).Raised(Zone::FromFront(part(0.46, 0.54)), 0.02),
             coat::kSteel);
    }
}

void AddGrille(Bodywork& work) {
    const GrilleStyle style = work.family.grille.style;
    if (style == GrilleStyle::kSlots) return AddSlots(work);

    const Shell& nose = work.lines.nose;
    const Zone opening = FaceZone(work.lines, work.lines.Grille());
    work.Recess(nose, opening, kGrilleDepth, coat::kHollow);
    constexpr double kFrameHeight = 0.016;
    const Zone frame = FaceZone(work.lines, Inset(work.lines.Grille(), style == GrilleStyle::kUpright ? -0.06 : -0.03));
    const Coat& bright = work.family.Has(Fitting::kChrome) ? coat::kChrome : coat::kGlossBlack;
    Draw(work.body.trim, nose.Without(opening).Raised(frame, kFrameHeight), bright);
    Draw(work.body.trim, nose.Lifted(kFrameHeight).Reveal(opening, kFrameHeight), bright);

    const Shell sunk = nose.Within(opening).Lifted(-0.03);
    if (style == GrilleStyle::kBars) AddBars(work, sunk);
    if (style == GrilleStyle::kMesh) AddWireMesh(work, sunk);
    if (style == GrilleStyle::kUpright) AddUprights(work, sunk);
}

void AddFogLamp(Bodywork& work, const Shell& bumper, double y, double lift) {
    const double x = work.lines.WingHalfWidth() - 0.3;
    const Outline pocket = Rounded(OutlineBetween({x - 0.13, y - 0.045}, {x + 0.14, y + 0.045}), 0.03, 1);
    Draw(work.body.trim, bumper.Within(FaceZone(work.lines, pocket)).Lifted(lift + kDecal), coat::kGlossBlack);
    Draw(work.body.trim, bumper.Within(FaceZone(work.lines, Inset(pocket, 0.022))).Lifted(lift + 2 * kDecal),
         coat::kClearLens.Shaded(0.8));
}

// Part of the cab's own shell.
void AddFlushBumper(Bodywork& work) {
    const CabLines& lines = work.lines;
    const Shell& shell = lines.cab;
    const double from = work.family.FrontAxle() + CabLines::kArchRadius;
    const Shell whole = shell.Within(Zone::Band(0, work.family.cab.sill).AheadOf(from));
    Shell solid = whole.Without(FaceZone(lines, lines.Grille()));
    Draw(work.body.trim, solid.Raised(Zone::Band(0, CabLines::kBumperBottom + 0.08), 0.025), coat::kPlastic);

    const double seam = work.family.lamp_height + (work.family.lamp_style == LampStyle::kRound ? -0.28 : 0.2);
    if (work.family.Has(Fitting::kBlackBumper)) work.dark_below = seam;
    work.seams.push_back(Zone::Band(seam, seam + 0.012).AheadOf(from));
    AddFogLamp(work, shell, kPlateHeight - 0.02, 0);

    if (work.family.grille.bottom < 0.9) return;
    const double top = std::min(work.family.grille.bottom - 0.1, 0.88);
    const Zone intake = FaceZone(lines, Rounded(TaperedOutline(kChinTop, top, 0.48, 0.56), 0.05, 1));
    work.Recess(shell, intake, kGrilleDepth, coat::kHollow);
    for (double y = kChinTop + 0.09; y < top - 0.05; y += 0.1)
        Draw(work.body.trim, shell.Within(intake).Lifted(-0.04).Raised(Zone::Band(y, y + 0.02), 0.02), coat::kPlastic);
}

// A bar of its own, ahead of a bonnet.
void AddBumperBar(Bodywork& work) {
    const double front = work.family.Nose() + 0.1, corner = 0.08 + work.family.bonnet->corner;
    const auto storey = [&](double y, double sunk) {
        return Storey{y,
                      work.lines.WingHalfWidth() + 0.03 - sunk,
                      front - sunk,
                      work.family.FrontAxle() + 0.6,
                      corner * 0.6,
                      0.03,
                      0.06};
    };
    const Shell bar =
        UprightHull({storey(CabLines::kBumperBottom, 0.03), storey(0.44, 0), storey(0.68, 0)}, 0.76, 0.03);
    Draw(work.body.trim, bar, work.Garnish());
    AddFogLamp(work, bar, kPlateHeight - 0.02, 0);
}

// The band between grille and windscreen, which carries the maker's name.
Outline BadgeArea(const CabLines& lines) {
    const TruckFamily& family = lines.family;
    if (family.bonnet) return TaperedOutline(family.grille.top - 0.13, family.grille.top - 0.02, 0.26, 0.26);
    const double middle = std::max(lines.size.belt - 0.19, (family.grille.top + lines.size.belt) / 2 - 0.01);
    const double half_height = std::min(0.075, (lines.size.belt - family.grille.top) / 3);
    return TaperedOutline(middle - half_height, middle + half_height, 6 * half_height, 6 * half_height);
}

Image PaintBadge(std::string maker) {
    constexpr int kWidth = 512, kHeight = 88;
    for (char& letter : maker) letter = static_cast<char>(std::toupper(letter));
    const Lettering lettering{.size = 84, .typeface = Typeface::kBlack, .max_width = kWidth - 16, .spacing = 0.2};
    Canvas canvas(kWidth, kHeight);
    canvas.Text(maker, {kWidth / 2, kHeight / 2 + 2}, lettering).Stroke(Color::Hex(0x101012), 7, true);
    return canvas.Text(maker, {kWidth / 2, kHeight / 2}, lettering)
        .Fill(Ink::Linear({}, {0, kHeight}, kWhite, Color::Hex(0xb4b9c0)))
        .ToImage();
}

}  // namespace

void AddFace(Bodywork& work) {
    const CabLines& lines = work.lines;
    AddGrille(work);
    if (work.family.bonnet) {
        AddBumperBar(work);
        Draw(work.body.trim,
             lines.nose.Raised(
                 Zone::FromAbove(OutlineBetween({-1, work.family.CabFront()}, {0.015, work.family.Nose() - 0.1})),
                 0.012),
             work.Garnish());
        Draw(work.body.trim, lines.nose.Within(Zone::FromFront(Inset(BadgeArea(lines), -0.01))).Lifted(0.02),
             coat::kGlossBlack);
    } else {
        AddFlushBumper(work);
    }
    if (work.family.Has(Fitting::kBlackMask)) {
        const double bottom = std::max(work.family.grille.top + 0.03, lines.size.belt - 0.32);
        const Outline mask =
            TaperedOutline(bottom, lines.size.belt, lines.size.half_width - 0.32, lines.size.half_width - 0.07);
        Draw(work.body.trim, lines.cab.Within(FaceZone(lines, mask)).Lifted(kDecal / 2), coat::kGlossBlack);
    }
    const double bumper = work.family.Nose() + (work.family.bonnet ? 0.11 : 0.02);
    work.places.Add("ref_nameplate", {{0, kPlateHeight, bumper}, Yaw(180)});
    work.places.Add("ref_projector_light", {{0, 1, bumper}});
    work.places.Add("ref_smoke_engine", {{0, work.family.grille.top, work.family.Nose() - 0.1}});
}

void AddBadge(Blueprint& parent, const CabLines& lines) {
    const Outline area = BadgeArea(lines);
    Bounds bounds;
    for (const Vec2& corner : area) bounds.Include({corner, 0});
    MeshBuilder mesh;
    const Shell lettered = lines.nose.Within(FaceZone(lines, area)).Lifted(lines.family.bonnet ? 0.026 : 2 * kDecal);
    mesh.Mirrored([&] { Draw(mesh, lettered, {kWhite, {.metal = 60, .gloss = 200, .tint = 0}}); });
    mesh.Edit(0, [&](Vertex& vertex) { vertex.uv = (Vec2{bounds.max} - Vec2{vertex.position}) / Vec2{bounds.Size()}; });
    const std::string maker = lines.family.Maker();
    parent.AddMesh("badge", mesh.Take(), The<Art>().Shared("Trucks/badge " + maker, [&] {
        return MakeMaterial(
            {.texture = std::make_shared<Texture>(PaintBadge(maker), TextureWrap::kClamp), .blend = Blend::kAlpha});
    }));
}

}  // namespace fw
