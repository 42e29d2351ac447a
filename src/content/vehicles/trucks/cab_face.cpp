/*
 * Builds the front of a cab from the shells in `work.lines`: a step narrows a shell to a zone,
 * lifts or raises it a little, and draws the piece into the body's paint or trim. AddFace puts in
 * the grille and the ground for the name, then takes one of two paths: a bumper bar and bonnet
 * trim for a truck with a bonnet, or a bumper within the cab's own shell and perhaps corner vanes.
 * The flush bumper draws its lip and intake, but leaves its seam and dark area as notes on `work`.
 * Last come three named places measured from the nose.
 */
#include "content/vehicles/parts/hulls.h"
#include "content/vehicles/trucks/bodywork.h"
#include "content/vehicles/trucks/truck_lettering.h"

namespace fw {
namespace {

constexpr double kGrilleDepth = 0.07;
constexpr double kChinTop = 0.5;  // of the dark lip under the bumper
constexpr double kPlateHeight = 0.58;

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
        // `sunk` lies 0.03 behind the nose, so 0.035 brings the bar's front 0.005 ahead of the
        // paint and still behind the 0.016 of the frame.
        Draw(work.body.trim, sunk.Raised(bar(0.34, 0.66, 0), 0.035), coat::kGlossBlack.Shaded(1.6));
        Draw(work.body.trim, sunk.Within(bar(0.52, 0.68, 0.04)).Lifted(0.035 + kDecal), coat::kAluminium);
    }
}

void AddWireMesh(Bodywork& work, const Shell& sunk) {
    constexpr double kPitch = 0.11, kWire = 0.014;
    const GrilleMeasures& grille = work.family.grille;
    const double height = grille.top - grille.bottom;
    // A wire moves sideways by the grille's height as it climbs, so it runs at 45 degrees.
    // Starting one height beyond the edge lets wires enter part-way up and fill the corners;
    // `sunk` trims what falls outside the opening.
    for (double x = -height; x < 1 + height; x += kPitch) {
        for (const double lean : {-height, height}) {
            const Outline wire = StrokeOutline({x, grille.bottom}, {x + lean, grille.top}, kWire);
            // The two slants lie kDecal apart so that they don't share a plane where they cross.
            Draw(work.body.trim, sunk.Within(Zone::FromFront(wire)).Lifted(lean > 0 ? 0 : kDecal), coat::kGreyPlastic);
        }
    }
    // Begins at 1 to put a rail between rows alone: 3 rows give rails at 1/3 and 2/3, and 1 row
    // gives none.
    for (int row = 1; row < grille.rows; ++row) {
        const double at = static_cast<double>(row) / grille.rows;
        Draw(work.body.trim, sunk.Raised(Zone::FromFront(GrilleRow(work.lines, at - 0.02, at + 0.02, 0)), 0.04),
             coat::kAluminium);
    }
}

void AddUprights(Bodywork& work, const Shell& sunk) {
    const GrilleMeasures& grille = work.family.grille;
    for (int bar = 0; bar < grille.rows; ++bar) {
        // Here `rows` counts uprights from the middle to the side. The half sets them in
        // mid-share: 4 give 0.125, 0.375, 0.625 and 0.875 of the half width, at foot and head
        // alike, so they fan out with the grille.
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
        // An opening takes 0.72 of its row, which leaves 0.28 of a row in paint between
        // neighbours.
        const Zone slot = work.lines.OnFace(Rounded(part(0.14, 0.86), 0.04, 1));
        work.Recess(work.lines.nose, slot, kGrilleDepth, coat::kHollow);
        Draw(work.body.trim, work.lines.nose.Within(slot).Lifted(-0.03).Raised(Zone::FromFront(part(0.46, 0.54)), 0.02),
             coat::kSteel);
    }
}

void AddGrille(Bodywork& work) {
    const GrilleStyle style = work.family.grille.style;
    if (style == GrilleStyle::kSlots) return AddSlots(work);

    const Shell& nose = work.lines.nose;
    const Zone opening = work.lines.OnFace(work.lines.Grille());
    work.Recess(nose, opening, kGrilleDepth, coat::kHollow);
    constexpr double kFrameHeight = 0.016;
    // A negative inset grows the outline, so the frame is 0.03 wide, or 0.06 round uprights.
    const Zone frame = work.lines.OnFace(Inset(work.lines.Grille(), style == GrilleStyle::kUpright ? -0.06 : -0.03));
    const Coat& bright = work.family.Has(Fitting::kChrome) ? coat::kChrome : coat::kGlossBlack;
    Draw(work.body.trim, nose.Without(opening).Raised(frame, kFrameHeight), bright);
    Draw(work.body.trim, nose.Lifted(kFrameHeight).Reveal(opening, kFrameHeight), bright);

    const Shell sunk = nose.Within(opening).Lifted(-0.03);
    if (style == GrilleStyle::kBars) AddBars(work, sunk);
    if (style == GrilleStyle::kMesh) AddWireMesh(work, sunk);
    if (style == GrilleStyle::kUpright) AddUprights(work, sunk);
}

void AddFogLamp(Bodywork& work, const Shell& bumper) {
    const double x = work.lines.WingHalfWidth() - 0.3, y = kPlateHeight - 0.02;
    const Outline pocket = Rounded(OutlineBetween({x - 0.13, y - 0.045}, {x + 0.14, y + 0.045}), 0.03, 1);
    Draw(work.body.trim, bumper.Within(work.lines.OnFace(pocket)).Lifted(kDecal), coat::kGlossBlack);
    Draw(work.body.trim, bumper.Within(work.lines.OnFace(Inset(pocket, 0.022))).Lifted(2 * kDecal),
         coat::kClearLens.Shaded(0.8));
}

// Part of the cab's own shell.
void AddFlushBumper(Bodywork& work) {
    const CabLines& lines = work.lines;
    const Shell& shell = lines.cab;
    const double from = work.family.FrontAxle() + CabLines::kArchRadius;
    const Shell whole = shell.Within(Zone::Band(0, work.family.cab.sill).AheadOf(from));
    const Shell solid = whole.Without(lines.OnFace(lines.Grille()));
    Draw(work.body.trim, solid.Raised(Zone::Band(0, CabLines::kBumperBottom + 0.08), 0.025), coat::kPlastic);

    // The seam passes below round lamps and above other styles: with lamps at 0.9 it is at 0.62 or
    // 1.1.
    const double seam = work.family.lamp_height + (work.family.lamp_style == LampStyle::kRound ? -0.28 : 0.2);
    // Neither this nor the seam is drawn here, so AddFace has to run before whatever reads them
    // from `work`.
    if (work.family.Has(Fitting::kBlackBumper)) work.dark_below = seam;
    work.seams.push_back(Zone::Band(seam, seam + 0.012).AheadOf(from));
    AddFogLamp(work, shell);

    // A low grille leaves no room for an intake. At 0.9 the intake's top is 0.8, and from 0.98
    // upwards it stays at 0.88.
    if (work.family.grille.bottom < 0.9) return;
    const double top = std::min(work.family.grille.bottom - 0.1, 0.88);
    const Zone intake = lines.OnFace(Rounded(TaperedOutline(kChinTop, top, 0.48, 0.56), 0.05, 1));
    work.Recess(shell, intake, kGrilleDepth, coat::kHollow);
    // The margin keeps the last slat off the rounded top: a top of 0.88 gives slats at 0.59, 0.69
    // and 0.79, one of 0.8 only the first two.
    for (double y = kChinTop + 0.09; y < top - 0.05; y += 0.1)
        Draw(work.body.trim, shell.Within(intake).Lifted(-0.04).Raised(Zone::Band(y, y + 0.02), 0.02), coat::kPlastic);
}

// A bar of its own, ahead of a bonnet.
void AddBumperBar(Bodywork& work) {
    // `bonnet` is read without a test here, so this may be called only for a family that has one,
    // as AddFace does.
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
    if (work.family.Has(Fitting::kSkirts))
        Draw(work.body.paint, bar, coat::kPaint);
    else
        Draw(work.body.trim, bar, work.Garnish());
    AddFogLamp(work, bar);
}

// A bright strip down the middle, and louvres in each side.
void AddBonnetTrim(Bodywork& work) {
    constexpr int kLouvres = 5;
    const Shell& bonnet = work.lines.nose;
    const double root = work.family.CabFront();
    Draw(work.body.trim,
         bonnet.Raised(Zone::FromAbove(OutlineBetween({-1, root}, {0.015, work.family.Nose() - 0.1})), 0.012),
         work.Garnish());
    for (int louvre = 0; louvre < kLouvres; ++louvre) {
        const Vec2 foot{root + 0.2 + 0.1 * louvre, 1.48};
        Draw(work.body.trim,
             bonnet.Within(Zone::FromRight(StrokeOutline(foot, foot + Vec2{-0.05, 0.2}, 0.04))).Lifted(kDecal),
             coat::kHollow);
    }
}

// What the maker's name stands on: a plaque, or a mask that runs into the windscreen.
void AddBadgeGround(Bodywork& work) {
    const CabLines& lines = work.lines;
    Outline ground = Rounded(Inset(BadgeArea(lines), -0.012), 0.04, 1);
    if (work.family.Has(Fitting::kBlackMask)) {
        // The mask starts 0.03 above the grille at the least and is at most 0.32 tall.
        const double bottom = std::max(work.family.grille.top + 0.03, lines.size.belt - 0.32);
        ground = TaperedOutline(bottom, lines.size.belt, lines.size.half_width - 0.32, lines.size.half_width - 0.07);
    }
    Draw(work.body.trim, lines.nose.Within(lines.OnFace(ground)).Lifted(work.family.bonnet ? 0.02 : kDecal / 2),
         coat::kGlossBlack);
}

// The vane that leads the wind round the corner of a flat front, and keeps the door handle clean.
void AddCornerVane(Bodywork& work) {
    const CabLines& lines = work.lines;
    const double bottom = work.family.lamp_height + (work.family.lamp_style == LampStyle::kTower ? 0.42 : 0.3);
    const double top = lines.size.belt - 0.36, edge = lines.size.half_width - 0.05;
    const double inner = std::max(edge - 0.19, lines.GrilleHalfWidthAt(top) + 0.09);
    // The vane is up to 0.19 wide but stays 0.09 clear of the grille. With a half width of 1.25
    // its edge is at 1.2; a grille reaching 1.0 leaves it 0.11, under the 0.12 limit, so none is
    // built.
    if (top - bottom < 0.3 || edge - inner < 0.12) return;
    const Outline vane =
        Rounded({{inner - 0.02, bottom}, {edge, bottom + 0.04}, {edge, top + 0.06}, {inner + 0.03, top}}, 0.03, 1);
    // The same outline moved 0.035 towards the middle shows as a dark gap along the vane's inner
    // edge.
    Draw(work.body.trim, lines.cab.Within(lines.OnFace(Moved(vane, {-0.035, 0}))).Lifted(kDecal), coat::kHollow);
    Draw(work.body.paint, lines.cab.Raised(lines.OnFace(vane), 0.018), coat::kPaint);
}

}  // namespace

void AddFace(Bodywork& work) {
    AddGrille(work);
    AddBadgeGround(work);
    if (work.family.bonnet) {
        AddBumperBar(work);
        AddBonnetTrim(work);
    } else {
        AddFlushBumper(work);
        if (work.family.Has(Fitting::kDeflectors)) AddCornerVane(work);
    }
    // The bumper bar's front is 0.1 ahead of the nose, so 0.11 keeps the plate 0.01 clear of it.
    const double bumper = work.family.Nose() + (work.family.bonnet ? 0.11 : 0.02);
    work.places.Add("ref_nameplate", {{0, kPlateHeight, bumper}, Yaw(180)});
    work.places.Add("ref_projector_light", {{0, 1, bumper}});
    work.places.Add("ref_smoke_engine", {{0, work.family.grille.top, work.family.Nose() - 0.1}});
}

}  // namespace fw
