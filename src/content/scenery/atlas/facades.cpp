// The upper storeys of town buildings. Measures are metres.
#include "content/scenery/atlas/atlas.h"
#include "content/scenery/atlas/painters.h"

namespace fw {
namespace {

constexpr double kCell = 3.2;  // a bay's width and a storey's height
constexpr int kLitEvery = 3;   // windows
constexpr Color kIron = Color::Hex(0x23262b);
constexpr Color kRoomLights[] = {Color::Hex(0xffc878), Color::Hex(0xffd9a0), Color::Hex(0xf0a858),
                                 Color::Hex(0xd0d4cc)};

enum class Wall { kPlaster, kStone, kBrick, kPanels, kTimbered };

struct FacadeLook {
    Wall wall;
    Color color;
    Vec2 window;
    Vec2i panes;
    Color frame = kWhite;
    Color shutters = kTransparent;
    double surround = 0.14;
    int balcony_every = 0;  // bays
    bool pediments = false;
    bool band = false;
};

constexpr Color kPale = Color::Hex(0xd6d6d6);

// By Facade.
constexpr FacadeLook kLooks[kFacadeCount] = {
    {.wall = Wall::kStone,
     .color = Color::Hex(0xe2e2e2),
     .window = {1.2, 2.25},
     .panes = {2, 3},
     .balcony_every = 1,
     .band = true},
    {.wall = Wall::kPlaster,
     .color = kPale,
     .window = {1.1, 1.8},
     .panes = {2, 3},
     .shutters = Color::Hex(0x4f7d6c),
     .surround = 0.08},
    {.wall = Wall::kPlaster,
     .color = kPale,
     .window = {1.1, 2.2},
     .panes = {2, 2},
     .shutters = Color::Hex(0x7a5a44),
     .balcony_every = 2},
    {.wall = Wall::kPlaster,
     .color = kPale,
     .window = {1.2, 1.8},
     .panes = {2, 2},
     .surround = 0.2,
     .pediments = true,
     .band = true},
    {.wall = Wall::kPlaster, .color = kPale, .window = {1.5, 1.7}, .panes = {3, 2}},
    {.wall = Wall::kBrick,
     .color = Color::Hex(0xa8553c),
     .window = {1.3, 1.9},
     .panes = {2, 2},
     .surround = 0.07,
     .band = true},
    {.wall = Wall::kBrick, .color = Color::Hex(0x6b4538), .window = {1.9, 2.1}, .panes = {3, 3}, .surround = 0.1},
    {.wall = Wall::kBrick, .color = Color::Hex(0xb59a6c), .window = {1.25, 2}, .panes = {3, 4}, .surround = 0.12},
    {.wall = Wall::kPanels, .color = kPale, .window = {2, 1.5}, .panes = {3, 1}, .surround = 0, .balcony_every = 2},
    {.wall = Wall::kPanels,
     .color = Color::Hex(0xe8e8e8),
     .window = {3.2, 1.7},
     .panes = {2, 1},
     .frame = Color::Hex(0x464c54),
     .surround = 0},
    {.wall = Wall::kPanels,
     .color = Color::Hex(0x54728c),
     .window = {3.2, 2.5},
     .panes = {2, 1},
     .frame = Color::Hex(0x8fa4b4),
     .surround = 0},
    {.wall = Wall::kTimbered, .color = Color::Hex(0xf0ece2), .window = {1.2, 1.4}, .panes = {2, 2}, .surround = 0},
};

void DrawTimbers(Easel& easel) {
    for (double x = 0; x <= easel.size.x; x += kCell)
        for (double y = 0; y < easel.size.y; y += kCell) {
            for (const double post : {0.0, 0.9, 2.3}) easel.day.Line({x + post, y}, {x + post, y + kCell});
            for (const double rail : {0.08, 2.1, 3.12}) easel.day.Line({x, y + rail}, {x + kCell, y + rail});
            easel.day.Line({x + 0.9, y + 2.1}, {x + 2.3, y + kCell}).Line({x + 2.3, y + 2.1}, {x + 0.9, y + kCell});
            easel.day.Line({x, y}, {x + 0.9, y + 2.1}).Line({x + kCell, y}, {x + 2.3, y + 2.1});
        }
    easel.day.Stroke(Color::Hex(0x553826), 0.17);
}

void DrawWall(Easel& easel, const FacadeLook& look) {
    easel.day.Flood(look.color);
    if (look.wall == Wall::kStone) LayCourses(easel, {1.6, 0.53}, look.color, look.color.Shaded(0.85), 0.02);
    if (look.wall == Wall::kBrick) LayCourses(easel, {0.4, 0.16}, look.color, Lerp(look.color, kPale, 0.3), 0.14);
    if (look.wall == Wall::kPanels) LayCourses(easel, {kCell, kCell}, look.color, look.color.Shaded(0.7), 0.02);
    if (look.wall == Wall::kTimbered) DrawTimbers(easel);
    easel.day.Noise(0.045, 0.8, easel.random.Bits());
}

// A pale moulding with its shadow below it.
void DrawLedge(Canvas& canvas, const Pane& ledge) {
    Fill(canvas, {ledge.At({0, 1}), {ledge.size.x, 0.22}},
         Ink::Linear(ledge.At({0, 1}), ledge.At({0, 1}) + Vec2{0, 0.22}, Shadow(0.42), Shadow(0)));
    Fill(canvas, ledge, Grey(0.98));
}

void DrawPediment(Canvas& canvas, const Pane& window, bool pointed) {
    const Pane lintel{window.corner - Vec2{0.32, 0.34}, {window.size.x + 0.64, 0.1}};
    DrawLedge(canvas, lintel);
    if (!pointed) return;
    const Outline gable{lintel.corner, lintel.At({0.5, 0}) - Vec2{0, 0.3}, lintel.At({1, 0})};
    canvas.Polygon(gable).Fill(Shadow(0.16)).Polygon(gable).Stroke(kWhite, 0.07);
}

void DrawShutters(Canvas& canvas, const Pane& window, const Color& color) {
    const Vec2 size{window.size.x / 2, window.size.y};
    for (const Vec2& corner : {window.corner - Vec2{size.x + 0.04, 0}, window.At({1, 0}) + Vec2{0.04, 0}}) {
        Fill(canvas, {corner + 0.05, size}, Shadow(0.25));
        Fill(canvas, {corner, size}, color);
        for (double y = 0.1; y < size.y - 0.1; y += 0.13) canvas.Rect(corner + Vec2{0.07, y}, {size.x - 0.14, 0.05});
        canvas.Fill(Shadow(0.3));
    }
}

void DrawBalcony(Easel& easel, const Pane& window, bool solid) {
    const double floor = solid ? window.At({0, 1}).y + 0.8 : window.At({0, 1}).y;
    const Pane front{{window.corner.x - 0.4, floor - 0.9}, {window.size.x + 0.8, 0.9}};
    DrawLedge(easel.day, {front.At({0, 1}), {front.size.x, 0.13}});
    if (solid) return Fill(easel.day, front, Color::Hex(0xa8b0b4));
    for (Canvas* canvas : {&easel.day, &easel.night}) {
        for (double x = 0; x <= front.size.x; x += front.size.x / 14)
            canvas->Line(front.corner + Vec2{x, 0}, front.corner + Vec2{x, front.size.y});
        canvas->Stroke(kIron, 0.035).Rect(front.corner, front.size).Stroke(kIron, 0.055);
    }
}

void DrawCurtains(Easel& easel, const Pane& window) {
    const Color cloth = Color::Hex(0xd8d2c4).WithAlpha(0.5);
    if (easel.random.Chance(0.3)) {
        Fill(easel.day, {window.corner, window.size * Vec2{1, easel.random.Real(0.2, 0.5)}}, cloth);
    } else if (easel.random.Chance(0.6)) {
        for (const double x : {0.0, 0.8}) {
            const Pane curtain{window.At({x, 0}), window.size * Vec2{0.2, 1}};
            Fill(easel.day, curtain, cloth);
            Fill(easel.night, curtain, kBlack.WithAlpha(0.4));
        }
    }
}

void DrawWindow(Easel& easel, const FacadeLook& look, int bay, int storey) {
    const Pane window{Vec2(bay, storey) * kCell + Vec2{(kCell - look.window.x) / 2, 0.65}, look.window};
    if (look.surround > 0) {
        Fill(easel.day, window.Grown(look.surround + 0.03), Shadow(0.18));
        Fill(easel.day, window.Grown(look.surround), Grey(0.97));
        DrawLedge(easel.day, {window.At({0, 1}) - Vec2{0.22, 0}, {window.size.x + 0.44, 0.12}});
    }
    Glaze(easel, window, (bay + 2 * storey + easel.variant) % kLitEvery == 0);
    if (look.window.x < kCell) DrawCurtains(easel, window);
    DrawGlazingBars(easel, window, look.panes, look.frame, 0.06);
    Fill(easel.day, window, Ink::Linear(window.corner, window.corner + Vec2{0, 0.35}, Shadow(0.55), Shadow(0)));
    if (look.pediments) DrawPediment(easel.day, window, storey == 1);
    if (look.shutters.a > 0) DrawShutters(easel.day, window, look.shutters);
    if (look.balcony_every > 0 && bay % look.balcony_every == 0) DrawBalcony(easel, window, look.wall == Wall::kPanels);
}

}  // namespace

void Glaze(Easel& easel, const Pane& pane, bool lit) {
    const Color sky = Color::Hex(0x7f9fba).Shaded(easel.random.Real(0.7, 1.05));
    Fill(easel.day, pane, Ink::Linear(pane.corner, pane.At({0.25, 1}), sky, Color::Hex(0x232d38)));
    if (!lit) return;
    const Color light = easel.random.Pick(kRoomLights).Shaded(easel.random.Real(0.55, 0.85));
    Fill(easel.night, pane, Ink::Linear(pane.corner, pane.At({0, 1}), light, light.Shaded(0.65)));
}

void DrawGlazingBars(Easel& easel, const Pane& pane, const Vec2i& panes, const Color& color, double width) {
    for (Canvas* canvas : {&easel.day, &easel.night}) {
        for (double x = 0; x <= panes.x; ++x) canvas->Line(pane.At({x / panes.x, 0}), pane.At({x / panes.x, 1}));
        for (double y = 0; y <= panes.y; ++y) canvas->Line(pane.At({0, y / panes.y}), pane.At({1, y / panes.y}));
        canvas->Stroke(canvas == &easel.day ? color : kBlack, width);
    }
}

void PaintFacade(Easel& easel) {
    const FacadeLook& look = kLooks[easel.variant];
    DrawWall(easel, look);
    for (int storey = 0; storey < kFacadeStoreys; ++storey) {
        if (look.band) DrawLedge(easel.day, {{0, (storey + 1) * kCell - 0.3}, {easel.size.x, 0.13}});
        for (int bay = 0; bay < kFacadeBays; ++bay) DrawWindow(easel, look, bay, storey);
    }
}

void PaintDistantFacade(Easel& easel) {
    easel.day.Flood(kPale);
    for (int y = 0; y < kDistantFacadeCells; ++y)
        for (int x = 0; x < kDistantFacadeCells; ++x)
            Glaze(easel, {{x + 0.28, y + 0.22}, {0.44, 0.56}}, easel.random.Chance(1.0 / kLitEvery));
}

}  // namespace fw
