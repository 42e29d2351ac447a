// Building materials. They repeat without a seam.
#include "content/scenery/atlas/painters.h"

namespace fw {
namespace {

// Rows that overlap the one below and cast a shadow on it.
void LayRoof(Easel& easel, const Vec2& piece, double variation) {
    LayCourses(easel, piece, Grey(0.9), Grey(0.66), variation);
    for (double y = 0; y < easel.size.y; y += piece.y)
        Fill(easel.day, {{0, y}, {easel.size.x, piece.y}},
             Ink::Linear({0, y}, {0, y + piece.y / 2}, Shadow(0.36), Shadow(0)));
    easel.day.Noise(0.1, 1, easel.random.Bits());
}

// Upright boards or ribs, each with a lit edge and a shaded one.
void DrawRibs(Easel& easel, double pitch, double variation, double depth) {
    for (double x = 0; x < easel.size.x; x += pitch) {
        Fill(easel.day, {{x, 0}, {pitch, easel.size.y}}, Grey(0.92 - easel.random.Real(0, variation)));
        Fill(easel.day, {{x, 0}, {pitch * 0.2, easel.size.y}}, Shadow(depth));
        Fill(easel.day, {{x + pitch * 0.2, 0}, {pitch * 0.12, easel.size.y}}, kWhite.WithAlpha(0.6));
    }
}

}  // namespace

void LayCourses(Easel& easel, const Vec2& block, const Color& color, const Color& joint, double variation) {
    const double gap = std::min(block.y * 0.16, 0.04);
    easel.day.Flood(joint);
    for (int row = 0; row * block.y < easel.size.y; ++row)
        for (double x = -(row % 2) * block.x / 2; x < easel.size.x; x += block.x)
            Fill(easel.day, {{x, row * block.y}, block - gap},
                 color.Shaded(1 + easel.random.Real(-variation, variation)));
}

void PaintRoofTiles(Easel& easel) { LayRoof(easel, {0.32, 0.4}, 0.1); }
void PaintSlates(Easel& easel) { LayRoof(easel, {0.5, 0.32}, 0.06); }

void PaintHedge(Easel& easel) {
    constexpr int kLeaves = 1800;
    easel.day.Flood(Grey(0.45));
    for (int i = 0; i < kLeaves; ++i) {
        const Vec2 at{easel.random.Real(0, easel.size.x), easel.random.Real(0, easel.size.y)};
        const double light = Lerp(0.5, 1, static_cast<double>(i) / kLeaves);
        easel.day.Ellipse(at, {easel.random.Real(0.04, 0.08), easel.random.Real(0.05, 0.11)}).Fill(Grey(light));
    }
    easel.day.Noise(0.16, 0.5);
}

void PaintAshlar(Easel& easel) {
    LayCourses(easel, {1.6, 0.8}, Grey(0.9), Grey(0.68), 0.05);
    easel.day.Noise(0.07, 0.6).Noise(0.05, 0.06);
}

void PaintBricks(Easel& easel) {
    LayCourses(easel, {0.25, 0.1}, Grey(0.82), Grey(0.98), 0.13);
    easel.day.Noise(0.08, 0.5);
}

void PaintCladding(Easel& easel) {
    DrawRibs(easel, 0.4, 0.015, 0.17);
    Fill(easel.day, {{0, easel.size.y / 2}, {easel.size.x, 0.05}}, Shadow(0.18));
    easel.day.Noise(0.03, 1);
}

void PaintPlanks(Easel& easel) {
    DrawRibs(easel, 0.25, 0.16, 0.35);
    easel.day.Scale({1, 10}).Noise(0.12, 0.04);
}

void PaintConcrete(Easel& easel) {
    LayCourses(easel, {4, 2}, Grey(0.88), Grey(0.7), 0.025);
    easel.day.Noise(0.05, 0.7).Noise(0.05, 0.05);
}

void PaintRollerDoor(Easel& easel) {
    constexpr int kSlats = 10;
    easel.day.Flood(Grey(0.3));
    for (int slat = 0; slat < kSlats; ++slat) {
        const Pane pane{{0.04, 0.04 + slat * 0.096}, {0.92, 0.088}};
        Fill(easel.day, pane, Ink::Linear(pane.corner, pane.At({0, 1}), kWhite, Grey(0.82)));
    }
    for (const double x : {0.12, 0.39, 0.66}) Glaze(easel, {{x, 0.435}, {0.22, 0.065}}, true);
    Fill(easel.day, {{}, {1, 0.2}}, Ink::Linear({}, {0, 0.2}, Shadow(0.5), Shadow(0)));
}

void PaintStripes(Easel& easel) {
    easel.day.Flood(Color::Hex(0xf2c218));
    for (double x = -1; x < 1; x += 0.5)
        easel.day.Polygon({{x, 1}, {x + 1, 0}, {x + 1.25, 0}, {x + 0.25, 1}}).Fill(Color::Hex(0x222326));
}

// Cartons on a pallet.
void PaintParcels(Easel& easel) {
    const Color cardboard = Color::Hex(0xc49a62), wood = Color::Hex(0xb08c5a);
    LayCourses(easel, {0.5, 0.29}, cardboard, cardboard.Shaded(0.5), 0.1);
    for (const Vec2& label : {Vec2{0.1, 0.08}, {0.62, 0.08}, {0.34, 0.38}, {0.1, 0.68}})
        Fill(easel.day, {label, {0.14, 0.09}}, Grey(0.92));
    Fill(easel.day, {{0, 0.87}, {1, 0.13}}, wood);
    for (const double x : {0.12, 0.56}) Fill(easel.day, {{x, 0.91}, {0.32, 0.07}}, Grey(0.1));
}

}  // namespace fw
